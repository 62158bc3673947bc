#include "engine/core/NumberFormat.h"

#include <charconv>

namespace engine {

namespace {

template <class Number> std::string ShortestText(Number value) {
    char buffer[32];
    const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, written.ptr);
}

} // namespace

std::string FormatNumber(double value) {
    return ShortestText(value);
}

// Readers parse numbers as doubles; for a very few floats the shortest float text lands on the other side
// of a rounding tie when read that way, and those get a double's digits instead.
std::string FormatNumber(float value) {
    const std::string text = ShortestText(value);
    double readBack = 0;
    std::from_chars(text.data(), text.data() + text.size(), readBack);
    return static_cast<float>(readBack) == value ? text : ShortestText(static_cast<double>(value));
}

} // namespace engine
