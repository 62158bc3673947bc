#pragma once

#include <array>
#include <cstddef>

namespace engine {

// The keys the game reads.
enum class Key { Back, Space };

// Keys the game reads by frame. A key's press reported by the backend during the frame's input step, or by
// a test between frames, reads as down until the frame has ended. Back is Escape on the desktop and the back
// button on Android.
class Input {
public:
    static bool GetKeyDown(Key key) { return down[Index(key)]; }
    static void PressKey(Key key) { down[Index(key)] = true; }
    // The engine calls it as each frame ends.
    static void EndFrame() { down.fill(false); }

private:
    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
    static inline std::array<bool, 2> down{};
};

} // namespace engine
