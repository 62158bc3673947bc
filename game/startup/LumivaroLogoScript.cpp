/*
 * Runs the start-up logo from the consent gate to the scene switch. Start either calls BeginSplash
 * directly or shows the consent object and waits for an outside call to it. BeginSplash launches
 * two independent routines: one swaps frames until EndFrameAnimation stops it, the other loads the
 * next scene and holds it back for loadDelay. Ending the frames therefore neither hastens nor
 * delays the switch.
 */
#include "game/startup/LumivaroLogoScript.h"

#include "engine/objects/Scene.h"
#include "engine/objects/SceneManager.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/RectTransform.h"
#include "game/core/SaveKeys.h"

#include <memory>
#include <string>

namespace game {

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

engine::RectTransform* LayoutOf(const engine::GameObject& element) {
    return element.GetComponent<engine::RectTransform>();
}

} // namespace

void LumivaroLogoScript::Awake() {
    audioSource = gameObject()->GetComponent<engine::AudioSource>();
    if (!audioSource) {
        ReportMissing("its AudioSource", "the logo sound is skipped");
    }
}

void LumivaroLogoScript::Start() {
    if (SaveKeys::IsPolicyAgree.Get() == 1 || !askConsent) {
        BeginSplash();
        return;
    }
    SetActive(logoObject, false);
    SetActive(consentObject, true);
}

void LumivaroLogoScript::BeginSplash() {
    // Without this guard a second agree press would start a second frame loop, whose handle would
    // replace the first, and a second scene load.
    if (begun) {
        return;
    }
    begun = true;
    SaveKeys::IsPolicyAgree.Set(1);
    SetActive(logoObject, true);
    SetActive(consentObject, false);
    // The handle is kept because the frame loop has no end of its own; the load routine finishes
    // by itself, so its handle is dropped.
    frameRoutine = StartRoutine(FrameRoutine());
    StartRoutine(LoadNextSceneRoutine());
}

void LumivaroLogoScript::EndFrameAnimation() {
    if (audioSource && !logoSound.empty()) {
        audioSource->PlayOneShot(logoSound);
    }
    engine::GameObject* frameObject = frameImage ? frameImage->gameObject() : nullptr;
    engine::RectTransform* logoLayout = logoImage ? LayoutOf(*logoImage->gameObject()) : nullptr;
    engine::RectTransform* landing = frameObject && frameObject->transform()->childCount() > 0
                                         ? LayoutOf(*frameObject->transform()->GetChild(0)->gameObject())
                                         : nullptr;
    // Copying anchoredPosition carries over only the offset from the anchors, so the two elements
    // coincide on screen only if their parents and anchors match.
    if (logoLayout && landing) {
        logoLayout->anchoredPosition = landing->anchoredPosition;
    } else {
        ReportMissing("logoImage, or frameImage's first child", "the logo stays where it is");
    }
    if (frameObject) {
        frameObject->SetActive(false);
    }
    frameRoutine.Stop();
    if (logoAnimator) {
        logoAnimator->SetTrigger("Explosion");
    } else {
        ReportMissing("logoAnimator", "\"Explosion\" does not play");
    }
}

void LumivaroLogoScript::ClearPrefs() {
    engine::KeyValueStore::DeleteAll();
}

// Each change is due a whole number of intervals after the start, so the frames keep time however the
// frames of the game fall.
engine::Routine LumivaroLogoScript::FrameRoutine() {
    // Waits are measured from the due time, not from the last wake-up. With an interval of 0.13, a
    // first change that comes at 0.15 instead of 0.13 makes the next wait 0.26 - 0.15 = 0.11
    // seconds.
    double nextChange = engine::Time::timeAsDouble();
    while (true) {
        nextChange += frameInterval;
        co_await engine::WaitForSeconds{static_cast<float>(nextChange - engine::Time::timeAsDouble())};
        ShowNextFrame();
    }
}

engine::Routine LumivaroLogoScript::LoadNextSceneRoutine() {
    const std::shared_ptr<engine::AsyncOperation> loading =
        engine::SceneManager::LoadSceneAsync(engine::SceneManager::GetActiveScene().buildIndex() + 1);
    // Held back before the first wait, so a load that finishes early cannot switch scenes before
    // loadDelay has passed.
    loading->allowSceneActivation = false;
    co_await engine::WaitForSeconds{loadDelay};
    loading->allowSceneActivation = true;
}

void LumivaroLogoScript::ShowNextFrame() {
    if (frames.empty() || !frameImage) {
        return;
    }
    // Advances before showing, so with three frames the indices run 1, 2, 0, 1. The empty check
    // above also keeps the modulo from dividing by zero.
    shownFrame = (shownFrame + 1) % static_cast<int>(frames.size());
    frameImage->sprite = frames[static_cast<std::size_t>(shownFrame)];
}

void LumivaroLogoScript::ReportMissing(const char* piece, const char* skipped) const {
    engine::Log::Error("LumivaroLogoScript on \"" + gameObject()->name + "\": " + piece + " is missing; " +
                       skipped);
}

} // namespace game
