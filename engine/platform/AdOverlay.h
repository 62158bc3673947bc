#pragma once

#include "engine/math/Vector2.h"
#include "engine/platform/AdvertisingClient.h"
#include "engine/ui/PixelRect.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine {

// What the simulated ad network (DesktopAdvertising) puts over the game: a banner strip along the bottom and
// a full-screen ad with a close button. The network sets it from its own thread; the desktop backend draws
// it over every frame and hands it the presses and the back key before the game sees them. A press lands
// on the close button, on the ad itself or on the banner, and runs the network's handler for it on the
// main thread; the handlers only post to the network's thread. Safe to call from any thread; a change by
// the network wakes a loop asleep on a still screen.
class AdOverlay {
public:
    struct Banner {
        std::string adUnitId;
    };
    struct FullScreen {
        AdFormat format = AdFormat::Interstitial;
        std::string adUnitId;
        std::chrono::steady_clock::duration length{};
        // Time left to play, from length down to 0.
        std::chrono::steady_clock::duration left{};
    };
    struct View {
        std::optional<Banner> banner;
        std::optional<FullScreen> fullScreen;
    };
    // Where the parts are on a screen, in drawing pixels from its top-left corner.
    struct Layout {
        PixelRect banner;
        PixelRect closeButton;
    };

    static View Current();
    static Layout LayoutFor(float screenWidth, float screenHeight);

    // A press at the point, in drawing pixels from the top-left corner of a screen of the given size. True
    // when the overlay took it: every press while a full-screen ad shows, and a press on the banner.
    static bool Press(Vector2 point, float screenWidth, float screenHeight);
    // The back key closes a full-screen ad; true when one was showing.
    static bool Back();

    // The network's side. Each show returns the id that ends it; ending a show that a later one replaced
    // changes nothing.
    static std::uint64_t ShowFullScreen(AdFormat format, std::string adUnitId,
                                        std::chrono::steady_clock::duration length,
                                        std::function<void()> close, std::function<void()> tap);
    static void EndFullScreen(std::uint64_t id);
    static std::uint64_t ShowBanner(std::string adUnitId, std::function<void()> tap);
    static void RemoveBanner(std::uint64_t id);
    // Takes everything off the screen; the network does so when it shuts down.
    static void Clear();

private:
    struct State;
    static State& Shared();
};

} // namespace engine
