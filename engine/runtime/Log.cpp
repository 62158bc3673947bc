/*
 * Writes each message to stderr while the echo is on and to the active LogCapture if there is one.
 * One mutex guards the echo flag, the capture pointer and the captured lines, so logging and
 * reading a capture may happen on different threads.
 */
#include "engine/runtime/Log.h"

#include "engine/core/StaticReset.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {
// A capture is its maker's, who ends it, and may span runs; only the echo goes back.
LogCapture* activeCapture = nullptr;
bool echo = true;

const StaticReset reset(StaticReset::Stage::State, [] { Log::SetEcho(true); });

const char* LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "";
}
} // namespace

// A function-local static is made on first use, so the mutex is ready even for code that logs
// during static initialisation.
std::mutex& Log::Mutex() {
    static std::mutex mutex;
    return mutex;
}

void Log::Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Log::Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Log::Write(LogLevel level, std::string_view message) {
    std::lock_guard lock(Mutex());
    if (echo) {
        // A string_view need not end in a null character, so the length is passed along.
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()),
                     message.data());
    }
    // Independent of the echo: a silenced log is still captured.
    if (activeCapture) {
        activeCapture->lines.push_back({level, std::string(message)});
    }
}

void Log::SetEcho(bool value) {
    std::lock_guard lock(Mutex());
    echo = value;
}

LogCapture::LogCapture() {
    std::lock_guard lock(Log::Mutex());
    // The newest capture takes over from an earlier one.
    activeCapture = this;
}

LogCapture::~LogCapture() {
    std::lock_guard lock(Log::Mutex());
    // Ending an older capture must not cut off a newer one that has replaced it.
    if (activeCapture == this) {
        activeCapture = nullptr;
    }
}

std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(Log::Mutex());
    // Returns a copy, which stays unchanged while other threads go on logging.
    return lines;
}

std::vector<std::string> LogCapture::Messages() const {
    std::lock_guard lock(Log::Mutex());
    std::vector<std::string> messages;
    for (const LogLine& line : lines) {
        messages.push_back(line.message);
    }
    return messages;
}

bool LogCapture::Contains(std::string_view message) const {
    // Takes no lock itself, since Count locks the same non-recursive mutex.
    return Count(message) > 0;
}

int LogCapture::Count(std::string_view message) const {
    std::lock_guard lock(Log::Mutex());
    // Compares whole messages, so "load" does not count "load failed".
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const LogLine& line) { return line.message == message; }));
}

void LogCapture::Clear() {
    std::lock_guard lock(Log::Mutex());
    lines.clear();
}

} // namespace engine
