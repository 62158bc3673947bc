#include "web/BrowserStorage.h"

#include "engine/objects/World.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/MainThread.h"
#include "game/panels/Notice.h"
#include "game/panels/UIController.h"
#include "game/settings/LocalizationBase.h"
#include "game/settings/LocalizationKeys.h"

#include <emscripten.h>

namespace web {

void BrowserStorage::Save() {
    EM_ASM(Module.pixelCloudStorage.save());
}

} // namespace web

extern "C" {

// The browser refused a save (its storage full, or gone): the player is told in the next frame, over
// whatever screen is shown. The storage keeps what the last save that it took wrote.
EMSCRIPTEN_KEEPALIVE void pixel_cloud_save_failed() {
    engine::Log::Warning("BrowserStorage: the browser refused a save; the player is told");
    engine::MainThread::Post([] {
        if (!engine::FindFirstObjectByType<game::UIController>()) {
            return;
        }
        if (game::Notice* notice = game::UIController::Instance().notice.get()) {
            notice->ShowOverScreens(
                game::LocalizationBase::GetText(game::LocalizationKeys::BrowserStorageFull).value_or(""));
        }
    });
}
}
