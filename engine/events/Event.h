#pragma once

#include "engine/objects/Object.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <utility>

namespace engine {

using ListenerId = std::uint64_t;

// A synchronous event. Listeners are called in the order they were added. A listener may add or remove
// listeners while the event runs: those added are first called at the next Invoke, those removed are not
// called again.
//
// A component always adds its listeners bound to itself, AddListener(*this, ...): once the owner is
// destroyed its listeners are skipped and dropped, so no callable outlives what it calls. Code that is not a
// component and outlives the event (a test, the app's wiring) may add unbound ones. Listeners bound by the
// scene (persistent ones, the editor's bindings) stay through RemoveAllListeners.
template <class... Args> class Event {
public:
    using Callback = std::function<void(Args...)>;

    ListenerId AddListener(const Object& owner, Callback callback) {
        return Add(std::move(callback), &owner, false);
    }
    ListenerId AddListener(Callback callback) { return Add(std::move(callback), nullptr, false); }
    ListenerId AddPersistentListener(const Object& owner, Callback callback) {
        return Add(std::move(callback), &owner, true);
    }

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
            Listener& listener = listeners[i];
            if (listener.bound && !listener.owner) {
                listener.removed = true;
            }
            if (!listener.removed) {
                listener.callback(args...);
            }
        }
        --depth;
        Compact();
    }

    // Listeners that would be called now: not removed, and bound ones only while their owner lives.
    int listenerCount() const {
        int count = 0;
        for (const Listener& listener : listeners) {
            count += listener.removed || (listener.bound && !listener.owner) ? 0 : 1;
        }
        return count;
    }

private:
    struct Listener {
        Callback callback;
        ListenerId id;
        Ref<const Object> owner;
        bool bound;
        bool persistent;
        bool removed;
    };

    ListenerId Add(Callback callback, const Object* owner, bool persistent) {
        listeners.push_back({std::move(callback), ++lastId, owner, owner != nullptr, persistent, false});
        return lastId;
    }

    void Compact() {
        if (depth == 0) {
            std::erase_if(listeners, [](const Listener& listener) {
                return listener.removed || (listener.bound && !listener.owner);
            });
        }
    }

    std::deque<Listener> listeners;
    ListenerId lastId = 0;
    int depth = 0;
};

} // namespace engine
