// Whether the game runs inside the scene editor: off in the game; tests switch it on to reach editor-only paths.
#pragma once

namespace Corvane::UIScalingToolkit {

class EditorMode {
public:
    static bool IsRunningInEditor() { return _runningInEditor; }
    static void SetRunningInEditor(bool running) { _runningInEditor = running; }

private:
    static inline bool _runningInEditor = false;
};

} // namespace Corvane::UIScalingToolkit
