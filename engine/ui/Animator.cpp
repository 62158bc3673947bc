/*
 * Plays one clip at a time by writing interpolated values straight into the target objects.
 * SetTrigger selects the clip, rewinds the clock, binds each track to a starting value and applies
 * the first moment; Update then adds the frame's time and applies again. Apply ends the clip by
 * setting clipIndex to -1, which is what playing() reads. The states vector runs parallel to the
 * clip's tracks, so both are indexed together.
 */
#include "engine/ui/Animator.h"

#include "engine/objects/GameObject.h"
#include "engine/runtime/FrameDemand.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
const char* ComponentNeeded(AnimatedProperty property) {
    switch (property) {
    case AnimatedProperty::Alpha:
        return "CanvasGroup";
    case AnimatedProperty::AnchoredPosition:
        return "RectTransform";
    default:
        return nullptr;
    }
}
} // namespace

void Animator::SetTrigger(std::string_view trigger) {
    for (std::size_t index = 0; index < clips.size(); ++index) {
        const AnimationClip& clip = clips[index];
        if (clip.name != trigger) {
            continue;
        }
        clipIndex = static_cast<int>(index);
        elapsed = 0;
        // Fresh entries clear the skipped and done marks of the previous play, so activation
        // tracks can fire again.
        states.assign(clip.tracks.size(), {});
        for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
            states[i].skipped = !Bind(clip.tracks[i], clip.name, states[i]);
        }
        // Runs at elapsed 0, so a clip of length 0 reaches its final values and stops within this
        // call.
        Apply();
        return;
    }
    Log::Error("Animator on \"" + gameObject()->name + "\" has no clip \"" + std::string(trigger) +
               "\" to trigger");
}

std::string_view Animator::playingClip() const {
    // The view points into the clip's own name, so it must not outlive a change to clips.
    return playing() ? std::string_view(clips[static_cast<std::size_t>(clipIndex)].name) : std::string_view();
}

void Animator::Update() {
    if (!playing()) {
        return;
    }
    elapsed += Time::deltaTime();
    Apply();
    // Asked again because Apply may have just ended the clip; another frame is requested only
    // while there is more to play.
    if (playing()) {
        FrameDemand::NextFrame();
    }
}

// Looked up by path at every Apply, not kept from Bind, so a track whose object is no longer found
// is passed over without an error.
GameObject* Animator::TargetOf(const AnimationTrack& track) const {
    if (track.path.empty()) {
        return gameObject();
    }
    const Transform* found = transform()->Find(track.path);
    return found ? found->gameObject() : nullptr;
}

bool Animator::Bind(const AnimationTrack& track, const std::string& clipName, TrackState& state) const {
    const std::string where = "Animator on \"" + gameObject()->name + "\", clip \"" + clipName + "\": ";
    GameObject* target = TargetOf(track);
    if (!target) {
        Log::Error(where + "no object \"" + track.path + "\" under it; the track is left out");
        return false;
    }
    const CanvasGroup* group = target->GetComponent<CanvasGroup>();
    const RectTransform* layout = target->GetComponent<RectTransform>();
    // Checked even when the track has its own from, because Write needs the component too.
    const bool missing = (track.property == AnimatedProperty::Alpha && !group) ||
                         (track.property == AnimatedProperty::AnchoredPosition && !layout);
    if (missing) {
        Log::Error(where + "\"" + target->name + "\" has no " + ComponentNeeded(track.property) +
                   "; the track is left out");
        return false;
    }
    if (track.from) {
        state.from = *track.from;
        return true;
    }
    switch (track.property) {
    case AnimatedProperty::LocalScale:
        state.from = target->transform()->localScale();
        break;
    case AnimatedProperty::Alpha:
        state.from = {group->alpha, 0, 0};
        break;
    case AnimatedProperty::AnchoredPosition:
        state.from = {layout->anchoredPosition.x, layout->anchoredPosition.y, 0};
        break;
    // An activation track is not interpolated, so it has no starting value to read.
    case AnimatedProperty::Active:
        break;
    }
    return true;
}

// Activating an object can wake behaviours that trigger this animator again; the walk stops when they do.
void Animator::Apply() {
    // Remembered because SetActive below can lead to another trigger, which changes clipIndex.
    const int applying = clipIndex;
    const AnimationClip& clip = clips[static_cast<std::size_t>(applying)];
    const bool ended = elapsed >= clip.length();
    for (std::size_t i = 0; i < clip.tracks.size() && clipIndex == applying; ++i) {
        const AnimationTrack& track = clip.tracks[i];
        TrackState& state = states[i];
        GameObject* target = state.skipped || state.done ? nullptr : TargetOf(track);
        if (!target) {
            continue;
        }
        if (track.property == AnimatedProperty::Active) {
            if (elapsed >= track.delay) {
                // Marked before the call, because SetActive can lead to a trigger that refills
                // states, and this reference points into it.
                state.done = true;
                target->SetActive(track.to.x != 0);
            }
            continue;
        }
        // Negative during the delay, which Ease clamps to 0 and so holds the from value. With
        // delay 0.5, duration 2 and elapsed 1, progress is 0.25, and EaseOut turns it into about
        // 0.58. A track without duration jumps from 0 to 1 at its delay, which also avoids
        // dividing by zero.
        const float progress = track.duration > 0 ? (elapsed - track.delay) / track.duration
                                                  : (elapsed >= track.delay ? 1.0f : 0.0f);
        const float eased = Ease(track.easing, progress);
        // At the end the to value is written as it is, since from + (to - from) can miss it by a
        // rounding error.
        Write(track, *target, eased >= 1 ? track.to : state.from + (track.to - state.from) * eased);
    }
    // A different clip started during the walk is left playing; only the clip this call began with
    // is ended.
    if (ended && clipIndex == applying) {
        clipIndex = -1;
    }
}

void Animator::Write(const AnimationTrack& track, GameObject& target, Vector3 value) {
    switch (track.property) {
    case AnimatedProperty::LocalScale:
        target.transform()->SetLocalScale(value);
        break;
    case AnimatedProperty::Alpha:
        // Fetched anew, since the component may have been removed after Bind saw it.
        if (auto* group = target.GetComponent<CanvasGroup>()) {
            group->alpha = value.x;
        }
        break;
    case AnimatedProperty::AnchoredPosition:
        if (auto* layout = target.GetComponent<RectTransform>()) {
            layout->anchoredPosition = {value.x, value.y};
        }
        break;
    case AnimatedProperty::Active:
        break;
    }
}

} // namespace engine
