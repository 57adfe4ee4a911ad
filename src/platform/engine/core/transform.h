// Position, rotation and scale of a scene object, and its place in the hierarchy.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/core/component.h"
#include "platform/engine/math/quaternion.h"
#include "platform/engine/math/vector3.h"

namespace Engine {

enum class Space { World, Self };

class Transform : public Component {
public:
    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 p) {
        _localPosition = p;
        _positionStamp = ++_placementCounter;
        Touch();
    }
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion q) {
        _localRotation = Quaternion::Normalize(q);
        Touch();
    }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 s) {
        _localScale = s;
        Touch();
    }
    Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) {
        _localRotation = Quaternion::Euler(e);
        Touch();
    }

    Vector3 Position() const;
    void SetPosition(Vector3 p);
    Quaternion Rotation() const;
    void SetRotation(Quaternion q);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    /// The product of the scales up the hierarchy (exact without rotated non-uniform parents).
    Vector3 LossyScale() const;
    void SetPositionAndRotation(Vector3 p, Quaternion q) {
        SetPosition(p);
        SetRotation(q);
    }

    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    void SetForward(Vector3 forward) { SetRotation(Quaternion::LookRotation(forward)); }

    Transform* Parent() const { return _parent; }
    /// Null detaches (the object becomes a root of its scene). Moving under an inactive parent deactivates.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* Root();
    bool IsChildOf(const Transform* ancestor) const;
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const { return _children.at(static_cast<std::size_t>(index)); }
    const std::vector<Transform*>& Children() const { return _children; }
    /// Changes every time a transform that is, or has below it, one whose `TracksParents()` changes parent:
    /// caches of what lies above such a transform compare it.
    static std::uint64_t HierarchyVersion() { return _hierarchyVersion; }
    /// Grows whenever this transform's world placement may have changed: the latest change of its own local
    /// placement or parent, or of any of its parents'. Caches of a world placement compare it.
    std::uint64_t WorldPlacementStamp() const {
        std::uint64_t stamp = 0;
        for (const Transform* t = this; t; t = t->_parent)
            stamp = t->_placementStamp > stamp ? t->_placementStamp : stamp;
        return stamp;
    }
    /// A descendant by a slash-separated path of names ("Panel/Button"); null when missing.
    Transform* Find(std::string_view path) const;

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }

    void Translate(Vector3 translation, Space relativeTo = Space::Self);
    void Rotate(Vector3 eulers, Space relativeTo = Space::Self);
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::Up());
    void LookAt(const Transform* target, Vector3 worldUp = Vector3::Up()) { LookAt(target->Position(), worldUp); }

    Vector3 TransformPoint(Vector3 p) const;
    Vector3 InverseTransformPoint(Vector3 p) const;
    Vector3 TransformDirection(Vector3 d) const { return Rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(Rotation()) * d; }
    Vector3 TransformVector(Vector3 v) const;
    Vector3 InverseTransformVector(Vector3 v) const;

protected:
    /// True for transforms that cache something of their parents (UI rects), so that moving them, or a
    /// subtree holding them, changes `HierarchyVersion()`; moving other objects leaves those caches alone.
    virtual bool TracksParents() const { return false; }
    /// Changes with every move through the position setters; not with writes of the fields (data files,
    /// copies) nor with a re-parenting that keeps the world position.
    std::uint64_t PositionStamp() const { return _positionStamp; }

private:
    friend class SceneObject;
    static const Reflect::Registrar _registration;

    void DetachFromParentList();
    bool SubtreeTracksParents() const;
    /// After every change of the local placement or the parent. Stamps come from one counter, so a later
    /// change anywhere gives a larger stamp than any earlier one.
    void Touch() { _placementStamp = ++_placementCounter; }
    void PlaceAtWorld(Vector3 p);

    static inline std::uint64_t _hierarchyVersion = 1;
    static inline std::uint64_t _placementCounter = 0;

    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::One();
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    std::uint64_t _placementStamp = 0;
    std::uint64_t _positionStamp = 0;
};

} // namespace Engine
