// The tags of an entity kept as a count per tag type.
#include "entities/tag_collection.h"

#include "platform/reflect/registration.h"

namespace Corvane::Entities {

// Counts tags by the address of their type descriptor, so a tag added twice needs two removals. An
// entry exists only while its count is positive, and an absent tag counts as zero.
const Reflect::Registrar ITagCollection::_registration =
    Reflect::Class<ITagCollection>("Corvane::Entities::ITagCollection");
const Reflect::Registrar TagCollection::_registration =
    Reflect::Class<TagCollection>("Corvane::Entities::TagCollection").Base<Reflect::Object>().Base<ITagCollection>();

void TagCollection::Add(const Reflect::Type& tag) {
    // A new key starts at 0, so the first Add gives 1.
    ++_counts[&tag];
}

bool TagCollection::Remove(const Reflect::Type& tag) {
    auto it = _counts.find(&tag);
    if (it == _counts.end())
        return false;
    // From 2 the count drops to 1 and the entry stays; from 1 it reaches 0 and is erased.
    if (--it->second <= 0)
        _counts.erase(it);
    return true;
}

int TagCollection::Count(const Reflect::Type& tag) const {
    auto it = _counts.find(&tag);
    return it == _counts.end() ? 0 : it->second;
}

} // namespace Corvane::Entities
