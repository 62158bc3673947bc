#pragma once

#include "engine/platform/AnalyticsClient.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace testing_support {

struct RecordedEvent {
    std::string name;
    std::optional<float> value;
    bool operator==(const RecordedEvent&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const RecordedEvent& event) {
        out << event.name;
        if (event.value) {
            out << " = " << *event.value;
        }
        return out;
    }
};

// An analytics client that keeps every design event in order, for tests to compare.
class RecordingAnalytics : public engine::AnalyticsClient {
public:
    void Initialize() override { ++initializeCount; }
    void DesignEvent(const std::string& name) override { events.push_back({name, std::nullopt}); }
    void DesignEvent(const std::string& name, float value) override { events.push_back({name, value}); }

    std::vector<RecordedEvent> events;
    int initializeCount = 0;
};

// Installs a fresh RecordingAnalytics for its lifetime, then brings back the default client. The engine
// does not reset the client, so each test that looks at events holds one of these.
class AnalyticsRecording {
public:
    AnalyticsRecording();
    ~AnalyticsRecording();
    AnalyticsRecording(const AnalyticsRecording&) = delete;
    AnalyticsRecording& operator=(const AnalyticsRecording&) = delete;

    RecordingAnalytics& client() { return *recorder; }
    const std::vector<RecordedEvent>& events() const { return recorder->events; }

private:
    RecordingAnalytics* recorder;
};

} // namespace testing_support
