// The checks of one built level: a continuous track, the finish after the normalizer, a reachable arena, a free
// way past every obstacle, the right elements within reach, element slots their spawner can fill, a multiplier
// gate, art styles for every road kind.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/math/vector3.h"

namespace Engine {
class SceneObject;
}
namespace Core::Data {
class LevelArtStyle;
}
namespace Core::Player::Evolution {
class BasicElement;
}

namespace App {

/// One thing wrong with the content: the file, the object in it (a path, or empty for the file as a whole),
/// the rule it breaks and what was found.
struct Finding {
    std::string file;
    std::string object;
    std::string rule;
    std::string message;

    bool operator==(const Finding&) const = default;
};

/// "file: object: rule: message", the object left out when there is none.
std::string FormatFinding(const Finding& finding);

/// A level template's root, built but never woken, read as the creature would meet it.
class LevelCheck {
public:
    /// Units between a section's start and the previous section's end that still count as one road.
    static constexpr float MaxSectionGap = 0.05f;
    /// How far beyond the track's end the boss may stand for the battle camera and the creature to reach it.
    static constexpr float MaxBossDistance = 30.0f;

    LevelCheck(std::string file, const Engine::SceneObject* root);

    /// Adds a finding for every rule the level breaks; `styles` are the art styles a level can be dressed in.
    void Check(const std::vector<const Core::Data::LevelArtStyle*>& styles, std::vector<Finding>& out) const;

    /// Units along the track's sections, from the first section's start to the last one's end.
    float Length() const { return _length; }
    /// Objects on the road by kind: elements by their lower-case name, track objects by their kind
    /// ("gate", "spikes", "rocket", ...); the normalizer and the finish are left out.
    std::map<std::string, int> ObjectsByKind() const;

private:
    struct Place {
        float distance = 0; ///< along the track, from its start
        float lateral = 0;  ///< from the centre line, positive to the right
    };
    struct Span {
        float from = 0, to = 0;    ///< along the track
        float left = 0, right = 0; ///< across it
        std::string object;
    };

    Place PlaceOf(Engine::Vector3 world) const;
    std::vector<Span> LethalSpans() const;

    void CheckTrack(std::vector<Finding>& out) const;
    void CheckFinish(std::vector<Finding>& out) const;
    void CheckArena(std::vector<Finding>& out) const;
    void CheckOpenPath(std::vector<Finding>& out) const;
    void CheckDefaultElements(std::vector<Finding>& out) const;
    void CheckGate(std::vector<Finding>& out) const;
    /// The element placeholders of the level with the element each one's spawner puts there; a placeholder that
    /// cannot be filled is left out, with a finding added to `out` when it is given.
    std::vector<std::pair<const Engine::SceneObject*, const Core::Player::Evolution::BasicElement*>>
    SlotElements(std::vector<Finding>* out) const;
    void CheckArtStyles(const std::vector<const Core::Data::LevelArtStyle*>& styles, std::vector<Finding>& out) const;
    void Add(std::vector<Finding>& out, const Engine::SceneObject* object, const char* rule, std::string message) const;

    std::string _file;
    const Engine::SceneObject* _root;
    const Engine::SceneObject* _player = nullptr;
    /// The centre line every `SampleStep` units, with the right-hand direction there.
    std::vector<Engine::Vector3> _points;
    std::vector<Engine::Vector3> _rights;
    float _length = 0;
    float _halfWidth = 3.0f;
    float _creatureRadius = 0.6f;
};

} // namespace App
