/*
 * Loads the table of texts from JSON and answers lookups from the table that woke last. Load only
 * fills a list the caller passes in; GetText reads the elements of the component that Awake made
 * current, so a loaded list has to be put there to be found.
 */
#include "game/settings/LocalizationBase.h"

#include "engine/objects/Object.h"
#include "engine/platform/DeviceLanguage.h"
#include "game/core/JsonFile.h"

namespace game {

namespace {

using Json = nlohmann::json;

// One for the whole program, since GetText is static and has no component of its own.
engine::Ref<LocalizationBase> current;

// Gives nothing both for an absent field and for one that is not a string, so Load reports the two
// alike; an empty string passes.
std::optional<std::string> ReadField(const Json& entry, const char* field) {
    const auto found = entry.find(field);
    if (found == entry.end() || !found->is_string()) {
        return std::nullopt;
    }
    return found->get<std::string>();
}

} // namespace

void LocalizationBase::Awake() {
    current = this;
}

std::optional<std::string> LocalizationBase::GetText(const std::string& key) {
    if (!current) {
        return std::nullopt;
    }
    for (const LocElement& element : current->elements) {
        if (element.key == key) {
            return engine::DeviceLanguage::Current() == engine::Language::Russian ? element.rusText
                                                                                  : element.engText;
        }
    }
    return std::nullopt;
}

DataResult LocalizationBase::Load(const std::filesystem::path& file, std::vector<LocElement>& elements) {
    Json root;
    if (DataResult read = JsonFile::Read(file, root); !read.ok) {
        return read;
    }
    const std::string where = file.string() + ": ";
    const auto texts = root.is_object() ? root.find("texts") : root.end();
    if (!root.is_object() || texts == root.end() || !texts->is_array()) {
        return DataResult::Failure(where + "must hold an object with a list \"texts\"");
    }
    std::vector<LocElement> read;
    for (std::size_t index = 0; index < texts->size(); ++index) {
        const Json& entry = (*texts)[index];
        const std::string at = where + "text " + std::to_string(index) + ": ";
        // Exactly three fields, together with the three reads below, means that an extra or
        // misspelt field is refused.
        if (!entry.is_object() || entry.size() != 3) {
            return DataResult::Failure(at + "must be an object with \"key\", \"rusText\" and \"engText\"");
        }
        const std::optional<std::string> key = ReadField(entry, "key");
        const std::optional<std::string> rusText = ReadField(entry, "rusText");
        const std::optional<std::string> engText = ReadField(entry, "engText");
        if (!key || !rusText || !engText) {
            return DataResult::Failure(at + "\"key\", \"rusText\" and \"engText\" must each be a string");
        }
        read.push_back({*key, *rusText, *engText});
    }
    // Reached only when every entry has passed; the new list replaces the old one and is not added
    // to it.
    elements = std::move(read);
    return {};
}

} // namespace game
