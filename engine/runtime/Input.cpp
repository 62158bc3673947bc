/*
 * Turns key and wheel events into state that is read by frame. PressKey marks a key both down and
 * held; EndFrame clears the down marks and the scroll, while held lasts until a release.
 */
#include "engine/runtime/Input.h"

#include "engine/core/StaticReset.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace engine {

namespace {

// Must match the number of Key enumerators, whose values index both arrays.
constexpr std::size_t KeyCount = 6;
std::array<bool, KeyCount> down{};
std::array<bool, KeyCount> held{};
float scroll = 0;

std::size_t Index(Key key) {
    return static_cast<std::size_t>(key);
}

const StaticReset reset(StaticReset::Stage::State, [] {
    Input::EndFrame();
    Input::ReleaseAllKeys();
});

} // namespace

bool Input::GetKeyDown(Key key) {
    return down[Index(key)];
}

bool Input::GetKey(Key key) {
    return held[Index(key)];
}

bool Input::AnyKeyHeld() {
    return std::any_of(held.begin(), held.end(), [](bool key) { return key; });
}

float Input::mouseScrollDelta() {
    return scroll;
}

void Input::PressKey(Key key) {
    down[Index(key)] = true;
    held[Index(key)] = true;
}

void Input::ReleaseKey(Key key) {
    // The down mark stays, so a tap pressed and released within one frame is still seen.
    held[Index(key)] = false;
}

void Input::ReleaseAllKeys() {
    held.fill(false);
}

void Input::Scroll(float notches) {
    // Adds up within a frame: 1 and then -0.5 reads as 0.5.
    scroll += notches;
}

void Input::EndFrame() {
    down.fill(false);
    scroll = 0;
}

} // namespace engine
