/*
 * On the frame the space key goes down, Update requests one capture, naming the file from a hash
 * of the current clock reading, cut to 32 bits, so names differ from press to press in practice.
 */
#include "game/share/ScreenShot.h"

#include "engine/rendering/ScreenCapture.h"
#include "engine/runtime/Input.h"

#include <chrono>
#include <cstdint>
#include <functional>

namespace game {

void ScreenShot::Update() {
    if (!engine::Input::GetKeyDown(engine::Key::Space)) {
        return;
    }
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    const auto number = static_cast<std::int32_t>(std::hash<long long>{}(static_cast<long long>(now)));
    engine::ScreenCapture::CaptureScreenshot("screenshot" + std::to_string(number) + ".png", superSize,
                                             engine::AdOverlayInCapture::Omitted);
}

} // namespace game
