#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <utility>

namespace engine {

using ListenerId = std::uint64_t;

// A synchronous event. Listeners are called in the order they were added. Code adds and removes its own
// listeners; listeners bound by the scene (persistent ones) stay through RemoveAllListeners. A listener may
// add or remove listeners while the event runs: those added are first called at the next Invoke, those
// removed are not called again.
template <class... Args> class Event {
public:
    using Callback = std::function<void(Args...)>;

    ListenerId AddListener(Callback callback) { return Add(std::move(callback), false); }
    ListenerId AddPersistentListener(Callback callback) { return Add(std::move(callback), true); }

    void RemoveListener(ListenerId id) {
        for (Listener& listener : listeners) {
            if (listener.id == id) {
                listener.removed = true;
            }
        }
        Compact();
    }

    // Removes every listener added by code; the scene's bindings remain.
    void RemoveAllListeners() {
        for (Listener& listener : listeners) {
            if (!listener.persistent) {
                listener.removed = true;
            }
        }
        Compact();
    }

    void Invoke(Args... args) {
        ++depth;
        // Elements of a deque stay in place when others are appended, so a listener may add listeners.
        std::size_t count = listeners.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (!listeners[i].removed) {
                listeners[i].callback(args...);
            }
        }
        --depth;
        Compact();
    }

    int listenerCount() const {
        int count = 0;
        for (const Listener& listener : listeners) {
            count += listener.removed ? 0 : 1;
        }
        return count;
    }

private:
    struct Listener {
        Callback callback;
        ListenerId id;
        bool persistent;
        bool removed;
    };

    ListenerId Add(Callback callback, bool persistent) {
        listeners.push_back({std::move(callback), ++lastId, persistent, false});
        return lastId;
    }

    void Compact() {
        if (depth == 0) {
            std::erase_if(listeners, [](const Listener& listener) { return listener.removed; });
        }
    }

    std::deque<Listener> listeners;
    ListenerId lastId = 0;
    int depth = 0;
};

} // namespace engine
