// The tags of an entity: a count per tag type.
#pragma once

#include "platform/reflect/registration.h"

namespace Corvane::Entities {

class ITagCollection {
public:
    virtual ~ITagCollection() = default;

    virtual void Add(const Reflect::Type& tag) = 0;
    /// Takes one count away; the tag goes when its count reaches zero. False when the tag was absent.
    virtual bool Remove(const Reflect::Type& tag) = 0;
    virtual int Count(const Reflect::Type& tag) const = 0;
    virtual void Clear() = 0;

    bool Has(const Reflect::Type& tag) const { return Count(tag) > 0; }
    template <class T>
    void Add() {
        Add(Reflect::TypeOf<T>());
    }
    template <class T>
    bool Remove() {
        return Remove(Reflect::TypeOf<T>());
    }
    template <class T>
    bool Has() const {
        return Has(Reflect::TypeOf<T>());
    }

private:
    static const Reflect::Registrar _registration;
};

} // namespace Corvane::Entities
