#pragma once

namespace engine {

// The keys the game reads.
enum class Key { Back, Space, Left, Right, Up, Down };

// Keys and the mouse wheel as the game reads them by frame. A key's press reported by the backend during
// the frame's input step, or by a test between frames, reads as down until the frame has ended; a key reads
// as held from its press to its release. Back is Escape on the desktop and the back button on Android. The
// wheel's notches turned during a frame read as that frame's scroll.
class Input {
public:
    static bool GetKeyDown(Key key);
    static bool GetKey(Key key);
    // Notches turned this frame; positive away from the player.
    static float mouseScrollDelta();
    static bool AnyKeyHeld();

    static void PressKey(Key key);
    static void ReleaseKey(Key key);
    // A window that loses the focus hears no more releases.
    static void ReleaseAllKeys();
    static void Scroll(float notches);
    // The engine calls it as each frame ends.
    static void EndFrame();
};

} // namespace engine
