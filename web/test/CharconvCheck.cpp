// Checks web/compat/charconv under Node for the browser test (compat.test.mjs): reads each argument whole
// with std::from_chars, as a double and as a float, and writes both back with std::to_chars, one line an
// argument: "double<TAB>float", with "refused" for a reading that fails or leaves characters over.
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

template <class Number> std::string RoundTrip(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return "refused";
    }
    char buffer[64];
    const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, written.ptr);
}

} // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::printf("%s\t%s\n", RoundTrip<double>(argv[i]).c_str(), RoundTrip<float>(argv[i]).c_str());
    }
    return 0;
}
