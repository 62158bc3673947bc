#pragma once

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"

#include <cstdint>

namespace engine {

// A colour as a rasteriser takes it: four 8-bit channels in r, g, b, a byte order.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    // Channels outside [0, 1] are clamped.
    static Color32 FromColor(Color color) {
        return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
    }

    friend bool operator==(Color32, Color32) = default;

private:
    static std::uint8_t Channel(float value) {
        return static_cast<std::uint8_t>(Mathf::Clamp01(value) * 255.0f + 0.5f);
    }
};

} // namespace engine
