#pragma once

#include <cstdint>
#include <vector>

union SDL_Event;

namespace engine {

class SdlWindow;

// Turns SDL's left mouse button and touch events into EventSystem presses, moves and releases, in drawable
// pixels from the lower-left corner with y up. The mouse is pointer 0; a finger takes the lowest pointer
// id no other finger holds. Mouse events that SDL makes up from touches are ignored, so a touch counts
// once.
class SdlPointerInput {
public:
    // True when the event was pointer input.
    bool Handle(const SDL_Event& event, const SdlWindow& window);

private:
    struct Finger {
        std::int64_t id = 0;
        bool down = false;
    };

    int Claim(std::int64_t finger);
    // The finger's pointer id, or -1 when it is not down.
    int Find(std::int64_t finger) const;

    bool mouseDown = false;
    std::vector<Finger> fingers;
};

} // namespace engine
