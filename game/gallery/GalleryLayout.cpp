/*
 * Reads the gallery's JSON file into a GalleryLayout and checks the section counts against the
 * size of the picture database. Load parses the file, then passes each entry to small readers that
 * throw a LayoutFault at the first bad one; Load catches it and returns its text as a failed
 * DataResult. The location prefix grows on the way down, from file to section or set, so the
 * message names the exact entry.
 */
#include "game/gallery/GalleryLayout.h"

#include "game/core/JsonFile.h"

#include <climits>

namespace game {

namespace {

using Json = nlohmann::json;

// A bad entry; the message already says where.
struct LayoutFault {
    std::string message;
};

// The reference points into object, so the parsed root must outlive it. A field holding null
// passes here and is refused by the caller's type check.
const Json& Field(const Json& object, const char* name, const std::string& where) {
    const auto found = object.find(name);
    if (found == object.end()) {
        throw LayoutFault{where + "field \"" + name + "\" is missing"};
    }
    return *found;
}

std::string ReadText(const Json& object, const char* name, const std::string& where) {
    const Json& value = Field(object, name, where);
    if (!value.is_string() || value.get<std::string>().empty()) {
        throw LayoutFault{where + "field \"" + name + "\" must be a text"};
    }
    return value.get<std::string>();
}

int ReadCount(const Json& value, int minimum, const std::string& what) {
    // The type test comes first, since get on a text would throw the library's own error, not a
    // LayoutFault. Comparing in 64 bits refuses 3000000000 instead of narrowing it.
    if (!value.is_number_integer() || value.get<std::int64_t>() < minimum ||
        value.get<std::int64_t>() > INT_MAX) {
        throw LayoutFault{what + " must be a whole number of at least " + std::to_string(minimum)};
    }
    return value.get<int>();
}

const Json& List(const Json& root, const char* name, const std::string& where) {
    const Json& list = Field(root, name, where);
    if (!list.is_array()) {
        throw LayoutFault{where + "field \"" + name + "\" must be a list"};
    }
    return list;
}

GallerySection ReadSection(const Json& entry, const std::string& where) {
    if (!entry.is_object()) {
        throw LayoutFault{where + "must be an object"};
    }
    return {ReadText(entry, "title", where),
            ReadCount(Field(entry, "pictures", where), 1, where + "field \"pictures\"")};
}

PuzzleSetLayout ReadSet(const Json& entry, const std::filesystem::path& folder, const std::string& where) {
    if (!entry.is_object()) {
        throw LayoutFault{where + "must be an object"};
    }
    PuzzleSetLayout set;
    set.title = ReadText(entry, "title", where);
    // Only the text is checked; the picture file is not opened here.
    set.picture = folder / ReadText(entry, "picture", where);
    set.columns = ReadCount(Field(entry, "columns", where), 1, where + "field \"columns\"");
    const Json& parts = Field(entry, "parts", where);
    if (!parts.is_array() || parts.empty()) {
        throw LayoutFault{where + "field \"parts\" must be a list of at least one picture index"};
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Parts are indices, so 0 is allowed, while columns and pictures start at 1.
        set.parts.push_back(ReadCount(parts[i], 0, where + "part " + std::to_string(i)));
    }
    return set;
}

} // namespace

DataResult GalleryLayout::Load(const std::filesystem::path& file, GalleryLayout& layout) {
    Json root;
    if (DataResult read = JsonFile::Read(file, root); !read.ok) {
        return read;
    }
    const std::string where = file.string() + ": ";
    GalleryLayout read;
    try {
        // Tested before List, so that a file holding a list, say, is told so and not reported as
        // missing a field.
        if (!root.is_object()) {
            throw LayoutFault{where + "must hold an object with \"sections\" and \"puzzleSets\""};
        }
        const Json& sections = List(root, "sections", where);
        for (std::size_t i = 0; i < sections.size(); ++i) {
            read.sections.push_back(ReadSection(sections[i], where + "section " + std::to_string(i) + ": "));
        }
        const Json& sets = List(root, "puzzleSets", where);
        for (std::size_t i = 0; i < sets.size(); ++i) {
            read.puzzleSets.push_back(
                ReadSet(sets[i], file.parent_path(), where + "puzzle set " + std::to_string(i) + ": "));
        }
    } catch (const LayoutFault& fault) {
        return DataResult::Failure(fault.message);
    }
    // Reached only when every entry was accepted, which keeps the caller's layout untouched on a
    // failure.
    layout = std::move(read);
    return {};
}

std::optional<std::string> GalleryLayout::FindSectionFault(std::size_t galleryPictures) const {
    const std::string holds = "the gallery database holds " + std::to_string(galleryPictures);
    std::size_t shown = 0;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const std::size_t first = shown;
        // With 36 pictures in the sections before it, a section of 1000000 has first = 36 and
        // shown = 1000036, so the fault reads "36 to 1000035".
        shown += static_cast<std::size_t>(sections[i].pictures);
        if (shown > galleryPictures) {
            return "section " + std::to_string(i) + ": shows pictures " + std::to_string(first) + " to " +
                   std::to_string(shown - 1) + ", " + holds;
        }
    }
    // The loop has ruled out too many, so only a shortfall is left to find.
    if (shown < galleryPictures) {
        return "the sections show " + std::to_string(shown) + " pictures, " + holds;
    }
    return std::nullopt;
}

} // namespace game
