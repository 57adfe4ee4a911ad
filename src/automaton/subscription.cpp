// Subscription: hands out process-wide unique tokens.
#include "automaton/subscription.h"

#include <atomic>

namespace Corvane::FSA {

Subscription Subscription::Next() {
    static std::atomic<std::uint64_t> last{0};
    return Subscription(++last);
}

} // namespace Corvane::FSA
