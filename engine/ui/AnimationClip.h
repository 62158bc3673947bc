#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class Easing { Linear, EaseIn, EaseOut, EaseInOut };

// The eased fraction of a track at fraction t of its duration (clamped to [0, 1]); cubic curves.
float Ease(Easing easing, float t);

enum class AnimatedProperty { LocalScale, Alpha, AnchoredPosition, Active };

// One property of one object in a clip. The object is found by path from the animator's object: "" for
// that object, "Panel/Title" for a descendant. The track waits delay seconds, then moves from `from` to
// `to` over duration seconds along its easing; without a from it starts at the value the property has when
// the clip starts. From the clip's start until its delay has passed it holds the from value. An activation
// track sets the object active (to.x != 0) or inactive once, at delay. Values are carried in a Vector3:
// a scale in x, y, z, an alpha (of the object's CanvasGroup) in x, an anchored position in x and y; the
// makers below say it plainly.
struct AnimationTrack {
    std::string path;
    AnimatedProperty property = AnimatedProperty::LocalScale;
    std::optional<Vector3> from;
    Vector3 to;
    float delay = 0;
    float duration = 0;
    Easing easing = Easing::Linear;

    float end() const { return delay + duration; }

    static AnimationTrack Scale(std::string path, std::optional<Vector3> from, Vector3 to, float duration,
                                Easing easing = Easing::EaseOut, float delay = 0);
    static AnimationTrack Alpha(std::string path, std::optional<float> from, float to, float duration,
                                Easing easing = Easing::EaseOut, float delay = 0);
    static AnimationTrack Position(std::string path, std::optional<Vector2> from, Vector2 to, float duration,
                                   Easing easing = Easing::EaseOut, float delay = 0);
    static AnimationTrack Activation(std::string path, bool active, float at = 0);
};

// A named set of tracks that play together; it lasts until its last track ends.
struct AnimationClip {
    std::string name;
    std::vector<AnimationTrack> tracks;

    float length() const;
};

} // namespace engine
