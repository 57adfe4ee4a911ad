// Live-camera choice, blending and the write-back after late update.
#include "platform/camera/camera_brain.h"

#include <algorithm>
#include <vector>

#include "platform/engine/core/runtime.h"
#include "platform/engine/core/time.h"
#include "platform/engine/math/mathf.h"

namespace CameraRig {

namespace {

std::vector<CameraBrain*>& Brains() {
    static std::vector<CameraBrain*> brains;
    return brains;
}

} // namespace

const Reflect::Registrar CameraBrain::_registration = Reflect::Class<CameraBrain>("CameraRig::CameraBrain")
                                                          .Base<Engine::Component>()
                                                          .Field("_defaultBlend", &CameraBrain::_defaultBlend);

void CameraBrain::UpdateAll() {
    VirtualCamera::AdvanceNoise(Engine::Time::DeltaTime());
    // A brain may be disabled by a callback of another one; iterate over a copy, kept between frames so that a
    // frame allocates nothing.
    static std::vector<CameraBrain*> brains;
    brains.assign(Brains().begin(), Brains().end());
    for (CameraBrain* b : brains)
        if (std::find(Brains().begin(), Brains().end(), b) != Brains().end())
            b->ManualUpdate(Engine::Time::DeltaTime());
}

void CameraBrain::EngineEnable() {
    Brains().push_back(this);
}

void CameraBrain::EngineDisable() {
    auto& brains = Brains();
    brains.erase(std::remove(brains.begin(), brains.end(), this), brains.end());
}

void CameraBrain::ManualUpdate(float deltaTime) {
    VirtualCamera* next = VirtualCamera::HighestPriority();
    if (!next)
        return;
    if (next != _live.Get()) {
        // The first camera, or a zero blend time, cuts; any later change blends from where the brain is now.
        if (_hasOutput && _defaultBlend > 0.0f) {
            _blending = true;
            _blendFrom = _output;
            _blendElapsed = 0.0f;
            _blendDuration = _defaultBlend;
        } else {
            _blending = false;
        }
        _live = next;
    } else if (_blending) {
        _blendElapsed += deltaTime;
    }

    CameraPose target = next->ComputePose();
    if (_blending) {
        const float t = _blendElapsed / _blendDuration;
        if (t >= 1.0f) {
            _blending = false;
        } else {
            const float eased = Engine::Mathf::SmoothStep(0.0f, 1.0f, t);
            target.position = Engine::Vector3::LerpUnclamped(_blendFrom.position, target.position, eased);
            target.rotation = Engine::Quaternion::Slerp(_blendFrom.rotation, target.rotation, eased);
            target.fieldOfView = Engine::Mathf::Lerp(_blendFrom.fieldOfView, target.fieldOfView, eased);
        }
    }
    _output = target;
    _hasOutput = true;
    GetTransform()->SetPositionAndRotation(_output.position, _output.rotation);
    if (_fovOutput)
        _fovOutput(_output.fieldOfView);
}

} // namespace CameraRig
