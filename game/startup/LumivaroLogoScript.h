#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"
#include "engine/rendering/Sprite.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"

#include <filesystem>
#include <vector>

namespace game {

// The start-up scene's logo: a consent gate, the logo's frame animation and the background load of the next
// scene in the build list. It needs an AudioSource on its own object for the logo sound.
//
// At start the splash begins at once when the consent is stored ("isPolicyAgree" is 1, bare in the engine's
// store) or askConsent is off; otherwise the logo is hidden and consentObject shown until its agree control
// calls BeginSplash. The splash then shows the next of frames every frameInterval seconds of game time,
// round and round, and loads the next scene, which becomes active once it has loaded and loadDelay seconds
// of game time have passed since BeginSplash: consent time does not count, and at a time scale of 0 neither
// the frames nor the switch come. The scene decides when EndFrameAnimation ends the frames.
class LumivaroLogoScript : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> consentObject;
    engine::Ref<engine::GameObject> logoObject;
    std::vector<engine::SpriteRef> frames;
    engine::Ref<engine::Image> frameImage;
    // Moved to where the frames end and shown by the animator when they do.
    engine::Ref<engine::Image> logoImage;
    float frameInterval = 0.13f;
    std::filesystem::path logoSound;
    // Gets the trigger "Explosion" when the frames end.
    engine::Ref<engine::Animator> logoAnimator;
    float loadDelay = 3;
    bool askConsent = true;

    // Stores the consent, shows the logo, starts the frames and the load. The splash runs once: a second
    // call does nothing.
    void BeginSplash();
    // Plays logoSound, moves logoImage to the anchored position of frameImage's first child, hides
    // frameImage, stops the frames and triggers "Explosion". Missing pieces of the scene are skipped, each
    // with one error.
    void EndFrameAnimation();
    // Deletes every key of the engine's store: a developer's command (--clear-prefs), never the game's.
    static void ClearPrefs();

    // The index of the frame shown last; 0 until the first change.
    int frameIndex() const { return shownFrame; }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine FrameRoutine();
    engine::Routine LoadNextSceneRoutine();
    void ShowNextFrame();
    void ReportMissing(const char* piece, const char* skipped) const;

    int shownFrame = 0;
    engine::Ref<engine::AudioSource> audioSource;
    engine::RoutineHandle frameRoutine;
    bool begun = false;
};

} // namespace game
