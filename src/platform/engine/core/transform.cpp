// Transforms and the hierarchy.
#include "platform/engine/core/transform.h"

#include <algorithm>

#include "platform/engine/core/lifecycle.h"
#include "platform/engine/core/scene.h"
#include "platform/engine/core/scene_object.h"

namespace Engine {
namespace {

// Stores only local position, rotation and scale; world values are computed on demand by recursing
// through the parents, and the world setters convert back into the parent's space before storing.
// Re-parenting also keeps the child lists, the scene's root list and the active state in step with
// the new parent. Placement changes take a fresh stamp through `Touch`, so caches can tell that
// something moved.
Vector3 SafeDivide(Vector3 v, Vector3 s) {
    auto div = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {div(v.x, s.x), div(v.y, s.y), div(v.z, s.z)};
}

const Reflect::Registrar space =
    Reflect::Class<Space>("Engine::Space").Value("World", Space::World).Value("Self", Space::Self);

} // namespace

const Reflect::Registrar Transform::_registration = Reflect::Class<Transform>("Engine::Transform")
                                                        .Base<Component>()
                                                        .Field("localPosition", &Transform::_localPosition)
                                                        .Field("localRotation", &Transform::_localRotation)
                                                        .Field("localScale", &Transform::_localScale);

Vector3 Transform::Position() const {
    return _parent ? _parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(Vector3 p) {
    PlaceAtWorld(p);
    // Reuses the stamp `PlaceAtWorld` has just taken, so this counts as a deliberate move.
    // `PlaceAtWorld` on its own leaves the position stamp alone.
    _positionStamp = _placementStamp;
}

void Transform::PlaceAtWorld(Vector3 p) {
    _localPosition = _parent ? _parent->InverseTransformPoint(p) : p;
    Touch();
}

Quaternion Transform::Rotation() const {
    return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(Quaternion q) {
    q = Quaternion::Normalize(q);
    // World rotation is parent times local, so the local one is the parent's inverse times the
    // world one. The inverse must stay on the left, as quaternion products do not commute.
    _localRotation = _parent ? Quaternion::Normalize(Quaternion::Inverse(_parent->Rotation()) * q) : q;
    Touch();
}

Vector3 Transform::LossyScale() const {
    return _parent ? Vector3::Scale(_parent->LossyScale(), _localScale) : _localScale;
}

Vector3 Transform::TransformPoint(Vector3 p) const {
    // Scale first, then rotate, then offset. With scale 2, no rotation and position (1, 0, 0), the
    // point (3, 0, 0) becomes (7, 0, 0) in the parent's space.
    Vector3 local = _localPosition + _localRotation * Vector3::Scale(_localScale, p);
    return _parent ? _parent->TransformPoint(local) : local;
}

Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    // The ancestors are undone first, from the root down, and this transform's own step last: the
    // reverse of `TransformPoint`.
    Vector3 inParent = _parent ? _parent->InverseTransformPoint(p) : p;
    // An axis with zero scale gives 0 instead of infinity: offset (4, 3, 5) with scale (2, 0, 1)
    // and no rotation gives (2, 0, 5).
    return SafeDivide(Quaternion::Inverse(_localRotation) * (inParent - _localPosition), _localScale);
}

Vector3 Transform::TransformVector(Vector3 v) const {
    Vector3 local = _localRotation * Vector3::Scale(_localScale, v);
    return _parent ? _parent->TransformVector(local) : local;
}

Vector3 Transform::InverseTransformVector(Vector3 v) const {
    Vector3 inParent = _parent ? _parent->InverseTransformVector(v) : v;
    return SafeDivide(Quaternion::Inverse(_localRotation) * inParent, _localScale);
}

// Picks the list to leave by the current `_parent`, so it must run before `_parent` is
// overwritten. It leaves `_parent` and the owner's scene as they are.
void Transform::DetachFromParentList() {
    SceneObject* owner = GetSceneObject();
    if (_parent) {
        auto& siblings = _parent->_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    } else if (owner->_scene) {
        owner->_scene->RemoveRoot(owner);
    }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent)
        return;
    // Refusing itself and its own descendants keeps the hierarchy free of cycles, which the loops
    // that walk up the parents would never leave.
    if (parent && (parent == this || parent->IsChildOf(this)))
        return;
    // Read while the old parent is still linked; after the switch these would give the placement
    // under the new one.
    Vector3 worldPos = Position();
    Quaternion worldRot = Rotation();
    Vector3 worldScale = LossyScale();

    SceneObject* owner = GetSceneObject();
    bool wasActive = owner->ActiveInHierarchy();
    DetachFromParentList();
    _parent = parent;
    Touch();
    if (SubtreeTracksParents())
        ++_hierarchyVersion;
    if (parent) {
        parent->_children.push_back(this);
        owner->_scene = parent->GetSceneObject()->_scene;
    } else if (owner->_scene) {
        owner->_scene->AddRoot(owner);
    }
    if (worldPositionStays) {
        // Not `SetPosition`: the object stays where it was in the world, so its position stamp
        // must not change.
        PlaceAtWorld(worldPos);
        SetRotation(worldRot);
        // World scale 6 under a parent of scale 2 gives local scale 3. A parent axis of scale 0
        // gives 0.
        Vector3 parentScale = parent ? parent->LossyScale() : Vector3::One();
        _localScale = SafeDivide(worldScale, parentScale);
        Touch();
    }
    // A root counts as having an active parent. The flags are updated before the lifecycle calls,
    // which are made only when this object's effective state really changed.
    owner->UpdateActiveInHierarchy(parent ? parent->GetSceneObject()->ActiveInHierarchy() : true);
    bool isActive = owner->ActiveInHierarchy();
    if (wasActive != isActive) {
        if (isActive)
            Lifecycle::Activated(owner);
        else
            Lifecycle::Deactivated(owner);
    }
}

bool Transform::SubtreeTracksParents() const {
    if (TracksParents())
        return true;
    for (const Transform* child : _children)
        if (child->SubtreeTracksParents())
            return true;
    return false;
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->_parent)
        t = t->_parent;
    return t;
}

// A transform counts as a child of itself, which `SetParent` also covers explicitly; a null
// ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == ancestor)
            return true;
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    // Takes one name per round and goes down one level. An empty path returns this transform, and
    // a trailing slash changes nothing. Among siblings of the same name the first wins without
    // going back: if the first "Panel" has no "Button", "Panel/Button" is null even if a second
    // one has it.
    const Transform* current = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->_children)
            if (child->GetSceneObject()->GetName() == name) {
                next = child;
                break;
            }
        if (!next)
            return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const {
    SceneObject* owner = GetSceneObject();
    const std::vector<Transform*>* list = _parent ? &_parent->_children : nullptr;
    if (list) {
        auto it = std::find(list->begin(), list->end(), this);
        return static_cast<int>(it - list->begin());
    }
    // A root without a scene is in no list and reports 0.
    return owner->_scene ? owner->_scene->RootIndex(owner) : 0;
}

void Transform::SetSiblingIndex(int index) {
    SceneObject* owner = GetSceneObject();
    if (!_parent) {
        if (owner->_scene)
            owner->_scene->MoveRoot(owner, index);
        return;
    }
    auto& list = _parent->_children;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    // The index counts positions after the removal: in A, B, C, moving A to 2 gives B, C, A.
    // Larger values, such as the one from `SetAsLastSibling`, are clamped to the end.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::Translate(Vector3 translation, Space relativeTo) {
    if (relativeTo == Space::Self)
        SetPosition(Position() + TransformDirection(translation));
    else
        SetPosition(Position() + translation);
}

void Transform::Rotate(Vector3 eulers, Space relativeTo) {
    Quaternion delta = Quaternion::Euler(eulers);
    // The side of the product chooses the axes: delta on the right turns about the object's own
    // axes, on the left about the world's.
    if (relativeTo == Space::Self)
        SetLocalRotation(_localRotation * delta);
    else
        SetRotation(delta * Rotation());
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    Vector3 forward = worldPosition - Position();
    // A target at the transform's own position gives no direction, so the rotation is kept.
    if (forward.SqrMagnitude() > 0.0f)
        SetRotation(Quaternion::LookRotation(forward, worldUp));
}

} // namespace Engine
