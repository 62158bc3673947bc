#pragma once

namespace engine {

// Size of the drawable area in pixels. The backend sets it; headless runs keep the portrait default.
class Screen {
public:
    static int width() { return screenWidth; }
    static int height() { return screenHeight; }
    static void SetSize(int width, int height) {
        screenWidth = width > 0 ? width : 1;
        screenHeight = height > 0 ? height : 1;
    }

private:
    static inline int screenWidth = 1080;
    static inline int screenHeight = 1920;
};

} // namespace engine
