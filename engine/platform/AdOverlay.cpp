/*
 * Keeps at most one full-screen ad and one banner in a single mutex-guarded state, which the show
 * and end calls change and the drawing and input calls read. Each show takes a fresh id, and an
 * end call works only while that id is still on the screen. Press and Back copy a handler out
 * under the lock and run it after the unlock. A show that is replaced or ended is swapped into a
 * local, so its handlers are destroyed outside the lock as well.
 */
#include "engine/platform/AdOverlay.h"

#include "engine/core/StaticReset.h"
#include "engine/runtime/FrameDemand.h"

#include <algorithm>
#include <mutex>

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

// A smart banner is 50 units tall on a phone 360 units wide, and never takes more than a tenth of the
// screen.
constexpr float BannerHeightPerWidth = 50.0f / 360.0f;
constexpr float BannerMaxHeightShare = 0.1f;
constexpr float CloseButtonShare = 0.12f;
constexpr float CloseButtonMargin = 0.35f;

// The left and top edges count as inside, the right and bottom edges do not, so rectangles that
// share an edge never both contain a point.
bool Contains(const PixelRect& rect, Vector2 point) {
    return point.x >= rect.left && point.x < rect.right() && point.y >= rect.top && point.y < rect.bottom();
}

} // namespace

// The handlers hold what the network needs to finish a show; a handler taken off the screen is destroyed
// after the mutex is released, so what it holds may use the overlay as it goes.
struct AdOverlay::State {
    struct ShownFullScreen {
        std::uint64_t id;
        AdFormat format;
        std::string adUnitId;
        Clock::duration length;
        Clock::time_point ends;
        std::function<void()> close;
        std::function<void()> tap;
    };
    struct ShownBanner {
        std::uint64_t id;
        std::string adUnitId;
        std::function<void()> tap;
    };

    std::mutex mutex;
    std::optional<ShownFullScreen> fullScreen;
    std::optional<ShownBanner> banner;
    // Full-screen ads and banners draw their ids from this one counter. The first id is 1, so 0
    // matches no show.
    std::uint64_t lastId = 0;
};

AdOverlay::State& AdOverlay::Shared() {
    static State state;
    return state;
}

namespace {

// An ad the run left on the screen goes with it, whichever network put it there.
const StaticReset reset(StaticReset::Stage::State, [] { AdOverlay::Clear(); });

} // namespace

AdOverlay::View AdOverlay::Current() {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    View view;
    if (state.banner) {
        view.banner = Banner{state.banner->adUnitId};
    }
    if (const auto& shown = state.fullScreen) {
        // Once the length has passed this stays at zero; the ad itself remains until it is ended,
        // replaced or cleared.
        const Clock::duration left = std::max(Clock::duration::zero(), shown->ends - Clock::now());
        view.fullScreen =
            FullScreen{shown->format, shown->adUnitId, shown->length, std::min(left, shown->length)};
    }
    return view;
}

AdOverlay::Layout AdOverlay::LayoutFor(float screenWidth, float screenHeight) {
    // On a 360 by 640 screen the width gives 50 and the height cap 64, so the banner is 50 tall;
    // on 640 by 360 the cap of 36 wins over about 89.
    const float bannerHeight =
        std::min(screenWidth * BannerHeightPerWidth, screenHeight * BannerMaxHeightShare);
    // The shorter side sets the size, so turning the screen keeps the button the same: 360 gives a
    // side of 43.2 and a margin of 15.12.
    const float side = std::min(screenWidth, screenHeight) * CloseButtonShare;
    const float margin = side * CloseButtonMargin;
    return {{0, screenHeight - bannerHeight, screenWidth, bannerHeight},
            {screenWidth - margin - side, margin, side, side}};
}

bool AdOverlay::Press(Vector2 point, float screenWidth, float screenHeight) {
    const Layout layout = LayoutFor(screenWidth, screenHeight);
    // A copy, because another thread may end the show and destroy its handler between the unlock
    // and the call. Calling it under the lock would deadlock a handler that uses the overlay.
    std::function<void()> handler;
    {
        State& state = Shared();
        std::lock_guard lock(state.mutex);
        // Tested before the banner, so a full-screen ad also takes the presses that fall on a
        // banner.
        if (state.fullScreen) {
            handler = Contains(layout.closeButton, point) ? state.fullScreen->close : state.fullScreen->tap;
        } else if (state.banner && Contains(layout.banner, point)) {
            handler = state.banner->tap;
        } else {
            return false;
        }
    }
    if (handler) {
        handler();
    }
    return true;
}

bool AdOverlay::Back() {
    std::function<void()> close;
    {
        State& state = Shared();
        std::lock_guard lock(state.mutex);
        if (!state.fullScreen) {
            return false;
        }
        close = state.fullScreen->close;
    }
    if (close) {
        close();
    }
    return true;
}

std::uint64_t AdOverlay::ShowFullScreen(AdFormat format, std::string adUnitId, Clock::duration length,
                                        std::function<void()> close, std::function<void()> tap) {
    State& state = Shared();
    std::optional<State::ShownFullScreen> replaced;
    std::uint64_t id = 0;
    {
        std::lock_guard lock(state.mutex);
        id = ++state.lastId;
        replaced = State::ShownFullScreen{
            id, format, std::move(adUnitId), length, Clock::now() + length, std::move(close), std::move(tap)};
        replaced.swap(state.fullScreen);
    }
    FrameDemand::Wake();
    return id;
}

void AdOverlay::EndFullScreen(std::uint64_t id) {
    State& state = Shared();
    std::optional<State::ShownFullScreen> ended;
    {
        std::lock_guard lock(state.mutex);
        // If show 1 was replaced by show 2, a late end of 1 finds id 2 here and leaves it showing.
        if (state.fullScreen && state.fullScreen->id == id) {
            ended.swap(state.fullScreen);
        }
    }
    FrameDemand::Wake();
}

std::uint64_t AdOverlay::ShowBanner(std::string adUnitId, std::function<void()> tap) {
    State& state = Shared();
    std::optional<State::ShownBanner> replaced;
    std::uint64_t id = 0;
    {
        std::lock_guard lock(state.mutex);
        id = ++state.lastId;
        replaced = State::ShownBanner{id, std::move(adUnitId), std::move(tap)};
        replaced.swap(state.banner);
    }
    FrameDemand::Wake();
    return id;
}

void AdOverlay::RemoveBanner(std::uint64_t id) {
    State& state = Shared();
    std::optional<State::ShownBanner> removed;
    {
        std::lock_guard lock(state.mutex);
        if (state.banner && state.banner->id == id) {
            removed.swap(state.banner);
        }
    }
    FrameDemand::Wake();
}

void AdOverlay::Clear() {
    State& state = Shared();
    // Both locals come before the lock because locals are destroyed in reverse order: the mutex is
    // released first, then the handlers go.
    std::optional<State::ShownFullScreen> ended;
    std::optional<State::ShownBanner> removed;
    std::lock_guard lock(state.mutex);
    ended.swap(state.fullScreen);
    removed.swap(state.banner);
}

} // namespace engine
