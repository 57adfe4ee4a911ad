// A tween made of tweens, intervals and callbacks placed on one timeline; it loops like any tween.
#include "platform/tween/sequence.h"

namespace Tween {

// Places tweens and gaps on the sequence's timeline by passing slot indices to the manager. Both
// handles must be live, otherwise the call changes nothing and the chain goes on. Append records
// where its tween starts, and Join reuses that time.
Sequence& Sequence::Append(const Handle& tween) {
    Slot* s = Find();
    if (s && tween.Find()) {
        float at = s->duration;
        if (TweenManager::Get().Insert(_index, tween._index, at))
            s->cold->lastAppendStart = at;
    }
    return *this;
}

// Leaves lastAppendStart alone, so several joins in a row share one start.
Sequence& Sequence::Join(const Handle& tween) {
    Slot* s = Find();
    if (s && tween.Find())
        TweenManager::Get().Insert(_index, tween._index, s->cold->lastAppendStart);
    return *this;
}

Sequence& Sequence::Insert(float atTime, const Handle& tween) {
    if (Find() && tween.Find())
        TweenManager::Get().Insert(_index, tween._index, atTime);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (Find())
        TweenManager::Get().AppendInterval(_index, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (Find())
        TweenManager::Get().PrependInterval(_index, seconds);
    return *this;
}

} // namespace Tween
