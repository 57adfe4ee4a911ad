// Shows the worn head item on the creature: the controller's children are the heads, one per head index.
#pragma once

#include "platform/engine/core/behaviour.h"

namespace Core::Player::Animation {

class HeadsController final : public Engine::Behaviour {
public:
    void Start() override;

    /// Shows the first head whose item state is Active, head 0 when none is.
    void CheckData();
    /// Hides every head, then shows child `index`; a negative or missing index is logged and shows none.
    void PutOnHead(int index);

private:
    static const Reflect::Registrar _registration;
};

} // namespace Core::Player::Animation
