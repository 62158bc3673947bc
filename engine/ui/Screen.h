#pragma once

namespace engine {

// Size of the drawable area in pixels. The backend sets it; headless runs keep the portrait default.
class Screen {
public:
    static constexpr int defaultWidth = 1080;
    static constexpr int defaultHeight = 1920;

    static int width() { return screenWidth; }
    static int height() { return screenHeight; }
    static void SetSize(int width, int height) {
        screenWidth = width > 0 ? width : 1;
        screenHeight = height > 0 ? height : 1;
    }

private:
    static inline int screenWidth = defaultWidth;
    static inline int screenHeight = defaultHeight;
};

} // namespace engine
