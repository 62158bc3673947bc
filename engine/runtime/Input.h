#pragma once

#include <array>
#include <cstddef>

namespace engine {

// The keys the game reads.
enum class Key { Back, Space, Left, Right, Up, Down };

// Keys and the mouse wheel as the game reads them by frame. A key's press reported by the backend during
// the frame's input step, or by a test between frames, reads as down until the frame has ended; a key reads
// as held from its press to its release. Back is Escape on the desktop and the back button on Android. The
// wheel's notches turned during a frame read as that frame's scroll.
class Input {
public:
    static bool GetKeyDown(Key key) { return down[Index(key)]; }
    static bool GetKey(Key key) { return held[Index(key)]; }
    // Notches turned this frame; positive away from the player.
    static float mouseScrollDelta() { return scroll; }

    static void PressKey(Key key) {
        down[Index(key)] = true;
        held[Index(key)] = true;
    }
    static void ReleaseKey(Key key) { held[Index(key)] = false; }
    // A window that loses the focus hears no more releases.
    static void ReleaseAllKeys() { held.fill(false); }
    static void Scroll(float notches) { scroll += notches; }
    // The engine calls it as each frame ends.
    static void EndFrame() {
        down.fill(false);
        scroll = 0;
    }

private:
    static constexpr std::size_t KeyCount = 6;
    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
    static inline std::array<bool, KeyCount> down{};
    static inline std::array<bool, KeyCount> held{};
    static inline float scroll = 0;
};

} // namespace engine
