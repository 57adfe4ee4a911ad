// Something on the track the creature takes, handing over a T.
#pragma once

namespace Core::TrackObjects {

template <class T>
class IPickable {
public:
    virtual ~IPickable() = default;
    virtual T PickUp() = 0;
};

} // namespace Core::TrackObjects
