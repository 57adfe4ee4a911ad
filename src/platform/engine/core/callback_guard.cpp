// Logging and counting the exceptions that script callbacks throw.
#include "platform/engine/core/callback_guard.h"

#include <string>

#include "platform/engine/core/debug.h"
#include "platform/engine/core/object.h"

namespace Engine {
namespace {

std::size_t caught = 0;

std::string Describe(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an exception that is not a std::exception";
    }
}

} // namespace

void CallbackGuard::Report(const Object* target, std::string_view callback, std::exception_ptr error) noexcept {
    ++caught;
    try {
        std::string message = "Unhandled exception in ";
        message += callback;
        if (target)
            message += " of " + target->ToString();
        message += ": " + Describe(error);
        Debug::LogError(message, target);
    } catch (...) {
        // Nothing is left to report with (the log itself failed); the count still shows it.
    }
}

std::size_t CallbackGuard::Count() {
    return caught;
}

void CallbackGuard::ResetCount() {
    caught = 0;
}

} // namespace Engine
