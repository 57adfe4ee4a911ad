// A clean engine with a 1080 x 1920 screen, and helpers that build canvases and images for UI tests.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "platform/engine/core/runtime.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/screen/screen.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"

namespace EngineTests {

class UiFixture : public ::testing::Test {
protected:
    void SetUp() override { Engine::Runtime::Reset(); }
    void TearDown() override { Engine::Runtime::Reset(); }

    static Engine::SceneObject* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        Engine::SceneObject* obj = Engine::SceneObject::CreateWith<Engine::RectTransform>(name);
        obj->AddComponent<Engine::Canvas>()->SetSortingOrder(sortingOrder);
        return obj;
    }

    static Engine::RectTransform* Rt(Engine::SceneObject* obj) {
        return static_cast<Engine::RectTransform*>(obj->GetTransform());
    }

    /// A child placed by its bottom-left corner and size in the parent's units (anchors and pivot at (0, 0)).
    static Engine::SceneObject* MakeRect(const std::string& name, Engine::SceneObject* parent, Engine::Rect r) {
        Engine::SceneObject* obj = Engine::SceneObject::CreateWith<Engine::RectTransform>(name, parent);
        Engine::RectTransform* rt = Rt(obj);
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        rt->SetPivot({0, 0});
        rt->SetAnchoredPosition(r.Position());
        rt->SetSizeDelta(r.Size());
        return obj;
    }

    static Engine::SceneObject* MakeImage(const std::string& name, Engine::SceneObject* parent, Engine::Rect r) {
        Engine::SceneObject* obj = MakeRect(name, parent, r);
        obj->AddComponent<Engine::Image>();
        return obj;
    }
};

} // namespace EngineTests
