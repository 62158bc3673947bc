#include "game/share/NativeShare.h"

#include "engine/platform/Android.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/rendering/ScreenCapture.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Log.h"
#include "game/settings/LocalizationKeys.h"

#include <vector>

namespace game {

namespace {

constexpr const char* Intent = "android.content.Intent";
constexpr const char* ScreenshotFile = "screenshot.png";
// How long the capture may take to be written, and how long the sheet is given before another share.
constexpr float WriteSeconds = 0.3f;
constexpr float SheetSeconds = 1;

bool Russian() {
    return engine::DeviceLanguage::Current() == engine::Language::Russian;
}

// Clears the share's flag however its routine ends: at its end, or stopped with its object.
class SharingFlag {
public:
    explicit SharingFlag(NativeShare& share) : owner(&share) { share.isSharing = true; }
    ~SharingFlag() {
        if (owner) {
            owner->isSharing = false;
        }
    }
    SharingFlag(const SharingFlag&) = delete;
    SharingFlag& operator=(const SharingFlag&) = delete;

private:
    engine::Ref<NativeShare> owner;
};

// The handles the bridge gives one share, released together at its end.
class BridgeHandles {
public:
    explicit BridgeHandles(engine::AndroidBridge& bridge) : bridge(bridge) {}
    ~BridgeHandles() {
        for (const engine::JavaObject handle : held) {
            bridge.Release(handle);
        }
    }
    BridgeHandles(const BridgeHandles&) = delete;
    BridgeHandles& operator=(const BridgeHandles&) = delete;

    engine::JavaObject operator()(engine::JavaObject handle) {
        if (handle) {
            held.push_back(handle);
        }
        return handle;
    }

private:
    engine::AndroidBridge& bridge;
    std::vector<engine::JavaObject> held;
};

} // namespace

void NativeShare::Share() {
    if (!isSharing) {
        StartRoutine(ShareRoutine());
    }
}

// The capture is taken of the fully drawn frame, then given time to be written before it is shared. A real
// ad network draws its views outside the game's frame, so the simulated ones are left out of it. A capture
// that was not written is not shared: the player is told, and the backend has logged why.
engine::Routine NativeShare::ShareRoutine() {
    const SharingFlag sharing(*this);
    co_await engine::WaitForEndOfFrame{};
    const engine::CaptureResult capture =
        engine::ScreenCapture::CaptureScreenshot(ScreenshotFile, 2, engine::AdOverlayInCapture::Omitted);
    co_await engine::WaitForSecondsRealtime{WriteSeconds};
    if (engine::Application::isEditor) {
        co_return;
    }
    if (!capture.written()) {
        Tell(LocalizationKeys::NoticeScreenshotFailed);
        co_return;
    }
    SendIntent(capture.path().string());
    if (!engine::Android::Bridge().HasShareSheet()) {
        engine::Log::Info("Screenshot saved: " + capture.path().string());
        Tell(LocalizationKeys::NoticeScreenshotSaved);
    }
    co_await engine::WaitForSecondsRealtime{SheetSeconds};
}

void NativeShare::Tell(const char* textKey) const {
    if (notice) {
        notice->Show(LocalizationBase::GetText(textKey).value_or(""));
    }
}

// The type is the file's own, image/png. Every handle the bridge gives is released once the sheet has been
// asked for, so a share leaves nothing behind on the bridge.
void NativeShare::SendIntent(const std::string& path) {
    engine::AndroidBridge& bridge = engine::Android::Bridge();
    BridgeHandles hold(bridge);
    const engine::JavaObject intent = hold(bridge.NewObject(Intent));
    hold(bridge.Call(intent, "setAction", {bridge.GetStaticString(Intent, "ACTION_SEND")}));
    const engine::JavaObject uri = hold(bridge.CallStatic("android.net.Uri", "parse", {"file://" + path}));
    hold(bridge.Call(intent, "putExtra", {bridge.GetStaticString(Intent, "EXTRA_STREAM"), uri}));
    hold(bridge.Call(intent, "putExtra",
                     {bridge.GetStaticString(Intent, "EXTRA_TEXT"),
                      (Russian() ? russianMessage : englishMessage) + messageSuffix}));
    hold(bridge.Call(intent, "setType", {std::string("image/png")}));
    const engine::JavaObject chooser =
        hold(bridge.CallStatic(Intent, "createChooser", {intent, Russian() ? russianTitle : englishTitle}));
    hold(bridge.Call(hold(bridge.CurrentActivity()), "startActivity", {chooser}));
}

} // namespace game
