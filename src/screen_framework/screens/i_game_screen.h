// A panel of the UI opened and closed as a whole.
#pragma once

#include "platform/engine/core/event.h"
#include "platform/reflect/object.h"
#include "screen_framework/screens/event_args.h"

namespace Corvane::UI::Screens {

/// Raised with the screen as the sender.
using ScreenEvent = Engine::Event<Reflect::Object*, const EventArgs&>;

class IGameScreen {
public:
    virtual ~IGameScreen() = default;

    virtual bool IsOpened() const = 0;
    virtual void Open() = 0;
    virtual ScreenEvent& Opened() = 0;
    virtual void Close() = 0;
    virtual ScreenEvent& Closed() = 0;
    virtual void CloseImmediately() = 0;
    virtual ScreenEvent& ClosedImmediately() = 0;
};

} // namespace Corvane::UI::Screens
