// The tags of an entity kept as a count per tag type.
#pragma once

#include <unordered_map>

#include "entities/i_tag_collection.h"

namespace Corvane::Entities {

class TagCollection final : public Reflect::Object, public ITagCollection {
public:
    void Add(const Reflect::Type& tag) override;
    bool Remove(const Reflect::Type& tag) override;
    int Count(const Reflect::Type& tag) const override;
    void Clear() override { _counts.clear(); }

private:
    static const Reflect::Registrar _registration;

    std::unordered_map<const Reflect::Type*, int> _counts;
};

} // namespace Corvane::Entities
