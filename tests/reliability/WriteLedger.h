#pragma once

#include <map>
#include <optional>
#include <string>

namespace reliability {

// What a writer killed in the middle of its work told the test before it died, and the rule its values
// follow, shared by the writer (tests/reliability/WriterMain.cpp) and the test that kills it.
//
// Every value a writer sets is a version of its key, counting up from 1: an integer key holds the version
// itself; a key named "text..." holds TextOf(key, version), a string long enough to span several pages of
// the store. Right after a Set returns, the writer reports "KEY VERSION\n" on its stdout.
class WriteLedger {
public:
    static std::string Line(const std::string& key, int version);
    // The last version reported for each key; a line cut short by the kill counts for nothing.
    static std::map<std::string, int> Parse(const std::string& output);

    static bool IsText(const std::string& key);
    static std::string TextOf(const std::string& key, int version);
    // The version a stored text is, or none when it is not exactly TextOf(key, version) for any version.
    static std::optional<int> VersionOfText(const std::string& key, const std::string& text);
};

} // namespace reliability
