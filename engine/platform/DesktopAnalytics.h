#pragma once

#include "engine/platform/AnalyticsClient.h"

#include <filesystem>
#include <fstream>
#include <optional>

namespace engine {

// The desktop stand-in for the analytics service. Every event becomes one Info line in the log, for example
//     Analytics: design event StartPuzzleNum3
//     Analytics: design event PuzzlesInSession = 3
// With an event file, each event is also appended to it as one JSON object per line:
//     {"event":"PuzzlesInSession","value":3,"time":"2024-05-01T12:00:00.000Z"}
// ("value" only when the event has one; a value that is not a finite number is written as null). A file
// that cannot be opened is reported once with its path, and the events then go to the log only.
class DesktopAnalytics : public AnalyticsClient {
public:
    DesktopAnalytics() = default;
    explicit DesktopAnalytics(std::filesystem::path eventFile);

    void Initialize() override;
    void DesignEvent(const std::string& name) override;
    void DesignEvent(const std::string& name, float value) override;

private:
    void Record(const std::string& name, std::optional<float> value);
    void AppendToFile(const std::string& name, std::optional<float> value);

    std::filesystem::path eventFilePath;
    std::ofstream eventFile;
    bool fileFailed = false;
};

} // namespace engine
