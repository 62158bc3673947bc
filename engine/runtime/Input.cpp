#include "engine/runtime/Input.h"

#include "engine/core/StaticReset.h"

#include <array>
#include <cstddef>

namespace engine {

namespace {

std::array<bool, 2> down{};

std::size_t Index(Key key) {
    return static_cast<std::size_t>(key);
}

const StaticReset reset(StaticReset::Stage::State, [] { Input::EndFrame(); });

} // namespace

bool Input::GetKeyDown(Key key) {
    return down[Index(key)];
}

void Input::PressKey(Key key) {
    down[Index(key)] = true;
}

void Input::EndFrame() {
    down.fill(false);
}

} // namespace engine
