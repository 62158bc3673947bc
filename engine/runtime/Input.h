#pragma once

namespace engine {

// The keys the game reads.
enum class Key { Back, Space };

// Keys the game reads by frame. A key's press reported by the backend during the frame's input step, or by
// a test between frames, reads as down until the frame has ended. Back is Escape on the desktop and the back
// button on Android.
class Input {
public:
    static bool GetKeyDown(Key key);
    static void PressKey(Key key);
    // The engine calls it as each frame ends.
    static void EndFrame();
};

} // namespace engine
