#pragma once

#include "engine/rendering/Color32.h"

#include <ostream>

namespace engine {

// Lets GoogleTest show a colour as its four channels.
inline void PrintTo(const Color32& color, std::ostream* out) {
    *out << "rgba(" << int{color.r} << ", " << int{color.g} << ", " << int{color.b} << ", " << int{color.a}
         << ")";
}

} // namespace engine
