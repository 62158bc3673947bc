/*
 * Writes and reads back the lines a writer reports, and builds texts from which their version can
 * be recovered. Parse reverses Line, and VersionOfText reverses TextOf by building the text again,
 * so a change to either format must keep its pair in step.
 */
#include "tests/reliability/WriteLedger.h"

#include <charconv>
#include <sstream>

namespace reliability {

std::string WriteLedger::Line(const std::string& key, int version) {
    return key + " " + std::to_string(version) + "\n";
}

std::map<std::string, int> WriteLedger::Parse(const std::string& output) {
    std::map<std::string, int> versions;
    std::size_t start = 0;
    // Only text ended by a newline is read: "text1 123" cut to "text1 12" would otherwise pass for
    // version 12.
    for (std::size_t end = output.find('\n'); end != std::string::npos; end = output.find('\n', start)) {
        const std::string line = output.substr(start, end - start);
        start = end + 1;
        const std::size_t space = line.rfind(' ');
        int version = 0;
        if (space != std::string::npos &&
            std::from_chars(line.data() + space + 1, line.data() + line.size(), version).ec == std::errc()) {
            versions[line.substr(0, space)] = version;
        }
    }
    return versions;
}

bool WriteLedger::IsText(const std::string& key) {
    return key.starts_with("text");
}

// From a few bytes to about 20 KB, so some writes fit one page and others span several.
std::string WriteLedger::TextOf(const std::string& key, int version) {
    const std::string head = "v" + std::to_string(version) + ":";
    // For "text0" version 1 gives 7919 + 5 = 7924 letters, and version 3 gives 23762 % 20000 =
    // 3762.
    const std::size_t length =
        static_cast<std::size_t>(version * 7919 + static_cast<int>(key.size())) % 20000;
    std::string text = head;
    for (std::size_t i = 0; i < length; ++i) {
        text.push_back(static_cast<char>('a' + (i + static_cast<std::size_t>(version)) % 26));
    }
    return text;
}

std::optional<int> WriteLedger::VersionOfText(const std::string& key, const std::string& text) {
    if (!text.starts_with("v")) {
        return std::nullopt;
    }
    int version = 0;
    const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), version);
    // The number after the "v" is only a candidate; comparing the whole text rejects a shortened
    // or mixed value whose head is intact.
    if (error != std::errc() || TextOf(key, version) != text) {
        return std::nullopt;
    }
    return version;
}

} // namespace reliability
