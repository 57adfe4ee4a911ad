// Loading scenes by build index or name, the active scene, and objects kept alive across scene loads.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/event.h"

namespace Engine {

class Scene;
class SceneObject;

/// Where scenes come from: the build list and a way to fill a new scene with its objects.
class SceneSource {
public:
    virtual ~SceneSource() = default;
    virtual int SceneCount() const = 0;
    virtual std::string SceneName(int buildIndex) const = 0;
    /// Creates the scene's objects (inside a wake batch opened by the manager). False when it failed.
    virtual bool Populate(int buildIndex, Scene& scene) = 0;
};

/// A source of scenes built in code, for tests and tools.
class CodeSceneSource final : public SceneSource {
public:
    void Add(std::string name, std::function<void(Scene&)> build) {
        _scenes.push_back({std::move(name), std::move(build)});
    }
    int SceneCount() const override { return static_cast<int>(_scenes.size()); }
    std::string SceneName(int buildIndex) const override {
        return _scenes.at(static_cast<std::size_t>(buildIndex)).first;
    }
    bool Populate(int buildIndex, Scene& scene) override {
        _scenes.at(static_cast<std::size_t>(buildIndex)).second(scene);
        return true;
    }

private:
    std::vector<std::pair<std::string, std::function<void(Scene&)>>> _scenes;
};

class SceneManager {
public:
    static void SetSource(std::shared_ptr<SceneSource> source);
    static SceneSource* Source();

    static Scene& GetActiveScene();
    /// The scene holding objects kept alive across loads.
    static Scene& PersistentScene();
    /// Replaces the active scene at the end of the frame. False (error logged) for an unknown scene.
    static bool LoadScene(int buildIndex);
    static bool LoadScene(std::string_view name);
    /// Loads now instead of at the end of the frame (start-up and tools).
    static bool LoadSceneImmediate(int buildIndex);
    static int BuildIndexOf(std::string_view name);
    static bool HasPendingLoad();

    /// Root objects only; children come along.
    static void DontDestroyOnLoad(SceneObject* obj);

    /// Raised after a scene has been created and woken, with it.
    static Event<Scene&>& SceneLoaded();

    /// Scene-wide search, active objects only: the active scene's roots in order, then the persistent objects.
    template <class T>
    static T* FindObjectOfType();
    template <class T>
    static void FindObjectsOfType(std::vector<T*>& out);
    static SceneObject* FindWithTag(std::string_view tag);
    static void FindObjectsWithTag(std::string_view tag, std::vector<SceneObject*>& out);
    /// A root object by name, or a path from a root ("Canvas/Panel").
    static SceneObject* Find(std::string_view path);
    /// Every root of the active scene then of the persistent scene.
    static void Roots(std::vector<SceneObject*>& out);

private:
    friend class Runtime;
    friend class SceneObject;
    static Scene* SceneForNewObjects();
    static void ProcessPendingLoad();
    static void Reset();
    static bool DoLoad(int buildIndex);
};

} // namespace Engine

#include "platform/engine/core/scene.h"
#include "platform/engine/core/scene_object.h"

namespace Engine {

template <class T>
T* SceneManager::FindObjectOfType() {
    std::vector<SceneObject*> roots;
    Roots(roots);
    for (SceneObject* root : roots)
        if (T* found = root->GetComponentInChildren<T>(false))
            return found;
    return nullptr;
}

template <class T>
void SceneManager::FindObjectsOfType(std::vector<T*>& out) {
    std::vector<SceneObject*> roots;
    Roots(roots);
    for (SceneObject* root : roots)
        root->GetComponentsInChildren(out, false);
}

} // namespace Engine
