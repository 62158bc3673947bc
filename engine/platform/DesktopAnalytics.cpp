/*
 * Sends each design event to the log and, if a path was given, to a file of JSON lines. Both
 * DesignEvent overloads lead to Record, which logs first and then calls AppendToFile. The file is
 * opened at the first event and its descriptor is kept until destruction. The first failure to
 * open or write sets fileFailed, which ends file output for the rest of the object's life while
 * logging goes on.
 */
#include "engine/platform/DesktopAnalytics.h"

#include "engine/core/NoFollowFile.h"
#include "engine/core/NumberFormat.h"
#include "engine/runtime/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <string>

namespace engine {

namespace {

// A JSON string literal. Bytes from 0x80 up are copied as they are, so UTF-8 passes through.
std::string JsonString(const std::string& text) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string quoted = "\"";
    for (char c : text) {
        switch (c) {
        case '"':
            quoted += "\\\"";
            break;
        case '\\':
            quoted += "\\\\";
            break;
        case '\n':
            quoted += "\\n";
            break;
        case '\r':
            quoted += "\\r";
            break;
        case '\t':
            quoted += "\\t";
            break;
        default:
            // The cast matters where char is signed: bytes from 0x80 up would be negative, pass
            // the test and index hex out of range. Byte 0x1f gives the digits hex[1] and hex[15],
            // so it ends in 001f.
            if (const auto byte = static_cast<unsigned char>(c); byte < 0x20) {
                quoted += "\\u00";
                quoted += hex[byte >> 4];
                quoted += hex[byte & 0xF];
            } else {
                quoted += c;
            }
        }
    }
    return quoted + "\"";
}

// UTC with milliseconds, e.g. 2024-05-01T12:00:00.000Z.
std::string UtcTimestamp() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    // Taken from the same clock reading as the seconds, since two readings could straddle a
    // second. A count of 1714564800123 leaves 123.
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%S", &utc);
    char withMillis[40];
    // Padded to three digits, so 7 ms reads .007 and not .7.
    std::snprintf(withMillis, sizeof withMillis, "%s.%03dZ", buffer, static_cast<int>(millis));
    return withMillis;
}

} // namespace

DesktopAnalytics::DesktopAnalytics(std::filesystem::path eventFile) : eventFilePath(std::move(eventFile)) {}

DesktopAnalytics::~DesktopAnalytics() {
    // Still -1 if no event ever opened the file.
    if (eventFile >= 0) {
        ::close(eventFile);
    }
}

void DesktopAnalytics::Initialize() {
    if (eventFilePath.empty()) {
        Log::Info("Analytics: initialized");
    } else {
        Log::Info("Analytics: initialized, events also go to " + eventFilePath.string());
    }
}

// No value is distinct from a value of 0, which would be logged and written.
void DesktopAnalytics::DesignEvent(const std::string& name) {
    Record(name, std::nullopt);
}

void DesktopAnalytics::DesignEvent(const std::string& name, float value) {
    Record(name, value);
}

void DesktopAnalytics::Record(const std::string& name, std::optional<float> value) {
    Log::Info("Analytics: design event " + name + (value ? " = " + FormatNumber(*value) : std::string()));
    if (!eventFilePath.empty() && !fileFailed) {
        AppendToFile(name, value);
    }
}

void DesktopAnalytics::AppendToFile(const std::string& name, std::optional<float> value) {
    std::string line = "{\"event\":" + JsonString(name);
    if (value) {
        // JSON has no notation for NaN or infinity.
        line += ",\"value\":" + (std::isfinite(*value) ? FormatNumber(*value) : std::string("null"));
    }
    line += ",\"time\":\"" + UtcTimestamp() + "\"}\n";
    // Appending keeps the events of earlier runs.
    if (eventFile < 0) {
        eventFile = NoFollowFile::Open(eventFilePath, O_WRONLY | O_CREAT | O_APPEND);
    }
    // A failed open skips the write, so errno still describes the open.
    if (eventFile < 0 || !NoFollowFile::WriteAll(eventFile, line)) {
        // Built before logging, which could overwrite errno.
        const std::string reason = NoFollowFile::Reason(eventFilePath, errno);
        fileFailed = true;
        Log::Error("Analytics: cannot write the event file " + eventFilePath.string() + " (" + reason +
                   "); events go to the log only");
    }
}

} // namespace engine
