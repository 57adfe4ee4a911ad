// Runs one script callback as a unit of its own: whatever it throws is logged once, counted, and stops there.
#pragma once

#include <cstddef>
#include <exception>
#include <string_view>
#include <utility>

namespace Engine {

class Object;

/// Every callback of every component goes through here (lifecycle calls, updates, trigger messages, delayed
/// calls, routine steps, event handlers), so one failing component never takes the frame down with it.
class CallbackGuard {
public:
    /// Calls `call`; false when it threw (the error is logged naming `target` and `callback`).
    template <class F>
    static bool Run(const Object* target, std::string_view callback, F&& call) noexcept {
        try {
            std::forward<F>(call)();
            return true;
        } catch (...) {
            Report(target, callback, std::current_exception());
            return false;
        }
    }

    /// Logs "Unhandled exception in {callback} of {target}: {what}" as an error, with `target` as context.
    static void Report(const Object* target, std::string_view callback, std::exception_ptr error) noexcept;

    /// Exceptions caught since the last reset (the run report shows it).
    static std::size_t Count();
    static void ResetCount();
};

} // namespace Engine
