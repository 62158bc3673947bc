/*
 * Copies whole files in binary mode, so line endings pass through unchanged and a test can compare
 * the exact bytes.
 */
#include "tests/support/TextFiles.h"

#include <fstream>
#include <sstream>

namespace testing_support {

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

} // namespace testing_support
