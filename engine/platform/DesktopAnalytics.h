#pragma once

#include "engine/platform/AnalyticsClient.h"

#include <filesystem>
#include <optional>

namespace engine {

// The desktop stand-in for the analytics service. Every event becomes one Info line in the log, for example
//     Analytics: design event StartPuzzleNum3
//     Analytics: design event PuzzlesInSession = 3
// With an event file, each event is also appended to it as one JSON object per line:
//     {"event":"PuzzlesInSession","value":3,"time":"2024-05-01T12:00:00.000Z"}
// ("value" only when the event has one; a value that is not a finite number is written as null). A file
// that cannot be opened or written, a symbolic link in its place among them (never followed), is reported
// once with its path and the reason, and the events then go to the log only.
class DesktopAnalytics : public AnalyticsClient {
public:
    DesktopAnalytics() = default;
    explicit DesktopAnalytics(std::filesystem::path eventFile);
    ~DesktopAnalytics() override;
    DesktopAnalytics(const DesktopAnalytics&) = delete;
    DesktopAnalytics& operator=(const DesktopAnalytics&) = delete;

    void Initialize() override;
    void DesignEvent(const std::string& name) override;
    void DesignEvent(const std::string& name, float value) override;

private:
    void Record(const std::string& name, std::optional<float> value);
    void AppendToFile(const std::string& name, std::optional<float> value);

    std::filesystem::path eventFilePath;
    // Open for appending once the first event comes.
    int eventFile = -1;
    bool fileFailed = false;
};

} // namespace engine
