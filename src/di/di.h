// The global look-up: the enabled root containers, newest first.
#pragma once

#include "platform/reflect/type_of.h"

namespace Corvane::DIFramework {

class Di {
public:
    /// Walks the root containers from the most recently enabled to the first, skipping destroyed ones.
    static bool TryResolveGlobally(const Reflect::Type* type, Reflect::Object*& result);

    template <class T>
    static bool TryResolveGlobally(T*& result) {
        Reflect::Object* found = nullptr;
        bool ok = TryResolveGlobally(&Reflect::TypeOf<T>(), found);
        result = ok ? Reflect::Cast<T>(found) : nullptr;
        return ok;
    }
};

} // namespace Corvane::DIFramework
