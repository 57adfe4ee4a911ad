// Rigid bodies: kinematic bodies follow their transform, dynamic ones are simulated and move it.
#pragma once

#include <memory>

#include "platform/engine/core/component.h"
#include "platform/engine/math/vector3.h"

namespace Engine {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

struct RigidbodyProxy;

class Rigidbody final : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    bool IsKinematic() const { return _isKinematic; }
    /// May switch at run time; a body turned dynamic starts from its transform's current placement.
    void SetIsKinematic(bool kinematic);
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);
    /// Kilograms; values below 1e-7 are raised to it.
    float Mass() const { return _mass; }
    void SetMass(float mass);
    /// Linear damping per second, 0 = none.
    float Drag() const { return _drag; }
    void SetDrag(float drag);
    bool FreezeRotation() const { return _freezeRotation; }
    void SetFreezeRotation(bool freeze);

    /// Metres per second.
    Vector3 Velocity() const;
    void SetVelocity(Vector3 velocity);
    /// Radians per second about each world axis.
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(Vector3 velocity);

    /// Takes effect in the next physics step (forces and accelerations act over that one step).
    /// Ignored by kinematic bodies.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);

    /// The Bullet side of this body; owned by the body.
    RigidbodyProxy* PhysicsProxy() const { return _proxy.get(); }

protected:
    void EngineEnable() override;
    void EngineDisable() override;
    void EngineDestroy() override;

private:
    friend class PhysicsWorld;
    static const Reflect::Registrar _registration;

    void Changed();

    bool _isKinematic = false;
    bool _useGravity = true;
    float _mass = 1.0f;
    float _drag = 0.0f;
    bool _freezeRotation = false;
    std::unique_ptr<RigidbodyProxy> _proxy;
};

} // namespace Engine
