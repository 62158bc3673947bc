#pragma once

#include "game/core/DataResult.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace game {

// A section of the gallery: its title's text key and how many pictures it shows, the next ones of the
// gallery database in order.
struct GallerySection {
    std::string title;
    int pictures = 0;
};

// A puzzle set: its title's text key, its finished picture, and its parts (picture indices of the puzzle
// database) in reading order, laid out columns across.
struct PuzzleSetLayout {
    std::string title;
    std::filesystem::path picture;
    int columns = 1;
    std::vector<int> parts;
};

// How the gallery shows the content, from content/gallery.json:
//   {"sections": [{"title": "SECTION_WARMUP", "pictures": 6}, ...],
//    "puzzleSets": [{"title": "SET_PANDA", "picture": "pictures/puzzle/panda.png", "columns": 2,
//                    "parts": [0, 1, 2, 3]}, ...]}
// A picture path is relative to the file's folder. Adding a picture to a section is a change of its count.
struct GalleryLayout {
    std::vector<GallerySection> sections;
    std::vector<PuzzleSetLayout> puzzleSets;

    // Every fault names the file and the section or set; layout is left as it was on a failure.
    static DataResult Load(const std::filesystem::path& file, GalleryLayout& layout);
    // Why the sections do not show every picture of a gallery database of this many, each once, or nothing.
    // The text reads after the file's name: "section 5: shows pictures 36 to 1000035, ...". The game's
    // start-up and ./author check both ask it.
    std::optional<std::string> FindSectionFault(std::size_t galleryPictures) const;
};

} // namespace game
