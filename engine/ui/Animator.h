#pragma once

#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/ui/AnimationClip.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// Plays named clips (engine/ui/AnimationClip.h) on its object and the objects under it, in game time.
//   SetTrigger(name) starts the clip of that name: each track without a from takes the property's value
//   now, and the clip's first moment is applied in the same call, so a popup shown this frame is drawn in
//   its first pose. Each update then advances the clip by the frame's game time; at its end every track
//   lands exactly on its to value and the clip stops.
//   A trigger while a clip plays replaces it, and the new clip starts from wherever the properties are.
//   An unknown trigger logs one error naming the animator's object and the trigger, and changes nothing.
//   A track whose object, or the CanvasGroup (alpha) or RectTransform (position) it moves, is missing
//   logs one error when its clip starts and is left out.
// Like any behaviour it advances only while enabled and active, so an animator that deactivates its own
// object stops there.
class Animator : public Behaviour {
public:
    std::vector<AnimationClip> clips;

    void SetTrigger(std::string_view trigger);
    bool playing() const { return clipIndex >= 0; }
    // The name of the clip playing; empty when none is.
    std::string_view playingClip() const;

protected:
    void Update() override;

private:
    struct TrackState {
        Vector3 from;
        bool skipped = false;
        bool done = false;
    };

    GameObject* TargetOf(const AnimationTrack& track) const;
    // Takes the track's starting value; without its object or component logs what is missing and fails.
    bool Bind(const AnimationTrack& track, const std::string& clipName, TrackState& state) const;
    void Apply();
    static void Write(const AnimationTrack& track, GameObject& target, Vector3 value);

    int clipIndex = -1;
    float elapsed = 0;
    std::vector<TrackState> states;
};

} // namespace engine
