/*
 * Shapes progress along cubic curves and builds the tracks that clips are made of. The makers pack
 * their different values into one Vector3 form through a shared helper, so a player needs a single
 * value type for scales, alphas, positions and activations. A clip's length is worked out from its
 * tracks at each call, so it follows changes to them.
 */
#include "engine/ui/AnimationClip.h"

#include "engine/math/Mathf.h"

#include <utility>

namespace engine {

float Ease(Easing easing, float t) {
    t = Mathf::Clamp01(t);
    switch (easing) {
    case Easing::Linear:
        return t;
    case Easing::EaseIn:
        return t * t * t;
    // EaseIn turned around: at t = 0.5 rest is 0.5 and the result 0.875, where EaseIn gives 0.125.
    case Easing::EaseOut: {
        const float rest = 1 - t;
        return 1 - rest * rest * rest;
    }
    // Both halves give 0.5 at t = 0.5, so the curve has no jump where the formula changes.
    case Easing::EaseInOut: {
        if (t < 0.5f) {
            return 4 * t * t * t;
        }
        const float rest = 2 - 2 * t;
        return 1 - rest * rest * rest / 2;
    }
    }
    return t;
}

namespace {
AnimationTrack Track(std::string path, AnimatedProperty property, std::optional<Vector3> from, Vector3 to,
                     float duration, Easing easing, float delay) {
    // The braces follow the field order of AnimationTrack, with delay before duration. Both are
    // floats, so swapping them would still compile.
    return {std::move(path), property, from, to, delay, duration, easing};
}
} // namespace

AnimationTrack AnimationTrack::Scale(std::string path, std::optional<Vector3> from, Vector3 to,
                                     float duration, Easing easing, float delay) {
    return Track(std::move(path), AnimatedProperty::LocalScale, from, to, duration, easing, delay);
}

AnimationTrack AnimationTrack::Alpha(std::string path, std::optional<float> from, float to, float duration,
                                     Easing easing, float delay) {
    // Stays empty without a from, which tells the animator to read the current value instead of
    // starting at 0.
    std::optional<Vector3> start;
    if (from) {
        start = Vector3{*from, 0, 0};
    }
    return Track(std::move(path), AnimatedProperty::Alpha, start, {to, 0, 0}, duration, easing, delay);
}

AnimationTrack AnimationTrack::Position(std::string path, std::optional<Vector2> from, Vector2 to,
                                        float duration, Easing easing, float delay) {
    std::optional<Vector3> start;
    if (from) {
        start = Vector3{from->x, from->y, 0};
    }
    return Track(std::move(path), AnimatedProperty::AnchoredPosition, start, {to.x, to.y, 0}, duration,
                 easing, delay);
}

AnimationTrack AnimationTrack::Activation(std::string path, bool active, float at) {
    return Track(std::move(path), AnimatedProperty::Active, std::nullopt, {active ? 1.0f : 0.0f, 0, 0}, 0,
                 Easing::Linear, at);
}

float AnimationClip::length() const {
    // A clip without tracks has length 0, so it ends the first time it is applied.
    float longest = 0;
    for (const AnimationTrack& track : tracks) {
        longest = Mathf::Max(longest, track.end());
    }
    return longest;
}

} // namespace engine
