/*
 * Lets the desktop bridge carry out each Java call, then passes on the intent if that call started
 * one. HandToBrowser reads the streamed file whole into memory and gives the page's script its
 * bytes, name, type and text. Failures there are only logged, so Call returns the base class's
 * result either way.
 */
#include "web/WebAndroidBridge.h"

#include "engine/runtime/Log.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

// web/share.js: the browser's share sheet for the file, or its download.
extern "C" void pixel_cloud_share_file(const char* name, const char* type, const char* text,
                                       const std::uint8_t* bytes, int size);

namespace web {

namespace {

constexpr const char* IntentClass = "android.content.Intent";
constexpr std::string_view FileScheme = "file://";

} // namespace

engine::JavaObject WebAndroidBridge::Call(engine::JavaObject object, const std::string& method,
                                          const std::vector<engine::JavaValue>& arguments) {
    // Taken before the base call, so a later call that starts nothing does not share the previous
    // intent again.
    const int startedBefore = startedIntentCount();
    const engine::JavaObject result = DesktopAndroidBridge::Call(object, method, arguments);
    if (startedIntentCount() > startedBefore) {
        HandToBrowser(*lastStartedIntent());
    }
    return result;
}

void WebAndroidBridge::HandToBrowser(const engine::SentIntent& intent) {
    const auto extra = [&](const char* name) {
        // Extras are keyed by the constant's value, not its name; a missing one reads as empty,
        // which for the stream fails the check below.
        const auto found = intent.extras.find(GetStaticString(IntentClass, name));
        return found == intent.extras.end() ? std::string() : found->second;
    };
    const std::string stream = extra("EXTRA_STREAM");
    if (!stream.starts_with(FileScheme)) {
        engine::Log::Error("Share (browser): the intent's stream \"" + stream +
                           "\" is not a file:// address; nothing is shared");
        return;
    }
    const std::filesystem::path path = stream.substr(FileScheme.size());
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::Log::Error("Share (browser): cannot read " + path.string() + "; nothing is shared");
        return;
    }
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // These pointers die with this statement, so the script must copy whatever it keeps.
    pixel_cloud_share_file(path.filename().c_str(), intent.type.c_str(), extra("EXTRA_TEXT").c_str(),
                           reinterpret_cast<const std::uint8_t*>(bytes.data()),
                           static_cast<int>(bytes.size()));
}

} // namespace web
