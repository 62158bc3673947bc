#pragma once

namespace engine {

// Size of the drawable area in pixels. The backend sets it; headless runs keep the portrait default.
class Screen {
public:
    static constexpr int defaultWidth = 1080;
    static constexpr int defaultHeight = 1920;

    static int width();
    static int height();
    // A side below 1 is taken as 1.
    static void SetSize(int width, int height);
};

} // namespace engine
