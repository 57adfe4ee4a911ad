// A spline component: editable nodes, a cubic curve through them, its length and samples at a distance.
#pragma once

#include <vector>

#include "platform/engine/core/component.h"
#include "platform/engine/math/quaternion.h"
#include "platform/engine/math/vector3.h"

namespace Spline {

/// One node of a spline, in the spline object's local space. `direction` is the handle point the curve heads
/// for when it leaves the node; it arrives through the mirrored handle (2 * position - direction).
struct Node {
    Engine::Vector3 position;
    Engine::Vector3 direction;
    Engine::Vector3 up = Engine::Vector3::Up();

    bool operator==(const Node& o) const = default;

private:
    static const Reflect::Registrar _registration;
};

struct SplineSample {
    Engine::Vector3 location;
    /// Faces along the curve; its up follows the nodes' up vectors.
    Engine::Quaternion rotation;
};

class SplinePath : public Engine::Component {
public:
    int NodeCount() const { return static_cast<int>(_nodes.size()); }
    const Node& GetNode(int index) const { return _nodes.at(static_cast<std::size_t>(index)); }
    void SetNode(int index, const Node& node) { _nodes.at(static_cast<std::size_t>(index)) = node; }
    void AddNode(const Node& node) { _nodes.push_back(node); }
    const std::vector<Node>& GetNodes() const { return _nodes; }
    void SetNodes(std::vector<Node> nodes) { _nodes = std::move(nodes); }

    /// World units along the curve; 0 with fewer than two nodes.
    float Length() const;
    /// The world location and rotation `distance` world units along the curve, clamped to [0, Length()].
    SplineSample Sample(float distance) const;
    void Evaluate(float distance, Engine::Vector3& location, Engine::Quaternion& rotation) const;

private:
    static const Reflect::Registrar _registration;

    struct Segment {
        Engine::Vector3 p0, p1, p2, p3;
        Engine::Vector3 up0, up1;
    };

    /// Rebuilds the table when the nodes (edited through any route, data loading included) or the object's
    /// placement differ from the ones it was built for.
    void Refresh() const;
    SplineSample SampleSegment(const Segment& s, float t) const;

    std::vector<Node> _nodes;

    mutable bool _built = false;
    mutable std::vector<Node> _builtNodes;
    mutable Engine::Vector3 _builtPosition;
    mutable Engine::Quaternion _builtRotation;
    mutable Engine::Vector3 _builtScale;
    mutable std::vector<Segment> _segments;
    /// Cumulative world distance at every table step; `Steps` steps per segment, first entry 0.
    mutable std::vector<float> _distances;
};

} // namespace Spline
