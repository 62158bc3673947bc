#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

// The file's bytes, or an empty text when it cannot be read.
std::string ReadText(const std::filesystem::path& file);
// Replaces the file's bytes with the text.
void WriteText(const std::filesystem::path& file, const std::string& text);

} // namespace testing_support
