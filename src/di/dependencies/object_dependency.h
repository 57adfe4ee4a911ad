// A registration of an object that already exists.
#pragma once

#include "di/dependencies/i_dependency.h"

namespace Corvane::DIFramework::Dependencies {

class ObjectDependency final : public IDependency {
public:
    /// The object is borrowed: it must outlive every container built from this registration.
    explicit ObjectDependency(Reflect::Object* o);

    std::string_view GetInternalDependencyTypeName() const override { return "Object"; }
    ProducedObject ProduceInitializedObject(const Resolution::PocoInjection::ResolutionFunction&) override {
        return ProducedObject::Borrowed(_object);
    }
    /// The object's run-time type.
    const Reflect::Type* GetResultingType() const override { return _type; }
    void GetDependencies(std::vector<const Reflect::Type*>&) const override {}

private:
    Reflect::Object* _object;
    const Reflect::Type* _type;
};

} // namespace Corvane::DIFramework::Dependencies
