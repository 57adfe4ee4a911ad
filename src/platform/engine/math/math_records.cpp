// Registration of the math value types as records, so that transforms and other fields load from data files.
#include "platform/engine/math/color.h"
#include "platform/engine/math/quaternion.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/math/vector3.h"
#include "platform/engine/math/vector4.h"
#include "platform/reflect/registration.h"

namespace Engine {
namespace {

// Describes the vector, quaternion and colour types to the reflection system by pairing a text
// name with a pointer to each component. Nothing calls this code: the array's static
// initialisation does the work, and no other line here refers to the array, hence the attribute.
// The names are plain strings, so renaming a C++ member leaves its registered name as it was.
[[maybe_unused]] const Reflect::Registrar registrations[] = {
    Reflect::Class<Vector2>("Engine::Vector2").Field("x", &Vector2::x).Field("y", &Vector2::y),
    Reflect::Class<Vector3>("Engine::Vector3").Field("x", &Vector3::x).Field("y", &Vector3::y).Field("z", &Vector3::z),
    Reflect::Class<Vector4>("Engine::Vector4")
        .Field("x", &Vector4::x)
        .Field("y", &Vector4::y)
        .Field("z", &Vector4::z)
        .Field("w", &Vector4::w),
    Reflect::Class<Quaternion>("Engine::Quaternion")
        .Field("x", &Quaternion::x)
        .Field("y", &Quaternion::y)
        .Field("z", &Quaternion::z)
        .Field("w", &Quaternion::w),
    Reflect::Class<Color>("Engine::Color")
        .Field("r", &Color::r)
        .Field("g", &Color::g)
        .Field("b", &Color::b)
        .Field("a", &Color::a),
};

} // namespace
} // namespace Engine
