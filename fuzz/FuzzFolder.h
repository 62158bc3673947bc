#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace fuzzing {

// The loaders read files, so each fuzz input is written to one first. Every fuzzer process gets a folder of
// its own under the system's temporary folder, laid out like content/ (databases/ and pictures/, with an
// empty pictures/present.png for sprites to point at), and removed when the process exits.
class FuzzFolder {
public:
    static const std::filesystem::path& Root();
    static std::filesystem::path Databases() { return Root() / "databases"; }
    static std::filesystem::path Pictures() { return Root() / "pictures"; }

    // Replaces the file's contents with the input's bytes.
    static void Write(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size);
};

// Stops the fuzzer with the broken rule on stderr, so libFuzzer keeps the input as a crash.
void Require(bool holds, const char* rule);

} // namespace fuzzing
