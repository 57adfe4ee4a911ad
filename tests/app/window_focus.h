// Moves the X keyboard focus off a program's window and back, as another program taking it for a while would.
#pragma once

namespace AppTest {

/// Waits up to `waitSeconds` for a window titled `title` on the display `DISPLAY` names, gives it the focus, after
/// `beforeSeconds` hands the focus to a window of its own for `awaySeconds`, then gives it back. False when there is
/// no display or no such window showed.
bool SwitchAwayFromWindow(const char* title, double beforeSeconds, double awaySeconds, double waitSeconds = 30.0);

} // namespace AppTest
