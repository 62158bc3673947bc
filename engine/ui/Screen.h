#pragma once

namespace engine {

class StaticReset;

// Size of the drawable area in pixels. The backend sets it; headless runs keep the portrait default.
class Screen {
public:
    static constexpr int defaultWidth = 1080;
    static constexpr int defaultHeight = 1920;

    static int width() { return screenWidth; }
    static int height() { return screenHeight; }
    // A side below 1 is taken as 1.
    static void SetSize(int width, int height);

private:
    // Read inline, as the interface does for every element; changed only in Screen.cpp, beside its reset.
    static inline int screenWidth = defaultWidth;
    static inline int screenHeight = defaultHeight;
    static const StaticReset reset;
};

} // namespace engine
