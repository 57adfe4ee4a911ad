// The errors raised when a required component is missing, one per kind of search.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace Corvane::Validation {

class ComponentValidationErrorBase : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Searched on the context's own object.
class ComponentValidationError : public ComponentValidationErrorBase {
public:
    ComponentValidationError(const std::string& typeName, const std::string& contextName)
        : ComponentValidationErrorBase("Component of type " + typeName + " was not found in " + contextName + ".") {}
};

/// Searched on the context's object and its parents.
class ParentComponentValidationError : public ComponentValidationErrorBase {
public:
    ParentComponentValidationError(const std::string& typeName, const std::string& contextName)
        : ComponentValidationErrorBase("Component of type " + typeName + " was not found in " + contextName +
                                       " nor in its parent.") {}
};

/// Searched on the context's object and its children.
class ChildrenComponentValidationError : public ComponentValidationErrorBase {
public:
    ChildrenComponentValidationError(const std::string& typeName, const std::string& contextName)
        : ComponentValidationErrorBase("Component of type " + typeName + " was not found in " + contextName +
                                       " nor in its children.") {}
};

/// Searched in the whole scene; the context is named when there is one.
class AnywhereComponentValidationError : public ComponentValidationErrorBase {
public:
    AnywhereComponentValidationError(const std::string& typeName, const std::optional<std::string>& contextName)
        : ComponentValidationErrorBase("Component of type " + typeName + " was not found" +
                                       (contextName ? " (called from " + *contextName + ")" : std::string()) + ".") {}
};

} // namespace Corvane::Validation
