// Recording the pointer.
#include "app/input_recorder.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/engine/core/input.h"
#include "platform/engine/core/time.h"

namespace App {

// The hook captures this, so the recorder must stay at one address while hooked. As the last
// member, the hook is also destroyed first, before the text it appends to.
InputRecorder::InputRecorder() {
    // A long run writes a line most frames; reserving keeps the recording off the allocator for the first minutes.
    _text.reserve(1 << 16);
    _hook.emplace(Engine::FramePhase::Input, [this] { Check(); });
}

// Compares the pointer with the state kept from the previous call and adds at most one line. A
// press, a still frame and a move give "down", nothing, then "drag".
void InputRecorder::Check() {
    if (_firstFrame < 0)
        _firstFrame = Engine::Time::FrameCount();
    const bool down = Engine::Input::GetPointer();
    const Engine::Vector2 at = Engine::Input::PointerPosition();
    const char* action = nullptr;
    if (down && !_down)
        action = "down";
    else if (down && (at.x != _at.x || at.y != _at.y))
        action = "drag";
    else if (!down && _down)
        action = "up";
    _down = down;
    // The position is kept only while held, so a drag is measured from the last held point.
    if (down)
        _at = at;
    if (!action)
        return;
    char line[96];
    const int frame = Engine::Time::FrameCount() - _firstFrame;
    if (down)
        std::snprintf(line, sizeof line, "frame %d %s %.9g %.9g\n", frame, action, at.x, at.y);
    else
        std::snprintf(line, sizeof line, "frame %d up\n", frame);
    _text += line;
}

// Each header line gets its own '#', which the script parser cuts away.
bool InputRecorder::Write(const std::string& path, const std::string& header) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    std::istringstream lines(header);
    for (std::string line; std::getline(lines, line);)
        out << "# " << line << "\n";
    out << _text;
    return static_cast<bool>(out);
}

} // namespace App
