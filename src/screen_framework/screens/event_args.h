// The empty arguments a screen passes to its listeners beside itself.
#pragma once

namespace Corvane::UI::Screens {

struct EventArgs {
    static const EventArgs Empty;
};

inline const EventArgs EventArgs::Empty{};

} // namespace Corvane::UI::Screens
