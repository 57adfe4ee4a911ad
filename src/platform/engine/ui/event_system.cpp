// UI raycasts and pointer event delivery.
#include "platform/engine/ui/event_system.h"

#include <deque>

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/callback_guard.h"
#include "platform/engine/core/input.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/input_field.h"
#include "platform/engine/ui/mask.h"
#include "platform/engine/ui/pointer_handlers.h"
#include "platform/engine/ui/selectable.h"
#include "platform/engine/ui/ui_behaviour.h"

namespace Engine {
namespace {

// Turns the state of one pointer into handler calls, frame by frame. At the press, Process()
// raycasts and stores in PressState which objects will get the later events; until the release it
// sends those events through Execute(), then clears the state. Raycasts collect the graphics of
// each root canvas in drawing order and walk them backwards, so the topmost comes first. Handlers
// run in the middle of this and may change the scene, so stored objects are held as Ref and
// resolved again at each use.
const Reflect::Registrar downRegistration = Reflect::Class<IPointerDownHandler>("Engine::IPointerDownHandler");
const Reflect::Registrar upRegistration = Reflect::Class<IPointerUpHandler>("Engine::IPointerUpHandler");
const Reflect::Registrar clickRegistration = Reflect::Class<IPointerClickHandler>("Engine::IPointerClickHandler");
const Reflect::Registrar beginDragRegistration = Reflect::Class<IBeginDragHandler>("Engine::IBeginDragHandler");
const Reflect::Registrar dragRegistration = Reflect::Class<IDragHandler>("Engine::IDragHandler");
const Reflect::Registrar endDragRegistration = Reflect::Class<IEndDragHandler>("Engine::IEndDragHandler");

// One press, from down to release. The three objects are found once, at the press, and may differ:
// a button inside a scrolling list can take the click while the list takes the drag.
struct PressState {
    bool pressed = false;
    bool dragging = false;
    Vector2 pressPosition;
    Vector2 lastDragPosition;
    Ref<SceneObject> pressObject;
    Ref<SceneObject> clickObject;
    Ref<SceneObject> dragObject;
};

struct SystemState {
    PressState press;
    float dragThreshold = 10.0f;
    std::vector<Graphic*> drawn; // reused by raycasts
};

SystemState& S() {
    static SystemState s;
    return s;
}

const int resetHook = Runtime::AddResetHook([] { EventSystem::Reset(); });

// Behaviours and UI behaviours answer for their own enabled state; for other components only the
// activity of their object counts.
bool IsLive(const Component* c) {
    if (auto* b = Reflect::Cast<Behaviour>(c))
        return b->IsActiveAndEnabled();
    if (auto* u = Reflect::Cast<UIBehaviour>(c))
        return u->IsActiveAndEnabled();
    return c->GetSceneObject()->ActiveInHierarchy();
}

template <class H>
bool HasHandler(const SceneObject* o) {
    for (Component* c : o->Components())
        if (Reflect::Cast<H>(c) && IsLive(c))
            return true;
    return false;
}

/// The nearest object at or above `from` with a live handler of kind H.
template <class H>
SceneObject* FindHandler(SceneObject* from) {
    for (SceneObject* o = from; o; o = o->Parent())
        if (HasHandler<H>(o))
            return o;
    return nullptr;
}

/// Component lists for event delivery, one per nesting level (a handler may raise further events); a deque
/// keeps each list in place while deeper ones are added, and the lists keep their storage between events.
struct DeliveryBuffers {
    std::deque<std::vector<Ref<Component>>> lists;
    std::size_t depth = 0;
};

DeliveryBuffers& Buffers() {
    static DeliveryBuffers b;
    return b;
}

/// Calls every live handler of kind H on `target`.
template <class H, class F>
void Execute(SceneObject* target, const char* callback, F&& call) {
    if (!target)
        return;
    DeliveryBuffers& b = Buffers();
    // The depth is the index of the list to use: an outermost event takes list 0, an event raised
    // inside one of its handlers takes list 1.
    if (b.depth == b.lists.size())
        b.lists.emplace_back();
    std::vector<Ref<Component>>& refs = b.lists[b.depth++];
    // Gives the list back on every way out, including an exception, so the depth always matches
    // the real nesting.
    struct Leave {
        DeliveryBuffers& b;
        ~Leave() { --b.depth; }
    } leave{b};
    // Handlers may change the object's components; each one is looked up again before its call.
    refs.assign(target->Components().begin(), target->Components().end());
    // The list is fixed before the first call: components added by a handler miss this event, and
    // ones destroyed or disabled by an earlier handler are skipped.
    for (std::size_t i = 0; i < refs.size(); ++i) {
        Component* c = refs[i].Get();
        if (!c || !IsLive(c))
            continue;
        if (auto* h = Reflect::Cast<H>(c))
            CallbackGuard::Run(c, callback, [&] { call(*h); });
    }
}

/// Graphics of a canvas's subtree that take hits, in drawing order (parents before children, siblings in
/// order).
void CollectTargets(const SceneObject* root, std::vector<Graphic*>& out) {
    root->VisitHierarchy(false, [&](const SceneObject* o) {
        for (Component* c : o->Components())
            if (auto* g = Reflect::Cast<Graphic>(c); g && g->IsActiveAndEnabled() && g->GetRaycastTarget())
                out.push_back(g);
        return true;
    });
}

// Takes a snapshot of the press as it stands, so callers set p.dragging first when the event
// should already report a drag.
PointerEventData MakeData(Vector2 position, Vector2 delta, SceneObject* hit) {
    PressState& p = S().press;
    PointerEventData d;
    d.position = position;
    d.delta = delta;
    d.pressPosition = p.pressPosition;
    d.hitObject = hit;
    d.pressObject = p.pressObject.Get();
    d.dragging = p.dragging;
    return d;
}

// Sends a drag step only when the pointer has moved since the last one. That position starts at
// the press, so the first step also covers the distance spent reaching the threshold.
void SendDrag(Vector2 position) {
    PressState& p = S().press;
    if (position == p.lastDragPosition)
        return;
    PointerEventData d = MakeData(position, position - p.lastDragPosition, nullptr);
    // Moved on after the delta is taken from the old value, and before the handlers run.
    p.lastDragPosition = position;
    Execute<IDragHandler>(p.dragObject.Get(), "OnDrag", [&](IDragHandler& h) { h.OnDrag(d); });
}

} // namespace

void EventSystem::RaycastAll(Vector2 screenPoint, std::vector<Graphic*>& out) {
    (void)resetHook;
    out.clear();
    std::vector<Graphic*>& drawn = S().drawn;
    const std::vector<Canvas*>& canvases = Canvas::RootCanvasesInDrawingOrder();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        drawn.clear();
        CollectTargets((*canvas)->GetSceneObject(), drawn);
        // The rectangle test comes first, so groups and masks are consulted only for graphics that
        // lie under the point.
        for (auto g = drawn.rbegin(); g != drawn.rend(); ++g)
            if ((*g)->Contains(screenPoint) && CanvasGroup::BlocksRaycastsAt((*g)->GetSceneObject()) &&
                Mask::InsideMasksAbove((*g)->GetSceneObject(), screenPoint))
                out.push_back(*g);
    }
}

SceneObject* EventSystem::Raycast(Vector2 screenPoint) {
    // Kept apart from the shared `drawn` list, which RaycastAll() clears for each canvas while it
    // fills this one.
    static std::vector<Graphic*> hits;
    RaycastAll(screenPoint, hits);
    return hits.empty() ? nullptr : hits.front()->GetSceneObject();
}

float EventSystem::GetDragThreshold() {
    return S().dragThreshold;
}
void EventSystem::SetDragThreshold(float pixels) {
    S().dragThreshold = pixels;
}
SceneObject* EventSystem::PressedObject() {
    return S().press.pressObject.Get();
}
bool EventSystem::IsDragging() {
    return S().press.dragging;
}

// Sends no up or end-drag event; the objects of a press in progress are simply forgotten.
void EventSystem::Reset() {
    S().press = PressState{};
    S().dragThreshold = 10.0f;
}

void EventSystem::Process() {
    for (Selectable* s : Selectable::All())
        s->RefreshTint();
    // Runs before the press is delivered, so a field that loses focus to this click finishes its
    // edit before any down handler is called.
    InputField::ProcessFrame();

    PressState& p = S().press;
    const Vector2 position = Input::PointerPosition();

    if (Input::GetPointerDown()) {
        // Clears what an earlier press left behind, so its drag flag and objects cannot leak into
        // this one.
        p = PressState{};
        p.pressed = true;
        p.pressPosition = position;
        p.lastDragPosition = position;
        SceneObject* hit = Raycast(position);
        SceneObject* down = FindHandler<IPointerDownHandler>(hit);
        p.clickObject = FindHandler<IPointerClickHandler>(hit);
        // Without a down handler the click handler's object counts as pressed, and so also gets
        // the up event.
        p.pressObject = down ? down : p.clickObject.Get();
        // Only a drag handler makes an object draggable: one that handles just the begin or end of
        // a drag is not found here and gets neither event.
        p.dragObject = FindHandler<IDragHandler>(hit);
        PointerEventData d = MakeData(position, Vector2::Zero(), hit);
        Execute<IPointerDownHandler>(down, "OnPointerDown", [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    }
    // Also stops here when a down handler called Reset(), since `p` refers to the shared state.
    if (!p.pressed)
        return;

    // If the pointer went down but is no longer held, this is passed over and the press is
    // released in the same call.
    if (Input::GetPointer()) {
        // With a press at (100, 100) and a threshold of 10, a pointer at (112, 100) begins the
        // drag with a delta of (12, 0), and the first drag step follows in the same frame.
        if (!p.dragging && p.dragObject && Vector2::Distance(position, p.pressPosition) >= S().dragThreshold) {
            p.dragging = true;
            PointerEventData d = MakeData(position, position - p.pressPosition, nullptr);
            Execute<IBeginDragHandler>(p.dragObject.Get(), "OnBeginDrag",
                                       [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        }
        if (p.dragging)
            SendDrag(position);
        return;
    }

    // Released (or the press was lost without an up, e.g. after a reset of the input state).
    if (p.dragging)
        SendDrag(position);
    // The up event goes to the pressed object wherever the pointer is now; this new hit only fills
    // the event data and decides the click.
    SceneObject* hit = Raycast(position);
    PointerEventData d = MakeData(position, position - p.pressPosition, hit);
    Execute<IPointerUpHandler>(p.pressObject.Get(), "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    SceneObject* click = p.clickObject.Get();
    // A drag cancels the click of another object, as when a list is dragged by one of its buttons.
    // An object that handles both still gets its click.
    const bool dragTookIt = p.dragging && p.dragObject.Get() != click;
    // Handlers are compared, not the graphics hit: pressing a button's label and releasing over
    // its icon is still a click on the button.
    if (click && !dragTookIt && FindHandler<IPointerClickHandler>(hit) == click)
        Execute<IPointerClickHandler>(click, "OnPointerClick", [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    if (p.dragging)
        Execute<IEndDragHandler>(p.dragObject.Get(), "OnEndDrag", [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    // Cleared last, so up, click and end-drag handlers can still ask for the pressed object and
    // the drag.
    p = PressState{};
}

} // namespace Engine
