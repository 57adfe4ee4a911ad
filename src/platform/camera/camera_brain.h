// The camera brain: puts its object (the main camera) on the live virtual camera, blending on every change.
#pragma once

#include <functional>

#include "platform/camera/virtual_camera.h"

namespace CameraRig {

class CameraBrain : public Engine::Component {
public:
    /// Seconds a change of live camera takes; 0 cuts.
    float DefaultBlendTime() const { return _defaultBlend; }
    void SetDefaultBlendTime(float seconds) { _defaultBlend = seconds; }

    VirtualCamera* ActiveVirtualCamera() const { return _live; }
    bool IsBlending() const { return _blending; }
    /// The pose written to the object after the last late update.
    const CameraPose& Output() const { return _output; }
    float FieldOfView() const { return _output.fieldOfView; }
    /// Receives the field of view every frame it is written (the rendering camera plugs in here).
    void SetFieldOfViewOutput(std::function<void(float)> output) { _fovOutput = std::move(output); }

    /// Picks the live camera, advances the blend by `deltaTime` seconds and writes the pose. The frame calls it
    /// after every late update.
    void ManualUpdate(float deltaTime);
    /// Advances the cameras' noise, then updates every enabled brain; the frame calls it after every late update.
    static void UpdateAll();

protected:
    void EngineEnable() override;
    void EngineDisable() override;

private:
    static const Reflect::Registrar _registration;

    float _defaultBlend = 2.0f;

    Engine::Ref<VirtualCamera> _live;
    bool _hasOutput = false;
    bool _blending = false;
    /// The pose the blend started from: the brain's output when the live camera changed.
    CameraPose _blendFrom;
    float _blendElapsed = 0.0f;
    float _blendDuration = 0.0f;
    CameraPose _output;
    std::function<void(float)> _fovOutput;
};

} // namespace CameraRig
