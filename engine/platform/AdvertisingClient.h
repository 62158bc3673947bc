#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

// What the advertising service reports about one ad object. The service may call these on a thread of its
// own; the owner hands them to the main thread if it needs to. An empty function is skipped.
struct AdListener {
    std::function<void()> loaded;
    std::function<void(const std::string& message)> failedToLoad;
    std::function<void()> opening;
    std::function<void()> closed;
};

// A full-screen ad for one ad unit. Request loads an ad into it; once shown it no longer reports loaded, so
// the owner requests a fresh one. Called on the main thread.
class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;

    // Replaces the listener; a callback already on its way may still reach the old one.
    virtual void SetListener(AdListener listener) = 0;
    virtual void Request() = 0;
    virtual bool IsLoaded() const = 0;
    // Shows the loaded ad; with nothing loaded it does nothing.
    virtual void Show() = 0;
};

// The advertising service as the game sees it. Ad objects stay safe to use after the client that made them
// is gone; their requests then never complete.
class AdvertisingClient {
public:
    virtual ~AdvertisingClient() = default;

    virtual std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) = 0;
};

} // namespace engine
