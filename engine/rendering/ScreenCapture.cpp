/*
 * Queues screenshot requests until TakePending hands them over, and Finish records the outcome of
 * each. A request and the CaptureResult returned to the caller share one state, which is how the
 * outcome reaches the caller.
 */
#include "engine/rendering/ScreenCapture.h"

#include "engine/core/StaticReset.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Log.h"

#include <string>

namespace engine {

namespace {

std::vector<ScreenCapture::Request> queue;

// The run's requests are dropped unwritten: their results stay pending for whoever holds them.
const StaticReset reset(StaticReset::Stage::State, [] { queue.clear(); });

} // namespace

CaptureResult ScreenCapture::CaptureScreenshot(const std::filesystem::path& fileName, int superSize,
                                               AdOverlayInCapture adOverlay) {
    if (superSize < 1) {
        Log::Error("Screen capture " + fileName.string() + ": resolution multiplier " +
                   std::to_string(superSize) + " is below 1; capturing at 1");
        superSize = 1;
    }
    const std::filesystem::path path =
        fileName.is_absolute() ? fileName : Application::persistentDataPath() / fileName;
    CaptureResult result(std::make_shared<CaptureResult::State>());
    result.state->path = path;
    queue.push_back({path, superSize, adOverlay, result});
    return result;
}

// The request can be const because only the state behind its shared pointer changes. An empty
// error makes written() true.
void ScreenCapture::Finish(const Request& request, std::string error) {
    request.result.state->error = std::move(error);
    request.result.state->done = true;
}

const std::vector<ScreenCapture::Request>& ScreenCapture::pending() {
    return queue;
}

void ScreenCapture::TakePending(std::vector<Request>& requests) {
    // Emptied before the swap, or the caller's old requests would enter the queue. The queue takes
    // over the caller's cleared vector.
    requests.clear();
    requests.swap(queue);
}

} // namespace engine
