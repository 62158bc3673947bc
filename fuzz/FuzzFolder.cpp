/*
 * Gives a fuzzer process its own folder for input files and stops it when a rule is broken. The
 * folder is made on the first call to Root, which the other paths build on, so no setup call is
 * needed.
 */
#include "fuzz/FuzzFolder.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

namespace fuzzing {

namespace {

std::filesystem::path MakeRoot() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pixel-cloud-fuzz-XXXXXX").string();
    // Replaces the X characters in the string itself, so pattern holds the real path afterwards.
    if (!mkdtemp(pattern.data())) {
        std::perror("pixel-cloud fuzzer: cannot create its folder");
        std::abort();
    }
    const std::filesystem::path root = pattern;
    std::filesystem::create_directories(root / "databases");
    std::filesystem::create_directories(root / "pictures");
    // Opening the temporary stream is enough to create the empty file.
    std::ofstream(root / "pictures" / "present.png");
    return root;
}

void RemoveRoot() {
    std::error_code ignored;
    std::filesystem::remove_all(FuzzFolder::Root(), ignored);
}

} // namespace

const std::filesystem::path& FuzzFolder::Root() {
    static const std::filesystem::path root = [] {
        std::filesystem::path made = MakeRoot();
        std::atexit(RemoveRoot);
        return made;
    }();
    return root;
}

void FuzzFolder::Write(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size) {
    // Truncating matters because inputs reuse one path, and a shorter one must not keep the tail
    // of a longer one.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    Require(static_cast<bool>(out), "the fuzz input can be written to its file");
}

void Require(bool holds, const char* rule) {
    if (!holds) {
        std::fprintf(stderr, "pixel-cloud fuzzer: broken rule: %s\n", rule);
        std::abort();
    }
}

} // namespace fuzzing
