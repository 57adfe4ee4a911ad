// Fetching required components with readable errors, and filling marked fields and properties.
#include "spawning/validation/validation_extensions.h"

#include <string>

#include "platform/engine/core/scene_manager.h"
#include "spawning/validation/component_validation_errors.h"
#include "spawning/validation/i_anchor.h"

namespace Corvane::Validation {
namespace {

// The Require functions check their arguments, reduce the context to a scene object where the
// search starts from one, and end in Find, FindFromAnchor or FindAnywhere, which give a component
// or throw the error of that search. ResolveDependencies reaches the same searches through
// reflection: it lists the marked members, lets Resolve choose the search from each mark's source,
// and stores the result in the member. Nothing is remembered between calls, so every call searches
// again.
const Reflect::Type& Checked(const Reflect::Type* type) {
    if (!type)
        throw ArgumentNullError("type");
    return *type;
}

// Prefers the name of the object a component sits on, since that tells where in the scene the call
// came from. A component without an object, or another kind of engine object, gives its own name.
// The context must not be null; FindAnywhere tests it first.
std::string NameOf(const Engine::Object* context) {
    if (auto* component = dynamic_cast<const Engine::Component*>(context))
        if (component->GetSceneObject())
            return component->GetSceneObject()->GetName();
    return context->GetName();
}

} // namespace

const Engine::SceneObject* ValidationExtensions::ObjectOf(const Engine::Component* context) {
    if (!context)
        throw ArgumentNullError("context");
    return context->GetSceneObject();
}

const Engine::SceneObject* ValidationExtensions::ObjectOf(const Engine::SceneObject* context) {
    if (!context)
        throw ArgumentNullError("context");
    return context;
}

// Turns an empty search result into an exception, so callers can use the returned component
// without a null test. The error class follows the search, and its text names the object where the
// search started.
Engine::Component* ValidationExtensions::Find(Search search, const Engine::SceneObject* context,
                                              const Reflect::Type& type) {
    switch (search) {
    case Search::Local:
        if (Engine::Component* c = context->GetComponent(type))
            return c;
        throw ComponentValidationError(type.FullName(), context->GetName());
    case Search::Parents:
        if (Engine::Component* c = context->GetComponentInParent(type))
            return c;
        throw ParentComponentValidationError(type.FullName(), context->GetName());
    case Search::Children:
        if (Engine::Component* c = context->GetComponentInChildren(type))
            return c;
        throw ChildrenComponentValidationError(type.FullName(), context->GetName());
    }
    // Reached only by a value outside the enum, as each case above returns or throws.
    return nullptr;
}

// Chains two searches: up to the nearest anchor, then down from the anchor's object. Without an
// anchor the first one throws, and the error then names IAnchor as the missing type, not the type
// asked for.
Engine::Component* ValidationExtensions::FindFromAnchor(const Engine::SceneObject* context, const Reflect::Type& type) {
    // IAnchor is not derived from Component, so a plain static_cast cannot lead from one to the
    // other; the reflected type supplies the address of the IAnchor part.
    auto* anchor = static_cast<IAnchor*>(
        Reflect::TypeOf<IAnchor>().CastRaw(Find(Search::Parents, context, Reflect::TypeOf<IAnchor>())));
    // If this search fails, the error names the anchor's object rather than the original context.
    return Find(Search::Children, anchor->GetSceneObject(), type);
}

// Tries the scene roots in the order the scene manager lists them and stops at the first match. A
// null context is allowed here and only shortens the error; with a context on an object named
// Door, the text ends in "was not found (called from Door)."
Engine::Component* ValidationExtensions::FindAnywhere(const Engine::Object* context, const Reflect::Type& type) {
    std::vector<Engine::SceneObject*> roots;
    Engine::SceneManager::Roots(roots);
    for (const Engine::SceneObject* root : roots)
        if (Engine::Component* c = root->GetComponentInChildren(type))
            return c;
    throw AnywhereComponentValidationError(type.FullName(),
                                           context ? std::optional<std::string>(NameOf(context)) : std::nullopt);
}

void ValidationExtensions::Require(const Engine::Component* context, const Reflect::Type* type,
                                   Engine::Component*& component) {
    // A statement of its own, because C++ leaves the order of argument evaluation open: with
    // context and type both null, the error is sure to name the context. The overloads below do
    // the same.
    const Engine::SceneObject* obj = ObjectOf(context);
    component = Find(Search::Local, obj, Checked(type));
}

void ValidationExtensions::RequireInParent(const Engine::Component* context, const Reflect::Type* type,
                                           Engine::Component*& component) {
    const Engine::SceneObject* obj = ObjectOf(context);
    component = Find(Search::Parents, obj, Checked(type));
}

void ValidationExtensions::RequireInChildren(const Engine::Component* context, const Reflect::Type* type,
                                             Engine::Component*& component) {
    const Engine::SceneObject* obj = ObjectOf(context);
    component = Find(Search::Children, obj, Checked(type));
}

void ValidationExtensions::RequireInChildren(const Engine::SceneObject* context, const Reflect::Type* type,
                                             Engine::Component*& component) {
    const Engine::SceneObject* obj = ObjectOf(context);
    component = Find(Search::Children, obj, Checked(type));
}

void ValidationExtensions::RequireAnywhere(const Engine::Object* context, const Reflect::Type* type,
                                           Engine::Object*& component) {
    // FindAnywhere would accept a null context, so it has to be refused here.
    if (!context)
        throw ArgumentNullError("context");
    component = FindAnywhere(context, Checked(type));
}

void ValidationExtensions::RequireFromAnchor(const Engine::Component* context, const Reflect::Type* type,
                                             Engine::Component*& component) {
    const Engine::SceneObject* obj = ObjectOf(context);
    component = FindFromAnchor(obj, Checked(type));
}

void ValidationExtensions::RequireFromAnchor(const Engine::SceneObject* context, const Reflect::Type* type,
                                             Engine::Component*& component) {
    const Engine::SceneObject* obj = ObjectOf(context);
    component = FindFromAnchor(obj, Checked(type));
}

std::vector<const Reflect::Field*> ValidationExtensions::GetDependencyFields(const Reflect::Type* type) {
    std::vector<const Reflect::Field*> all;
    Checked(type).AllFields(all);
    // Erasing keeps the order of the remaining fields, and ResolveDependencies fills them in that
    // order.
    std::erase_if(all, [](const Reflect::Field* f) { return f->GetAttribute<DependencyAttribute>() == nullptr; });
    return all;
}

std::vector<const Reflect::Property*> ValidationExtensions::GetDependencyProperties(const Reflect::Type* type) {
    std::vector<const Reflect::Property*> all;
    Checked(type).AllProperties(all);
    std::erase_if(all, [](const Reflect::Property* p) { return p->GetAttribute<DependencyAttribute>() == nullptr; });
    return all;
}

// Builds the error and leaves the throwing to the caller. A null context leaves its part of the
// text empty, while a null type throws ArgumentNullError instead.
InvalidOperationError ValidationExtensions::NewGlobalDependencyIllegalTypeException(const Reflect::Type* type,
                                                                                    const Engine::Object* context) {
    return InvalidOperationError("Global dependencies must derive from " +
                                 Reflect::TypeOf<Engine::Object>().FullName() + " but the type was " +
                                 Checked(type).FullName() + ". Context: " + (context ? context->ToString() : "") + ".");
}

// Expects a context that was already checked, as ResolveDependencies does.
Reflect::Object* ValidationExtensions::Resolve(Engine::Component* context, const Reflect::Type& type, Source source) {
    switch (source) {
    case Source::Local:
        return Find(Search::Local, context->GetSceneObject(), type);
    case Source::FromParents:
        return Find(Search::Parents, context->GetSceneObject(), type);
    case Source::FromChildren:
        return Find(Search::Children, context->GetSceneObject(), type);
    case Source::Anchor:
        return FindFromAnchor(context->GetSceneObject(), type);
    case Source::Global:
        // Tested before the search, so a mark on an unsuitable type is reported as such and not as
        // a missing component.
        if (!type.IsEngineObject())
            throw NewGlobalDependencyIllegalTypeException(&type, context);
        return FindAnywhere(context, type);
    }
    // There is no default case, which lets compilers warn when a new source is not handled; a
    // value outside the enum ends here.
    throw ArgumentOutOfRangeError("source");
}

void ValidationExtensions::ResolveDependencies(Engine::Component* context) {
    if (!context)
        throw ArgumentNullError("context");
    const Reflect::Type& type = context->GetType();
    for (const Reflect::Field* field : GetDependencyFields(&type)) {
        // Comes first because the lines below use the field's shape to search and to store a
        // reference.
        if (field->shape->kind != Reflect::ValueKind::Reference)
            throw InvalidOperationError("Field " + field->name + " of " + type.FullName() +
                                        " is not a reference to a component.");
        Reflect::Object* value =
            Resolve(context, *field->shape->type, field->GetAttribute<DependencyAttribute>()->GetSource());
        // The field may be declared in a base class, so the context is converted to the declaring
        // type before the field's address is worked out.
        field->shape->setReference(field->address(field->declaringType->CastRaw(context)), value);
    }
    // Properties come after all fields, so a setter may rely on the marked fields being filled.
    for (const Reflect::Property* property : GetDependencyProperties(&type)) {
        Reflect::Object* value =
            Resolve(context, *property->type, property->GetAttribute<DependencyAttribute>()->GetSource());
        // When both the component and the setter are missing, the search above has already thrown,
        // so the missing component is what gets reported.
        if (!property->CanWrite())
            throw InvalidOperationError("Property " + property->name + " of " + type.FullName() + " has no setter.");
        property->set(property->declaringType->CastRaw(context), value);
    }
}

} // namespace Corvane::Validation
