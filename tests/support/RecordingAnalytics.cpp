/*
 * Keeps a raw pointer to the recorder while engine::Analytics owns it, so installing another
 * client during the recording's lifetime invalidates that pointer.
 */
#include "tests/support/RecordingAnalytics.h"

#include "engine/platform/Analytics.h"

#include <memory>

namespace testing_support {

AnalyticsRecording::AnalyticsRecording() {
    auto installed = std::make_unique<RecordingAnalytics>();
    recorder = installed.get();
    engine::Analytics::SetClient(std::move(installed));
}

AnalyticsRecording::~AnalyticsRecording() {
    engine::Analytics::SetClient(nullptr);
}

} // namespace testing_support
