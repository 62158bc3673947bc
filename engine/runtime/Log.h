#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string message;
};

// The engine log. Lines go to stderr; while a LogCapture is alive they are also collected so that tests
// can assert on exact messages. Safe to call from any thread.
class Log {
public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Silences stderr output (captured lines are still collected); tests use it to keep their output
    // readable.
    static void SetEcho(bool echo);

private:
    friend class LogCapture;
    static std::mutex& Mutex();
};

// Collects every line written while it lives. Only one capture may be alive at a time.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    std::vector<std::string> Messages() const;
    bool Contains(std::string_view message) const;
    int Count(std::string_view message) const;
    void Clear();

private:
    friend class Log;
    std::vector<LogLine> lines;
};

} // namespace engine
