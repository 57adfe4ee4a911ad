// Where the creature is on the track, for the run report: the section, the distances, the lateral offset and
// the position of the player's root, and a trace of its position every N frames.
#pragma once

#include <nlohmann/json.hpp>

namespace App {

class PlayerProgress {
public:
    /// Null when the scene has no player.
    static nlohmann::json Capture();

    /// Records the root's position every `everyFrames` frames (0 records nothing).
    explicit PlayerProgress(int everyFrames) : _everyFrames(everyFrames) {}
    /// Called once a frame, after the frame's motion.
    void Check();
    const nlohmann::json& Trace() const { return _trace; }

private:
    int _everyFrames;
    int _framesSeen = 0;
    nlohmann::json _trace = nlohmann::json::array();
};

} // namespace App
