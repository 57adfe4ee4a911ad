// A scene component's hold on a model the global containers own: it reads null once the model is gone.
#pragma once

#include <memory>

namespace Core {

/// The containers of the bootstrap scene outlive the game scene in play, but not when everything is torn down at
/// once; a component that unsubscribes from a model on its way out must not touch a model destroyed before it.
template <class T>
class ModelHandle {
public:
    ModelHandle() = default;
    ModelHandle(T* model) : _model(model), _lifetime(model ? model->Lifetime() : std::weak_ptr<const void>()) {}

    T* Get() const { return _lifetime.expired() ? nullptr : _model; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    T* _model = nullptr;
    std::weak_ptr<const void> _lifetime;
};

} // namespace Core
