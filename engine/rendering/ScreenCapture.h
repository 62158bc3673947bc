#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// What became of one capture request: pending until the backend has written the file or failed to. Copies
// share it, and it is kept only by those who hold it.
class CaptureResult {
public:
    const std::filesystem::path& path() const { return state->path; }
    bool pending() const { return !state->done; }
    bool written() const { return state->done && state->error.empty(); }
    // Why the file was not written; empty while pending and once written.
    const std::string& error() const { return state->error; }

private:
    friend class ScreenCapture;
    struct State {
        std::filesystem::path path;
        bool done = false;
        std::string error;
    };
    explicit CaptureResult(std::shared_ptr<State> state) : state(std::move(state)) {}

    std::shared_ptr<State> state;
};

// Whether a capture draws the simulated ad network's views over the frame. A real network draws its views
// outside the game's frame, so what the game captures for itself leaves them out; a capture of what the
// player sees keeps them.
enum class AdOverlayInCapture { Drawn, Omitted };

// Captures of the screen to PNG files. A request made during a frame is written by the backend at the end
// of that frame, after the end-of-frame routines, from the frame as drawn; one made between frames goes
// with the next frame. A headless run has no screen: its requests stay pending and are never written.
class ScreenCapture {
public:
    struct Request {
        std::filesystem::path path;
        int superSize = 1;
        AdOverlayInCapture adOverlay = AdOverlayInCapture::Drawn;
        CaptureResult result;
    };

    // A relative file name is placed in Application::persistentDataPath(). superSize multiplies the
    // resolution; a value below 1 is logged as an error and the capture is made at 1.
    static CaptureResult CaptureScreenshot(const std::filesystem::path& fileName, int superSize = 1,
                                           AdOverlayInCapture adOverlay = AdOverlayInCapture::Drawn);
    // The backend's answer to a request: written when the error is empty.
    static void Finish(const Request& request, std::string error);

    static const std::vector<Request>& pending();
    // Moves the pending requests of this run into requests (emptied first); requests left from an earlier
    // engine run are dropped.
    static void TakePending(std::vector<Request>& requests);
};

} // namespace engine
