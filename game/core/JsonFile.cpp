#include "game/core/JsonFile.h"

#include "game/core/TextFile.h"

#include <string_view>

namespace game {

namespace {

using Json = nlohmann::json;

// Parses the text as far as its first fault to learn where that is: Json::parse reports some faults, a
// number too large for a double among them, without a position.
class FaultLocator : public Json::json_sax_t {
public:
    static std::size_t FaultByte(const std::string& text) {
        FaultLocator locator;
        Json::sax_parse(text, &locator);
        return locator.byte;
    }

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t position, const std::string&, const Json::exception&) override {
        byte = position;
        return false;
    }

private:
    // The parser's count: 1 for the first character, the text's size + 1 for its end.
    std::size_t byte = 0;
};

// "line L, column C", both from 1, of the parser's byte count. Columns count characters, as an editor shows
// them, so UTF-8 continuation bytes are skipped.
std::string LineAndColumn(std::string_view text, std::size_t byte) {
    const std::size_t end = std::min(std::max<std::size_t>(byte, 1) - 1, text.size());
    int line = 1;
    int column = 1;
    for (const char c : text.substr(0, end)) {
        if (c == '\n') {
            ++line;
            column = 1;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

} // namespace

DataResult JsonFile::Read(const std::filesystem::path& path, Json& root) {
    std::string text;
    if (DataResult read = TextFile::Read(path, text); !read.ok) {
        return read;
    }
    return Parse(text, path.string(), root);
}

DataResult JsonFile::Parse(const std::string& text, const std::string& where, Json& root) {
    try {
        root = Json::parse(text);
    } catch (const Json::exception& error) {
        return DataResult::Failure(where + ": is not valid JSON at " +
                                   LineAndColumn(text, FaultLocator::FaultByte(text)) + ": " + Detail(error));
    }
    return {};
}

std::string JsonFile::Detail(const Json::exception& error) {
    std::string_view detail = error.what();
    if (const std::size_t tagEnd = detail.find("] "); tagEnd != std::string_view::npos) {
        detail.remove_prefix(tagEnd + 2);
    }
    if (detail.starts_with("parse error")) {
        if (const std::size_t positionEnd = detail.find(": "); positionEnd != std::string_view::npos) {
            detail.remove_prefix(positionEnd + 2);
        }
    }
    return std::string(detail);
}

} // namespace game
