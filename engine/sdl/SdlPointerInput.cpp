/*
 * Turns SDL mouse and touch events into EventSystem presses, moves and releases, each under a
 * pointer number. The mouse has a fixed number, while a finger gets the index of a slot in
 * fingers, claimed on press and freed on release. Handle returns true for every event type it
 * knows, even when it drops the event.
 */
#include "engine/sdl/SdlPointerInput.h"

#include "engine/sdl/SdlWindow.h"
#include "engine/ui/EventSystem.h"

#include <SDL.h>

namespace engine {

namespace {

constexpr int MousePointer = 0;

// SDL gives fractions of the window from its top-left corner; y is flipped to grow upwards, so
// 0.25 in a drawable 960 high becomes 720.
Vector2 FingerPosition(const SDL_TouchFingerEvent& finger, const SdlWindow& window) {
    const PixelSize drawable = window.drawableSize();
    return {finger.x * drawable.width, (1 - finger.y) * drawable.height};
}

} // namespace

bool SdlPointerInput::Handle(const SDL_Event& event, const SdlWindow& window) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // SDL also makes mouse events out of touches; passing those on would press twice for one
        // finger.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
            return true;
        }
        const Vector2 position =
            window.WindowToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
        if (event.type == SDL_MOUSEBUTTONDOWN) {
            mouseDown = true;
            EventSystem::Press(position, MousePointer);
        } else if (mouseDown) {
            // A release is passed on only after a press that was, so one without it is dropped.
            mouseDown = false;
            EventSystem::Release(position, MousePointer);
        }
        return true;
    }
    case SDL_MOUSEMOTION:
        if (mouseDown && event.motion.which != SDL_TOUCH_MOUSEID) {
            EventSystem::Move(
                window.WindowToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)),
                MousePointer);
        }
        return true;
    case SDL_FINGERDOWN:
        // The reverse case, a touch that SDL made from the mouse, claims no slot.
        if (event.tfinger.touchId != SDL_MOUSE_TOUCHID) {
            EventSystem::Press(FingerPosition(event.tfinger, window), Claim(event.tfinger.fingerId));
        }
        return true;
    case SDL_FINGERMOTION:
        if (int pointer = Find(event.tfinger.fingerId); pointer >= 0) {
            EventSystem::Move(FingerPosition(event.tfinger, window), pointer);
        }
        return true;
    case SDL_FINGERUP:
        if (int pointer = Find(event.tfinger.fingerId); pointer >= 0) {
            // Find sees only slots that are down, so the slot is freed after the lookup.
            fingers[static_cast<std::size_t>(pointer)].down = false;
            EventSystem::Release(FingerPosition(event.tfinger, window), pointer);
        }
        return true;
    default:
        return false;
    }
}

// A finger already down keeps its number. Otherwise the lowest free slot is taken before the list
// grows: with 0 released and 1 held, the next finger gets 0. Released slots are not erased, which
// would renumber the fingers still held.
int SdlPointerInput::Claim(std::int64_t finger) {
    if (int held = Find(finger); held >= 0) {
        return held;
    }
    for (std::size_t pointer = 0; pointer < fingers.size(); ++pointer) {
        if (!fingers[pointer].down) {
            fingers[pointer] = {finger, true};
            return static_cast<int>(pointer);
        }
    }
    fingers.push_back({finger, true});
    return static_cast<int>(fingers.size() - 1);
}

int SdlPointerInput::Find(std::int64_t finger) const {
    for (std::size_t pointer = 0; pointer < fingers.size(); ++pointer) {
        if (fingers[pointer].down && fingers[pointer].id == finger) {
            return static_cast<int>(pointer);
        }
    }
    return -1;
}

} // namespace engine
