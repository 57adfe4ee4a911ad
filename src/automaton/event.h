// EventSource and Event: multicast handlers with a subscribe-only face for listeners and a raising face for owners.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "automaton/subscription.h"

namespace Corvane::FSA {

/// What a listener sees of an event: adding and removing handlers. Handlers run in the order they were added.
template <typename... Args>
class EventSource {
public:
    using Handler = std::function<void(Args...)>;

    EventSource(const EventSource&) = delete;
    EventSource& operator=(const EventSource&) = delete;

    /// An empty handler is ignored and gets an empty subscription. The same callable added twice runs twice.
    [[nodiscard]] Subscription Add(Handler handler) {
        if (!handler)
            return {};
        auto handlers = std::make_shared<std::vector<Entry>>(_handlers ? *_handlers : std::vector<Entry>{});
        Subscription subscription = Subscription::Next();
        handlers->push_back({subscription, std::move(handler)});
        _handlers = std::move(handlers);
        return subscription;
    }

    /// False when the subscription is not (or no longer) one of this event's.
    bool Remove(Subscription subscription) {
        if (!subscription || !_handlers)
            return false;
        auto found = std::find_if(_handlers->begin(), _handlers->end(),
                                  [&](const Entry& entry) { return entry.subscription == subscription; });
        if (found == _handlers->end())
            return false;
        auto handlers = std::make_shared<std::vector<Entry>>(*_handlers);
        handlers->erase(handlers->begin() + (found - _handlers->begin()));
        _handlers = handlers->empty() ? nullptr : std::move(handlers);
        return true;
    }

    std::size_t HandlerCount() const { return _handlers ? _handlers->size() : 0; }

protected:
    EventSource() = default;
    ~EventSource() = default;

    struct Entry {
        Subscription subscription;
        Handler handler;
    };

    // Copy-on-write: Add and Remove build a new list, so a raise keeps iterating the list it started with
    // (a handler added during a raise is not called by it, one removed during it still is) without copying it.
    std::shared_ptr<const std::vector<Entry>> _handlers;
};

/// The owner's face of an event; owners hand out the EventSource base to listeners.
template <typename... Args>
class Event final : public EventSource<Args...> {
public:
    Event() = default;

    /// Handlers may add, remove and raise re-entrantly; an exception from a handler stops the raise.
    void Raise(Args... args) const {
        auto snapshot = this->_handlers;
        if (!snapshot)
            return;
        for (const auto& entry : *snapshot)
            entry.handler(args...);
    }
};

} // namespace Corvane::FSA
