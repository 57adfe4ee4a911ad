// Reading the road ahead.
#include "app/track_view.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/scene_manager.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/time.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/physics/capsule_collider.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/physics/sphere_collider.h"
#include "player/collisions/player_collider.h"
#include "player/motion/bridge_collider.h"
#include "player/motion/fall_collider.h"
#include "player/motion/player_motion_controller.h"
#include "track/damage/shooters.h"
#include "track/elements/pickable_element.h"
#include "track/gates/gate.h"
#include "track/keys/treasure_key.h"
#include "track/obstacles/metheorit.h"
#include "track/obstacles/rock_death_collider.h"
#include "track/obstacles/spikes.h"
#include "track/obstacles/warning_circle.h"
#include "track/triggers/death_trigger.h"

namespace App {
namespace {

using Engine::Vector3;

/// Metres between two samples of the centre line.
constexpr float SampleStep = 0.5f;
/// What lies further than this from the centre line, beside the road, is scenery.
constexpr float BesideTheRoad = 6.0f;
/// Heights above and below the creature's feet beyond which a thing cannot touch it.
constexpr float Above = 3.0f, Below = 4.0f;
/// Slower than this across the road, a thing counts as still (elements wobble a little).
constexpr float TurningSpeed = 0.3f;
/// A meteorite's circle, where nothing else says how large it is.
constexpr float CircleRadius = 1.2f;

// Turns the scene's colliders and warning circles into a list of things measured along and across
// the road, relative to the creature. Each Look samples the centre line ahead, then classifies a
// collider, reduces it to a box, places the box against the nearest sample and estimates its
// speed. Placing relies on the samples, half width and creature height that Look sets first.
// Speeds come from comparing with the previous Look's records by instance id, so a thing needs two
// sightings before it has one.
Vector3 Flat(Vector3 v) {
    v.y = 0.0f;
    const float m = v.Magnitude();
    return m > 1e-6f ? v * (1.0f / m) : Vector3::Forward();
}

// Height is left out, so a thing above the road finds the same nearest sample as one lying on it.
float FlatDistanceSquared(Vector3 a, Vector3 b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return dx * dx + dz * dz;
}

} // namespace

TrackView::TrackView() {
    // This capacity is also a limit: SampleTrack stops when it is full. 256 samples at 0.5 m reach
    // about 128 m.
    _samples.reserve(256);
    _colliders.reserve(512);
    _circles.reserve(32);
    _seen.reserve(256);
    _previous.reserve(256);
    _current.reserve(256);
}

void TrackView::SampleTrack(float horizon) {
    using Core::Player::Motion::SplineMotionDetector;
    _samples.clear();
    auto* controller = Engine::SceneManager::FindObjectOfType<Core::Player::Motion::PlayerMotionController>();
    const SplineMotionDetector* detector = controller ? controller->Detector() : nullptr;
    if (!detector)
        return;
    // From a little behind the creature (a thing beside it still matters) to the horizon, section after section.
    const int count = static_cast<int>(detector->Splines.size());
    int section = detector->SplineNumber();
    // Starts 2 m back within the current section only. With a rate of 1 it begins at -1, the steps
    // at -1 and -0.5 give no sample, and the first one is taken at rate 0 with distance -1. Rate
    // and distance advance together, so the distances stay right.
    float rate = detector->Rate() - 2.0f;
    float distance = -2.0f;
    while (section < count && distance <= horizon && _samples.size() < _samples.capacity()) {
        const Spline::SplinePath* path = detector->Splines[static_cast<std::size_t>(section)].CurrentSpline();
        const float length = path ? path->Length() : 0.0f;
        // Past the end of a section, the remainder carries over: a rate of 10.3 on a section 10
        // long continues at 0.3 on the next, with the distance unchanged. A section without a path
        // counts as length zero and is skipped.
        if (!path || rate > length) {
            rate -= length;
            ++section;
            continue;
        }
        if (rate >= 0.0f) {
            const Spline::SplineSample s = path->Sample(rate);
            _samples.push_back(
                {s.location, Flat(s.rotation * Vector3::Forward()), Flat(s.rotation * Vector3::Right()), distance});
        }
        rate += SampleStep;
        distance += SampleStep;
    }
}

// The first match decides, so the order of the tests matters when an object carries several of
// these components. False means the collider has no meaning for the reader, and Look drops it.
bool TrackView::Classify(const Engine::Collider& collider, Seen& seen) const {
    using namespace Core::TrackObjects;
    const Engine::SceneObject* object = collider.GetSceneObject();
    seen.count = 1;
    if (const auto* element = object->GetComponent<PickableElement>()) {
        if (element->IsDynamite() || element->IsBullet()) {
            seen.kind = Kind::Damaging;
            return true;
        }
        // The level's elements are on its start screen; a wrong one shows as wrong to whoever knows them.
        const auto* wrong = object->GetComponent<WrongElement>();
        // An element without a WrongElement component counts as right.
        seen.kind = wrong && wrong->IsWrong() ? Kind::WrongElement : Kind::RightElement;
        if (element->IsGate())
            seen.count = std::max(element->NumberMultiplication(), 1);
        return true;
    }
    if (object->GetComponent<Core::Treasure::TreasureKey>()) {
        seen.kind = Kind::Key;
        return true;
    }
    if (object->GetComponent<DeathTrigger>() || object->GetComponent<Spikes>() ||
        object->GetComponent<RockDeathCollider>() || object->GetComponent<Metheorit>()) {
        seen.kind = Kind::Lethal;
        return true;
    }
    if (object->GetComponent<Ink>()) {
        seen.kind = Kind::Ink;
        return true;
    }
    if (object->GetComponent<GateMetalCollisionHandler>()) {
        seen.kind = Kind::Door;
        return true;
    }
    if (object->GetComponent<Core::Player::Motion::FallCollider>()) {
        seen.kind = Kind::Fall;
        return true;
    }
    if (object->GetComponent<Core::Player::Motion::BridgeCollider>()) {
        seen.kind = Kind::Bridge;
        return true;
    }
    return false;
}

// Reduces a collider to a centre, three world axes and half sizes along them, the only form Place
// understands.
void TrackView::Shape(const Engine::Collider& collider, Box& box) {
    const Engine::Transform* t = collider.GetTransform();
    const Vector3 scale = t->LossyScale();
    box.centre = t->TransformPoint(collider.Center());
    if (const auto* cube = dynamic_cast<const Engine::BoxCollider*>(&collider)) {
        box.axes[0] = t->Right();
        box.axes[1] = t->Up();
        box.axes[2] = t->Forward();
        const Vector3 size = cube->Size();
        // A mirrored object has a negative scale, hence the absolute value: size 2 at scale -3
        // gives a half size of 3.
        box.half[0] = std::fabs(size.x * scale.x) * 0.5f;
        box.half[1] = std::fabs(size.y * scale.y) * 0.5f;
        box.half[2] = std::fabs(size.z * scale.z) * 0.5f;
        return;
    }
    // Anything but a box becomes an upright cube with the radius as its half size; a collider that
    // is neither sphere nor capsule starts from 0.5.
    float radius = 0.5f;
    if (const auto* sphere = dynamic_cast<const Engine::SphereCollider*>(&collider))
        radius = sphere->Radius();
    else if (const auto* capsule = dynamic_cast<const Engine::CapsuleCollider*>(&collider))
        radius = capsule->Radius();
    // The largest scale is taken for all directions: radius 0.5 at scale (1, 2, 1) becomes 1.
    radius *= std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    box.axes[0] = Vector3::Right();
    box.axes[1] = Vector3::Up();
    box.axes[2] = Vector3::Forward();
    box.half[0] = box.half[1] = box.half[2] = radius;
}

bool TrackView::Place(const Box& box, Seen& seen) const {
    const Vector3* axes = box.axes;
    const float* half = box.half;
    const Vector3 centre = box.centre;
    // The vertical reach of a turned box is the sum of each axis's upward share times its half
    // size. Two half sizes of 1 tilted by 45 degrees reach about 0.71 + 0.71 = 1.41.
    const float halfHeight =
        std::fabs(axes[0].y) * half[0] + std::fabs(axes[1].y) * half[1] + std::fabs(axes[2].y) * half[2];
    // With the creature at height 10, a box is dropped when its underside is above 13 or its top
    // is below 6.
    if (centre.y - halfHeight > _creatureHeight + Above || centre.y + halfHeight < _creatureHeight - Below)
        return false;

    const Sample* nearest = nullptr;
    // Starting from a limit instead of infinity leaves nearest null for far things. With a half
    // width of 3 it is 36 + 36 = 72, so the centre must lie within about 8.5 m of a sample.
    float best = BesideTheRoad * BesideTheRoad + _halfWidth * _halfWidth * 4.0f;
    for (const Sample& s : _samples) {
        const float d = FlatDistanceSquared(s.location, centre);
        if (d < best) {
            best = d;
            nearest = &s;
        }
    }
    if (!nearest)
        return false;
    const Vector3 offset = centre - nearest->location;
    // Projecting the offset gives a finer position than the sample spacing: 0.2 m ahead of the
    // sample at 12 is 12.2.
    const float along = nearest->distance + Vector3::Dot(offset, nearest->forward);
    const float lateral = Vector3::Dot(offset, nearest->right);
    float alongHalf = 0.0f, lateralHalf = 0.0f;
    for (int i = 0; i < 3; ++i) {
        alongHalf += std::fabs(Vector3::Dot(axes[i], nearest->forward)) * half[i];
        lateralHalf += std::fabs(Vector3::Dot(axes[i], nearest->right)) * half[i];
    }
    // Measured from the near edge. With a half width of 5, a thing centred 11.5 m out that reaches
    // 1 m to each side comes in to 10.5, under the limit of 11, and is kept.
    if (std::fabs(lateral) - lateralHalf > _halfWidth + BesideTheRoad)
        return false;
    seen.alongMin = along - alongHalf;
    seen.alongMax = along + alongHalf;
    seen.lateralMin = lateral - lateralHalf;
    seen.lateralMax = lateral + lateralHalf;
    return true;
}

void TrackView::Add(const Box& box, Seen& seen, float horizon, float trackDistance) {
    // Place must run first because it fills the ranges tested after it. A thing dropped here
    // leaves no record, so its motion history starts over when it returns.
    if (!Place(box, seen) || seen.alongMax < -2.0f || seen.alongMin > horizon)
        return;
    EstimateSpeed(seen, trackDistance);
    _seen.push_back(seen);
}

void TrackView::EstimateSpeed(Seen& seen, float trackDistance) {
    // Adding the creature's own track distance makes the position independent of its running. A
    // still thing 20 m ahead at distance 100 and 19 m ahead at 101 is at 120 both times, so its
    // speed is 0.
    const float along = trackDistance + 0.5f * (seen.alongMin + seen.alongMax);
    const float lateral = seen.Lateral();
    seen.sweepMin = seen.sweepMax = lateral;
    const float dt = Engine::Time::GetTime() - _lastTime;
    // The binary search needs the previous records sorted by id, which Look sees to before it
    // swaps them in.
    auto it = std::lower_bound(_previous.begin(), _previous.end(), seen.id,
                               [](const Previous& p, int id) { return p.id < id; });
    // The time check avoids dividing by nearly zero when two looks fall on the same moment; the
    // sweep then starts again from the current position.
    if (it != _previous.end() && it->id == seen.id && dt > 1e-4f) {
        seen.alongSpeed = (along - it->along) / dt;
        seen.lateralSpeed = (lateral - it->lateral) / dt;
        seen.sweepMin = std::min(it->sweepMin, lateral);
        seen.sweepMax = std::max(it->sweepMax, lateral);
        seen.sweepSpeed = std::max(it->sweepSpeed, std::fabs(seen.lateralSpeed));
        seen.turns = it->turns;
        // Both speeds must exceed the threshold, so wobble is not taken for a turn: 0.5 followed
        // by -0.4 counts, 0.5 followed by -0.1 does not.
        if (std::fabs(seen.lateralSpeed) > TurningSpeed && std::fabs(it->lateralSpeed) > TurningSpeed &&
            (seen.lateralSpeed > 0.0f) != (it->lateralSpeed > 0.0f))
            ++seen.turns;
    }
    _current.push_back(
        {seen.id, along, lateral, seen.lateralSpeed, seen.sweepMin, seen.sweepMax, seen.sweepSpeed, seen.turns});
}

float TrackView::Seen::LateralIn(float t) const {
    const float swing = sweepMax - sweepMin;
    // Until a turn has been seen, the thing is assumed to keep its present speed. The swing test
    // also keeps the fmod below from dividing by zero.
    if (turns == 0 || swing < 0.1f || sweepSpeed < TurningSpeed)
        return Lateral() + lateralSpeed * t;
    // Unfolded, a back-and-forth over the swing is a steady run along twice its length.
    const float at = std::clamp(Lateral() - sweepMin, 0.0f, swing);
    // Sweeping from -2 to 2 at speed 2, a thing at 1 moving right has at = 3. After 1.5 s u is 6,
    // past the swing of 4, so it is folded back to 8 - 6 = 2, which is lateral 0 on the way left.
    float u = (lateralSpeed >= 0.0f ? at : 2.0f * swing - at) + sweepSpeed * t;
    u = std::fmod(u, 2.0f * swing);
    return sweepMin + (u <= swing ? u : 2.0f * swing - u);
}

bool TrackView::Look(float horizon) {
    _seen.clear();
    _current.clear();
    auto* controller = Engine::SceneManager::FindObjectOfType<Core::Player::Motion::PlayerMotionController>();
    const auto* detector = controller ? controller->Detector() : nullptr;
    if (!detector || detector->Splines.empty()) {
        // Forgets the old records, so a player that appears later is not compared with them.
        _previous.clear();
        return false;
    }
    SampleTrack(horizon);
    if (controller->Sideways())
        _halfWidth = controller->Sideways()->TrackWidth() * 0.5f;
    _speed = detector->Speed;
    const Vector3 position = controller->GetTransform()->Position();
    const Vector3 across = Flat(detector->Rotation() * Vector3::Right());
    _creatureLateral = Vector3::Dot(position - detector->Location(), across);
    _creatureHeight = position.y;
    const Engine::Transform* creatureRoot = controller->GetTransform();
    if (auto* collider = Engine::SceneManager::FindObjectOfType<Core::Player::Collisions::PlayerCollider>()) {
        // The creature grows as it evolves, and its collider with it.
        const Vector3 scale = collider->GetTransform()->LossyScale();
        // Only the horizontal scales matter for how wide the creature is on the road. If neither
        // collider shape is found, the last radius stays.
        const float across = std::max(std::fabs(scale.x), std::fabs(scale.z));
        if (const auto* capsule = collider->GetSceneObject()->GetComponent<Engine::CapsuleCollider>())
            _creatureRadius = capsule->Radius() * across;
        else if (const auto* sphere = collider->GetSceneObject()->GetComponent<Engine::SphereCollider>())
            _creatureRadius = sphere->Radius() * across;
    }

    _colliders.clear();
    Engine::SceneManager::FindObjectsOfType(_colliders);
    const float trackDistance = detector->TrackDistance();
    for (const Engine::Collider* collider : _colliders) {
        // Spikes switch their collider off while down, but their block in the road shows where they come up.
        if ((!collider->InWorld() && !collider->GetSceneObject()->GetComponent<Core::TrackObjects::Spikes>()) ||
            collider->GetTransform()->IsChildOf(creatureRoot))
            continue;
        Seen seen;
        // The id links this sighting to the record of the previous look.
        seen.id = collider->GetInstanceID();
        if (!Classify(*collider, seen))
            continue;
        Box box;
        Shape(*collider, box);
        Add(box, seen, horizon, trackDistance);
    }
    // A meteorite's circle shows where it lands before it falls; the circle has no collider of its own.
    _circles.clear();
    Engine::SceneManager::FindObjectsOfType(_circles);
    for (const Core::TrackObjects::WarningCircle* circle : _circles) {
        const Engine::Transform* t = circle->GetTransform();
        Box box;
        box.centre = t->Position();
        // Half the scale, but at least the default radius: scale 2 gives 1.2, scale 4 gives 2.
        box.half[0] = box.half[2] = std::max(std::fabs(t->LossyScale().x) * 0.5f, CircleRadius);
        box.half[1] = 0.5f;
        Seen seen;
        seen.id = circle->GetInstanceID();
        seen.kind = Kind::Lethal;
        Add(box, seen, horizon, trackDistance);
    }
    std::sort(_current.begin(), _current.end(), [](const Previous& a, const Previous& b) { return a.id < b.id; });
    // Swapping hands the new records to the next look and keeps both buffers' memory for reuse.
    _previous.swap(_current);
    // Set last, because EstimateSpeed needs the previous look's time throughout this one.
    _lastTime = Engine::Time::GetTime();
    return true;
}

} // namespace App
