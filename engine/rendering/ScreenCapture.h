#pragma once

#include <filesystem>
#include <vector>

namespace engine {

// Captures of the screen to PNG files. A request made during a frame is written by the backend at the end
// of that frame, after the end-of-frame routines, from the frame as drawn; one made between frames goes
// with the next frame. A headless run has no screen: its requests stay pending and are never written.
class ScreenCapture {
public:
    struct Request {
        std::filesystem::path path;
        int superSize = 1;
    };

    // A relative file name is placed in Application::persistentDataPath(). superSize multiplies the
    // resolution; a value below 1 is logged as an error and the capture is made at 1.
    static void CaptureScreenshot(const std::filesystem::path& fileName, int superSize = 1);

    static const std::vector<Request>& pending();
    // Moves the pending requests of this run into requests (emptied first); requests left from an earlier
    // engine run are dropped.
    static void TakePending(std::vector<Request>& requests);

private:
    static void DropEarlierRuns();

    static inline std::vector<Request> queue;
    static inline int queueRun = 0;
};

} // namespace engine
