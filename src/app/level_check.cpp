// The level checks.
#include "app/level_check.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>
#include <set>
#include <utility>

#include "boss_stats/enemy.h"
#include "dev_tools/element_indexer.h"
#include "dev_tools/level_elements_spawner.h"
#include "elements/basic_element.h"
#include "game_flow/art_style/art_bridge.h"
#include "game_flow/art_style/art_road.h"
#include "game_flow/art_style/level_art_style.h"
#include "game_flow/levels/level_info.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/physics/capsule_collider.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/spline/spline_path.h"
#include "player/motion/sideways_mover.h"
#include "player/motion/spline_motion_detector.h"
#include "track/elements/pickable_element.h"
#include "track/obstacles/circular_saw.h"
#include "track/obstacles/rock_death_collider.h"

namespace App {
namespace {

/// Units between two samples of the centre line; the free way is looked for at every sample.
constexpr float SampleStep = 0.25f;
/// How far from the centre line the boss may stand across the arena.
constexpr float MaxBossLateral = 8.0f;

// The game components that end the run on contact while they stand still on the road.
constexpr const char* LethalTypes[] = {"Core::TrackObjects::DeathTrigger", "Core::TrackObjects::Spikes",
                                       "Core::TrackObjects::RockDeathCollider"};

// A placed object's kind, by the first of these game components found in it, in this order: a saw carries a
// rock's death collider, a gate a pickable element.
constexpr std::pair<const char*, const char*> Kinds[] = {
    {"Core::TrackObjects::CircularSaw", "saw"},
    {"Core::TrackObjects::GateMultiplicationElements", "gate"},
    {"Core::TrackObjects::Gate", "door"},
    {"Core::TrackObjects::Rock", "rock"},
    {"Core::TrackObjects::Spikes", "spikes"},
    {"Core::TrackObjects::DeathTrigger", "pit"},
    {"Core::TrackObjects::MetheoritEmitter", "meteorites"},
    {"Core::TrackObjects::Dynamite", "dynamite"},
    {"Core::TrackObjects::Ink", "ink"},
    {"Core::TrackObjects::Catapult", "catapult"},
    {"Core::TrackObjects::Crossbow", "crossbow"},
    {"Core::TrackObjects::GunMashine", "gun"},
    {"Core::Treasure::TreasureKey", "key"},
    {"Core::TrackObjects::WaterTrigger", ""}, // the splash of a pit, counted with it
    {"Core::TrackObjects::FinishTrigger", ""},
    {"Core::TrackObjects::PlayerNormalizerTrigger", ""},
};

// The name must match exactly, so a component of a derived class is not found under its base's
// name. Working by name lets the tables above cover component types whose headers are not included
// here.
bool HasType(const Engine::SceneObject* o, std::string_view type) {
    for (const Engine::Component* c : o->Components())
        if (c->GetType().FullName() == type)
            return true;
    return false;
}

/// Every object of the subtree (inactive ones too) that carries a component of `type`.
std::vector<const Engine::SceneObject*> ObjectsWith(const Engine::SceneObject* root, std::string_view type) {
    // The list keeps the order of the walk, which FirstWith and the order of the findings depend
    // on.
    std::vector<const Engine::SceneObject*> out;
    root->VisitHierarchy(true, [&](const Engine::SceneObject* o) {
        if (HasType(o, type))
            out.push_back(o);
        return true;
    });
    return out;
}

// The whole subtree is collected even though one object is wanted. With several matches the first
// one visited wins, and null means there is none, so callers test the result before using it.
const Engine::SceneObject* FirstWith(const Engine::SceneObject* root, std::string_view type) {
    const auto found = ObjectsWith(root, type);
    return found.empty() ? nullptr : found.front();
}

std::string Units(float value) {
    // snprintf cuts a longer number to 31 characters and its terminator, so a huge value is
    // shortened instead of running past the buffer.
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    return text;
}

// The cast to unsigned char matters: std::tolower is undefined for a negative char, which a byte
// of a non-ASCII name can be.
std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

/// "Treasure Key 12" -> "treasure key": a placed copy's name without its number.
std::string KindOfName(const std::string& name) {
    // Digits and spaces are dropped from the end in any mix, so "Rock 2 3" becomes "rock", while a
    // digit inside the name stays. A name made of digits alone becomes empty, and ObjectsByKind
    // does not count an empty kind.
    std::size_t end = name.size();
    while (end > 0 && (std::isdigit(static_cast<unsigned char>(name[end - 1])) || name[end - 1] == ' '))
        --end;
    return Lower(name.substr(0, end));
}

} // namespace

std::string FormatFinding(const Finding& f) {
    return f.file + ": " + (f.object.empty() ? "" : f.object + ": ") + f.rule + ": " + f.message;
}

// Lays the track out as one list of samples that the other methods measure against. Without a
// detector, _player stays null and _points empty; CheckTrack then reports it and Check goes no
// further. The pointers kept here are not owned, so the built level must outlive this object.
LevelCheck::LevelCheck(std::string file, const Engine::SceneObject* root) : _file(std::move(file)), _root(root) {
    const auto* detector = root->GetComponentInChildren<Core::Player::Motion::SplineMotionDetector>(true);
    if (!detector)
        return;
    _player = detector->GetSceneObject();
    // The mover and the capsule are looked up on the detector's own object. When either is absent,
    // the default half-width of 3 or radius of 0.6 from the header stays in force.
    if (const auto* mover = _player->GetComponent<Core::Player::Motion::SidewaysMover>())
        _halfWidth = mover->TrackWidth() / 2.0f;
    if (const auto* capsule = _player->GetComponent<Engine::CapsuleCollider>())
        _creatureRadius = capsule->Radius();
    for (const auto& section : detector->Splines) {
        // The condition for skipping a section is the one CheckTrack reports, so a section left
        // out of the samples and of _length always has a finding to explain it.
        const Spline::SplinePath* path = section.SplineMain.Get();
        if (!path || path->NodeCount() < 2)
            continue;
        // Each later section starts one step in, so the joint is not stored twice and a sample's
        // index times SampleStep can serve as its distance. With two sections of 1 unit, the first
        // gives indices 0 to 4 and the second starts at index 5, which is 1.25 units along.
        const float length = path->Length();
        // The first sample of a section is the last of the one before when they meet.
        for (float d = _points.empty() ? 0.0f : SampleStep; d <= length; d += SampleStep) {
            // _points and _rights grow together and share an index; PlaceOf reads both with the
            // same one.
            const Spline::SplineSample s = path->Sample(d);
            _points.push_back(s.location);
            _rights.push_back(s.rotation * Engine::Vector3::Right());
        }
        _length += length;
    }
}

// Turns a world position into track coordinates: the nearest sample gives a rough distance, and
// the offset from that sample, split along and across the track, refines it. The other checks
// compare these coordinates, not world positions.
LevelCheck::Place LevelCheck::PlaceOf(Engine::Vector3 world) const {
    std::size_t best = 0;
    float bestDistance = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < _points.size(); ++i) {
        const Engine::Vector3 d = world - _points[i];
        // Height is ignored, so an object floating above the road still belongs to the sample
        // below it. On a tie the earlier sample is kept, because the comparison is strict.
        const float flat = d.x * d.x + d.z * d.z;
        if (flat < bestDistance) {
            bestDistance = flat;
            best = i;
        }
    }
    // Without samples there is nothing to index, and every position maps to distance 0, lateral 0.
    // Check stops before the placing checks in that case, since they would all compare zeros.
    if (_points.empty())
        return {};
    Engine::Vector3 offset = world - _points[best];
    offset.y = 0;
    const Engine::Vector3 right = _rights[best];
    // Right cross up points along the track: (1,0,0) x (0,1,0) = (0,0,1). Swapping the operands
    // would turn the distances round.
    const Engine::Vector3 forward = Engine::Vector3::Cross(right, Engine::Vector3::Up());
    // With sample 40 nearest and an offset of 0.1 ahead and 1.5 to the right, the result is {10.1,
    // 1.5}. Past either end the end sample stays nearest and the offset carries on in a straight
    // line, so distances can be negative or exceed the track's length; CheckArena relies on that
    // for the boss.
    return {static_cast<float>(best) * SampleStep + Engine::Vector3::Dot(offset, forward),
            Engine::Vector3::Dot(offset, right)};
}

void LevelCheck::Add(std::vector<Finding>& out, const Engine::SceneObject* object, const char* rule,
                     std::string message) const {
    // A null object leaves the path empty, which FormatFinding then omits from the text.
    out.push_back({_file, object ? object->Path() : std::string(), rule, std::move(message)});
}

// CheckTrack goes first because the others need samples to place things on. The remaining calls
// set only the order of the findings; none stops the ones after it.
void LevelCheck::Check(const std::vector<const Core::Data::LevelArtStyle*>& styles, std::vector<Finding>& out) const {
    CheckTrack(out);
    if (_points.empty())
        return; // nothing else can be placed on a track that is not there
    CheckFinish(out);
    CheckArena(out);
    CheckOpenPath(out);
    CheckDefaultElements(out);
    CheckGate(out);
    CheckArtStyles(styles, out);
}

void LevelCheck::CheckTrack(std::vector<Finding>& out) const {
    constexpr const char* Rule = "continuous track";
    // The return guards the lookup on _player that follows. Past it the detector is known to
    // exist, since _player is the very object the constructor found it on.
    if (!_player) {
        Add(out, _root, Rule, "no player with a spline motion detector");
        return;
    }
    const auto& sections = _player->GetComponent<Core::Player::Motion::SplineMotionDetector>()->Splines;
    if (sections.empty())
        Add(out, _player, Rule, "the spline motion detector lists no section");
    // The last usable section, not simply the one before. After a broken section the next gap is
    // measured from the last good one, so a hole in the list can also show up as a gap.
    const Spline::SplinePath* previous = nullptr;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const Spline::SplinePath* path = sections[i].SplineMain.Get();
        const std::string which = "section " + std::to_string(i + 1);
        // A section with no path has no object of its own to name, so the finding goes to the
        // player, whose detector lists it.
        if (!path || path->NodeCount() < 2) {
            Add(out, path ? path->GetSceneObject() : _player, Rule, which + " has no main spline of two nodes or more");
            continue;
        }
        if (previous) {
            // This distance is a full three-dimensional one, so a step in height counts as a gap
            // too. A gap of exactly MaxSectionGap passes; 0.20 is reported.
            const float gap =
                Engine::Vector3::Distance(path->Sample(0).location, previous->Sample(previous->Length()).location);
            if (gap > MaxSectionGap)
                Add(out, path->GetSceneObject(), Rule,
                    which + " starts " + Units(gap) + " units from the end of the section before it (at most " +
                        Units(MaxSectionGap) + ")");
        }
        previous = path;
    }
}

void LevelCheck::CheckFinish(std::vector<Finding>& out) const {
    constexpr const char* Rule = "finish after the normalizer";
    const auto* normalizer = FirstWith(_root, "Core::TrackObjects::PlayerNormalizerTrigger");
    const auto* finish = FirstWith(_root, "Core::TrackObjects::FinishTrigger");
    // Both triggers are tested before returning, so a level lacking both gets two findings at
    // once. Only with both present is there an order to compare.
    if (!normalizer)
        Add(out, _root, Rule, "no player normalizer trigger");
    if (!finish)
        Add(out, _root, Rule, "no finish trigger");
    if (!normalizer || !finish)
        return;
    const Place n = PlaceOf(normalizer->GetTransform()->Position());
    const Place f = PlaceOf(finish->GetTransform()->Position());
    // Equal distances fail as well: with both at 90.00 the finish is not after the normalizer. The
    // objects' own positions are compared, not the extents of their colliders.
    if (f.distance <= n.distance)
        Add(out, finish, Rule,
            "the finish stands " + Units(f.distance) + " units along the track, not after the normalizer at " +
                Units(n.distance));
}

void LevelCheck::CheckArena(std::vector<Finding>& out) const {
    constexpr const char* Rule = "reachable boss arena";
    // The level info is looked for on the root alone, not in its children. A missing info and an
    // info without a boss give the same finding.
    const auto* info = _root->GetComponent<Core::LevelSystem::Definition::LevelInfo>();
    const Core::Battle::Enemy* boss = info ? info->Boss() : nullptr;
    if (!boss) {
        Add(out, _root, Rule, "the level info names no boss");
        return;
    }
    // This is independent of the boss's position, so the check goes on after reporting it.
    if (!FirstWith(_root, "Core::Battle::FinalGame"))
        Add(out, _root, Rule, "no final game to start the battle");
    const Place p = PlaceOf(boss->GetSceneObject()->GetTransform()->Position());
    // PlaceOf measures from the start of the track, so the arena begins at _length. On a track of
    // 200 units, a boss at distance 212 is 12 beyond the end and passes, while one at 235 is
    // reported as 35.00 beyond.
    if (p.distance < _length || p.distance > _length + MaxBossDistance || std::fabs(p.lateral) > MaxBossLateral)
        Add(out, boss->GetSceneObject(), Rule,
            "the boss stands " + Units(p.distance - _length) + " units beyond the track's end and " + Units(p.lateral) +
                " across it; the arena is 0 to " + Units(MaxBossDistance) + " beyond and " + Units(MaxBossLateral) +
                " either side");
}

// Reduces each deadly collider to a rectangle in track coordinates, which CheckOpenPath cuts
// through at every sample. A rotated box or a bend in the road makes the rectangle larger than the
// collider's real outline.
std::vector<LevelCheck::Span> LevelCheck::LethalSpans() const {
    std::vector<Span> spans;
    auto addCorners = [&](const Engine::SceneObject* o, const std::vector<Engine::Vector3>& corners, float margin) {
        // The limits start inverted so that the first corner sets all four. lowest() is needed for
        // the maxima, because min() of a float is the smallest positive normal value and would
        // beat every negative lateral.
        Span s{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(),
               std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(), o->Path()};
        for (const Engine::Vector3& c : corners) {
            // Each corner finds its own nearest sample, so an obstacle lying over a bend is
            // measured along the curve. Corners at distances 10 and 12 and laterals -1 and 1, with
            // no margin, give from 10, to 12, left -1, right 1.
            const Place p = PlaceOf(c);
            s.from = std::min(s.from, p.distance - margin);
            s.to = std::max(s.to, p.distance + margin);
            s.left = std::min(s.left, p.lateral - margin);
            s.right = std::max(s.right, p.lateral + margin);
        }
        spans.push_back(s);
    };
    // A saw's blade sweeps its slide: its collider is taken at both ends and everywhere between.
    std::vector<std::pair<const Engine::SceneObject*, Engine::Vector3>> slides;
    // A saw enters the list only with its blade and both end points set; otherwise its collider is
    // taken just where it stands.
    std::vector<Core::TrackObjects::CircularSaw*> saws;
    _root->GetComponentsInChildren(saws, true);
    for (const auto* saw : saws)
        if (saw->Blade() && saw->StartPoint() && saw->EndPoint())
            slides.emplace_back(saw->Blade()->GetSceneObject(),
                                saw->EndPoint()->Position() - saw->StartPoint()->Position());
    for (const char* type : LethalTypes)
        for (const Engine::SceneObject* o : ObjectsWith(_root, type)) {
            const Engine::Transform* t = o->GetTransform();
            // The collider may sit on the blade or anywhere beneath it, so the parents are climbed
            // in search of a blade. Without a match the slide stays zero and the obstacle counts
            // as fixed.
            Engine::Vector3 slide{};
            for (const auto& [blade, way] : slides)
                for (const Engine::SceneObject* p = o; p; p = p->Parent())
                    if (p == blade)
                        slide = way;
            std::vector<Engine::Vector3> corners;
            float margin = 0.0f;
            // A box is preferred over a sphere when an object has both. An object with neither
            // adds no span and so never narrows the road.
            if (const auto* box = o->GetComponent<Engine::BoxCollider>()) {
                const Engine::Vector3 half = box->Size() * 0.5f;
                // The three low bits of i choose the signs of x, y and z, which yields each corner
                // once: i = 5 is binary 101, so +x, -y, +z. TransformPoint then applies the
                // object's placement, so the corners are in world space.
                for (int i = 0; i < 8; ++i)
                    corners.push_back(t->TransformPoint(box->Center() + Engine::Vector3{i & 1 ? half.x : -half.x,
                                                                                        i & 2 ? half.y : -half.y,
                                                                                        i & 4 ? half.z : -half.z}));
            } else if (const auto* sphere = o->GetComponent<Engine::SphereCollider>()) {
                // The largest axis scale is used, so the sphere is never taken too small: radius
                // 0.5 under scale (2, 1, -3) becomes 1.5. The absolute values keep a mirrored axis
                // from counting as small. One centre point with this margin replaces the corners a
                // box has.
                const Engine::Vector3 scale = t->LossyScale();
                margin = sphere->Radius() * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
                corners.push_back(t->TransformPoint(sphere->Center()));
            } else
                continue;
            // The count is taken before the loop because the loop appends to the same vector;
            // testing against corners.size() would never end. The rectangle round the original and
            // shifted corners takes in the positions between them.
            const std::size_t count = corners.size();
            if (slide.SqrMagnitude() > 0)
                for (std::size_t i = 0; i < count; ++i)
                    corners.push_back(corners[i] + slide);
            addCorners(o, corners, margin);
        }
    return spans;
}

void LevelCheck::CheckOpenPath(std::vector<Finding>& out) const {
    const std::vector<Span> spans = LethalSpans();
    // At every sample the creature's centre needs a place within the road's half-width that keeps its radius clear
    // of every obstacle there. A stretch that has none is reported once, with the obstacles that close it.
    bool blocked = false;
    // The loop covers the track only; obstacles beyond _length, in the arena, are not looked at.
    for (float d = 0; d <= _length; d += SampleStep) {
        std::vector<std::pair<float, float>> closed;
        std::vector<const Span*> here;
        for (const Span& s : spans)
            if (d >= s.from && d <= s.to) {
                // Widening each obstacle by the creature's radius lets the creature be treated as
                // a point. With radius 0.6, an obstacle from 0.5 to 3 forbids centres from -0.1 to
                // 3.6.
                closed.emplace_back(s.left - _creatureRadius, s.right + _creatureRadius);
                here.push_back(&s);
            }
        // Sorting by left edge lets one pass from left to right merge overlapping intervals. With
        // half-width 3, the intervals -3.6 to 0.1 and -0.1 to 3.6 move free from -3 to 0.1 to 3.6
        // and close the road; -3.6 to -0.4 and 0.4 to 3.6 leave a gap between -0.4 and 0.4.
        std::sort(closed.begin(), closed.end());
        float free = -_halfWidth; // the leftmost centre not yet shown to be closed
        bool open = false;
        for (const auto& [a, b] : closed) {
            if (a > free) {
                open = true;
                break;
            }
            // The maximum keeps free from moving back when an interval lies inside an earlier one:
            // after one ending at 2, another ending at 0 changes nothing.
            free = std::max(free, b);
        }
        // What remains to the right of the last interval counts too. A sample with no obstacles is
        // open through this test, as free is still at the left edge.
        open = open || free < _halfWidth;
        // Only the first blocked sample of a stretch is written out, so the names are those of the
        // obstacles at that point. Calling front() on the list needs a half-width above zero: a
        // sample without obstacles then always counts as open, so a blocked one has at least one.
        if (!open && !blocked) {
            std::string names;
            for (const Span* s : here)
                names += (names.empty() ? "" : ", ") + s->object;
            out.push_back({_file, here.front()->object, "open path",
                           "no way past at " + Units(d) + " units along the track for a creature " +
                               Units(2 * _creatureRadius) + " wide: " + names + " close the whole road"});
        }
        // An open sample clears the flag, so a second closed stretch further on gets its own
        // finding.
        blocked = !open;
    }
}

void LevelCheck::CheckDefaultElements(std::vector<Finding>& out) const {
    constexpr const char* Rule = "right elements on the track";
    // A missing info is passed over silently here because CheckArena, which runs earlier, has
    // already reported it.
    const auto* info = _root->GetComponent<Core::LevelSystem::Definition::LevelInfo>();
    if (!info)
        return;
    if (info->DefaultElements().empty())
        Add(out, _root, Rule, "the level has no default elements");
    // Elements are matched by address, not by name, so the pickable or slot must refer to the same
    // element object as the default list.
    std::set<const Core::Player::Evolution::BasicElement*> reached;
    std::vector<Core::TrackObjects::PickableElement*> pickables;
    _root->GetComponentsInChildren(pickables, true);
    // Being on the road means a lateral within the half-width and a distance from 0 to _length,
    // limits included. With half-width 3, a pickable at lateral 3.4 does not count, even if its
    // collider reaches over the edge. A null element is ignored.
    auto reach = [&](const Engine::SceneObject* o, const Core::Player::Evolution::BasicElement* element) {
        const Place place = PlaceOf(o->GetTransform()->Position());
        if (element && std::fabs(place.lateral) <= _halfWidth && place.distance >= 0 && place.distance <= _length)
            reached.insert(element);
    };
    for (const auto* p : pickables)
        reach(p->GetSceneObject(), p->Element());
    // A slot counts as the element its spawner will put there when the level starts.
    for (const auto& [slot, element] : SlotElements(&out))
        reach(slot, element);
    // A null entry gets its own finding and is skipped, since the test below needs its name. One
    // copy within reach is enough for each element.
    for (const auto& element : info->DefaultElements()) {
        if (!element) {
            Add(out, _root, Rule, "a default element is missing");
            continue;
        }
        if (!reached.count(element.Get()))
            Add(out, _root, Rule, "no " + element->Name() + " lies on the road within reach of a lane");
    }
}

// CheckDefaultElements passes a list and so reports the slots that cannot be filled; ObjectsByKind
// passes null and gets the same pairs without repeating those findings.
std::vector<std::pair<const Engine::SceneObject*, const Core::Player::Evolution::BasicElement*>>
LevelCheck::SlotElements(std::vector<Finding>* out) const {
    constexpr const char* Rule = "element slots";
    std::vector<Core::LevelEditorTools::ElementIndexer*> slots;
    _root->GetComponentsInChildren(slots, true);
    // The first spawner found serves every slot. Its absence is tested inside the loop, so a level
    // with neither slots nor spawner has nothing to report, while each slot left without one is
    // named.
    const auto* spawner = _root->GetComponentInChildren<Core::LevelEditorTools::LevelElementsSpawner>(true);
    std::vector<std::pair<const Engine::SceneObject*, const Core::Player::Evolution::BasicElement*>> placed;
    for (const auto* slot : slots) {
        const Engine::SceneObject* o = slot->GetSceneObject();
        const int index = slot->ElementMapIndex();
        if (!spawner) {
            if (out)
                Add(*out, o, Rule, "no level elements spawner fills the slot");
            continue;
        }
        const auto& list = spawner->ElementsToSpawn();
        // The size is cast to int so that the comparison stays signed. For a list of four, 0 to 3
        // are valid, and -1 and 4 are reported.
        if (index < 0 || index >= static_cast<int>(list.size())) {
            if (out)
                Add(*out, o, Rule,
                    "the slot asks for element " + std::to_string(index) + " of the spawner's " +
                        std::to_string(list.size()) + " (" + spawner->GetSceneObject()->Path() + ")");
            continue;
        }
        const auto* element = list[static_cast<std::size_t>(index)].Get();
        // An entry must have a template as well, as the slot would otherwise have nothing to show.
        // Past this point the element is not null, so callers may use it directly.
        if (!element || !element->Template()) {
            if (out)
                Add(*out, o, Rule, "element " + std::to_string(index) + " of the spawner has no pickable template");
            continue;
        }
        placed.emplace_back(o, element);
    }
    return placed;
}

void LevelCheck::CheckGate(std::vector<Finding>& out) const {
    // The first gate on the road ends the check, so gates placed elsewhere do not matter as long
    // as one is in reach. The limits are those used for the elements.
    for (const Engine::SceneObject* gate : ObjectsWith(_root, "Core::TrackObjects::GateMultiplicationElements")) {
        const Place p = PlaceOf(gate->GetTransform()->Position());
        if (std::fabs(p.lateral) <= _halfWidth && p.distance >= 0 && p.distance <= _length)
            return;
    }
    Add(out, _root, "multiplier gate", "no multiplier gate on the road");
}

void LevelCheck::CheckArtStyles(const std::vector<const Core::Data::LevelArtStyle*>& styles,
                                std::vector<Finding>& out) const {
    using Angle = Core::LevelEnvironment::ArtRoad::RoadAngel;
    using Style = Core::Data::LevelArtStyle;
    // What the level's pieces ask of a style, with the first piece that asks it.
    std::vector<std::pair<std::string, std::pair<Engine::Material* (Style::*)() const, const Engine::SceneObject*>>>
        needs;
    // Records each requirement once, with the first piece that has it, so a level with fifty
    // straight roads gives one finding per style rather than fifty. The search is linear, which
    // keeps the order in which the needs were met.
    auto need = [&](const std::string& what, Engine::Material* (Style::*slot)() const, const Engine::SceneObject* o) {
        for (const auto& n : needs)
            if (n.first == what)
                return;
        needs.push_back({what, {slot, o}});
    };
    std::vector<Core::LevelEnvironment::ArtRoad*> roads;
    _root->GetComponentsInChildren(roads, true);
    for (const auto* road : roads) {
        const Engine::SceneObject* o = road->GetSceneObject();
        // The angle picks which inside material is needed; the border is required whatever the
        // angle.
        switch (road->RoadDegree()) {
        case Angle::Straight:
            need("straight road", &Style::RoadInside, o);
            break;
        case Angle::Degree15:
            need("15 degree road", &Style::RoadInside15, o);
            break;
        case Angle::Degree30:
            need("30 degree road", &Style::RoadInside30, o);
            break;
        }
        need("road border", &Style::RoadBorder, o);
    }
    std::vector<Core::LevelEnvironment::ArtBridge*> bridges;
    _root->GetComponentsInChildren(bridges, true);
    for (const auto* bridge : bridges) {
        need("bridge", &Style::BridgeInside, bridge->GetSceneObject());
        need("bridge end", &Style::BridgeUpAndDown, bridge->GetSceneObject());
        need("bridge wall", &Style::BridgeWall, bridge->GetSceneObject());
    }
    // Water is asked of a style only when the level has a water renderer.
    if (const auto* info = _root->GetComponent<Core::LevelSystem::Definition::LevelInfo>())
        if (const auto* water = info->ArtComponents().WaterRenderer())
            need("water", &Style::Water, water->GetSceneObject());
    for (std::size_t i = 0; i < styles.size(); ++i) {
        // A style without a resource path is named by its zero-based position in the list.
        const std::string name =
            styles[i]->ResourcePath().empty() ? "art style " + std::to_string(i) : styles[i]->ResourcePath();
        // Every style is tested against every need, so two styles lacking water give two findings
        // on the same object. The member pointer is bound in parentheses because a call binds
        // tighter than ->*.
        for (const auto& [what, slot] : needs)
            if (!(styles[i]->*slot.first)())
                Add(out, slot.second, "art styles cover the roads", name + " has no material for the " + what);
    }
}

std::map<std::string, int> LevelCheck::ObjectsByKind() const {
    std::map<std::string, int> counts;
    const auto slots = SlotElements(nullptr);
    // Only the direct children of these two groups are counted, each as one object however many
    // components its subtree holds. A group the level lacks is skipped.
    for (const Engine::Transform* group :
         {_root->GetTransform()->Find("Track Objects"), _root->GetTransform()->Find("Elements")}) {
        if (!group)
            continue;
        for (const Engine::Transform* child : group->Children()) {
            const Engine::SceneObject* o = child->GetSceneObject();
            std::string kind;
            // Kept apart from kind because some table entries have an empty name. Without it, a
            // finish trigger would look unmatched and be counted under its object name.
            bool found = false;
            for (const auto& [type, name] : Kinds)
                if (FirstWith(o, type)) {
                    // The first match in the table wins, and the break below holds to that: a saw
                    // is also found under a later entry if it has one, which would overwrite its
                    // kind.
                    kind = name;
                    found = true;
                    if (kind == "rock")
                        if (const auto* c = o->GetComponentInChildren<Core::TrackObjects::RockDeathCollider>(true);
                            c && c->IsRocket())
                            kind = "rocket";
                    break;
                }
            if (!found) {
                // A slot's element takes precedence over that of a pickable already in it, as the
                // spawner decides what lies there when the level starts. With no element at all
                // the object's name is used, so "Barrel 7" counts as "barrel".
                const auto* pickable = o->GetComponentInChildren<Core::TrackObjects::PickableElement>(true);
                const Core::Player::Evolution::BasicElement* element = pickable ? pickable->Element() : nullptr;
                for (const auto& [slot, filled] : slots)
                    if (slot == o)
                        element = filled;
                kind = element ? Lower(element->Name()) : KindOfName(o->GetName());
            }
            // Empty kinds are left out here, which drops the triggers. The map returns the rest in
            // alphabetical order, and the listing prints them so.
            if (!kind.empty())
                ++counts[kind];
        }
    }
    return counts;
}

} // namespace App
