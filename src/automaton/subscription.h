// Subscription: the token that identifies one handler added to an automaton event.
#pragma once

#include <cstdint>

namespace Corvane::FSA {

/// An empty (default) subscription is never handed out by an event; tokens are unique for the process.
class Subscription {
public:
    Subscription() = default;

    static Subscription Next();

    explicit operator bool() const { return _id != 0; }
    bool operator==(const Subscription&) const = default;

private:
    explicit Subscription(std::uint64_t id) : _id(id) {}

    std::uint64_t _id = 0;
};

} // namespace Corvane::FSA
