// What a player sees of the road ahead of the creature: the track's centre line for some metres, and every
// element, gate and obstacle on it placed along and across the track, with how fast it moves.
#pragma once

#include <vector>

#include "platform/engine/math/vector3.h"

namespace Engine {
class Collider;
class SceneObject;
} // namespace Engine

namespace Core::TrackObjects {
class WarningCircle;
}

namespace App {

class TrackView {
public:
    enum class Kind {
        RightElement, ///< an element (or a gate of them) that fits the level
        Key,          ///< a treasure key
        WrongElement, ///< one that does not
        Damaging,     ///< dynamite, a shot: costs health
        Ink,          ///< blots the screen
        Lethal,       ///< spikes, saws, rocks, rockets, a meteorite's circle, a deadly volume
        Fall,         ///< the edge of a narrow road: the creature drops to the lower path
        Door,         ///< the solid part of a sliding door
        Bridge,       ///< a bridge's rail: near one the creature cannot move sideways at all
    };

    /// One thing on the road, in metres from the creature's track point: `along` ahead of it (negative behind),
    /// `lateral` to the right of the centre line; speeds in metres per second in the same frame.
    struct Seen {
        Kind kind = Kind::Lethal;
        /// How many elements a gate gives; 1 for everything else.
        int count = 1;
        int id = 0;
        float alongMin = 0.0f, alongMax = 0.0f;
        float lateralMin = 0.0f, lateralMax = 0.0f;
        float alongSpeed = 0.0f, lateralSpeed = 0.0f;
        /// The lateral range the thing's centre has been seen to sweep (just its centre for a still one), the
        /// fastest it has gone across, and how often it has been seen to turn back.
        float sweepMin = 0.0f, sweepMax = 0.0f;
        float sweepSpeed = 0.0f;
        int turns = 0;
        /// Where its centre will be across the road in `t` seconds: back and forth over its swing once it has been
        /// seen to turn, else on along its course.
        float LateralIn(float t) const;
        float Lateral() const { return 0.5f * (lateralMin + lateralMax); }
        float HalfWidth() const { return 0.5f * (lateralMax - lateralMin); }
    };

    TrackView();

    /// Looks `horizon` metres ahead; false when no creature runs a track in the scene (the view is then empty).
    bool Look(float horizon);

    const std::vector<Seen>& Objects() const { return _seen; }
    /// The creature's offset from the centre line (positive right) and the road's half width, in metres.
    float CreatureLateral() const { return _creatureLateral; }
    float HalfTrackWidth() const { return _halfWidth; }
    /// Metres per second along the track; the creature's collider radius.
    float Speed() const { return _speed; }
    float CreatureRadius() const { return _creatureRadius; }

private:
    struct Sample {
        Engine::Vector3 location, forward, right;
        float distance = 0.0f;
    };
    struct Previous {
        int id = 0;
        float along = 0.0f, lateral = 0.0f, lateralSpeed = 0.0f;
        float sweepMin = 0.0f, sweepMax = 0.0f, sweepSpeed = 0.0f;
        int turns = 0;
    };

    /// An oriented box in world space: centre, unit axes and half extents along them.
    struct Box {
        Engine::Vector3 centre;
        Engine::Vector3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
        float half[3] = {0.0f, 0.0f, 0.0f};
    };

    void SampleTrack(float horizon);
    bool Classify(const Engine::Collider& collider, Seen& seen) const;
    /// A sphere or capsule counts as the box around its radius.
    static void Shape(const Engine::Collider& collider, Box& box);
    /// Places the box on the track; false when it is beside the road or out of the creature's reach in height.
    bool Place(const Box& box, Seen& seen) const;
    /// Keeps what lies between just behind the creature and the horizon.
    void Add(const Box& box, Seen& seen, float horizon, float trackDistance);
    void EstimateSpeed(Seen& seen, float trackDistance);

    std::vector<Sample> _samples;
    std::vector<Engine::Collider*> _colliders;
    std::vector<Core::TrackObjects::WarningCircle*> _circles;
    std::vector<Seen> _seen;
    std::vector<Previous> _previous, _current;
    float _creatureLateral = 0.0f;
    float _creatureHeight = 0.0f;
    float _halfWidth = 3.0f;
    float _speed = 0.0f;
    float _creatureRadius = 0.5f;
    float _lastTime = 0.0f;
};

} // namespace App
