// A loaded scene: its name, build index and root objects in order.
#pragma once

#include <string>
#include <vector>

namespace Engine {

class SceneObject;

class Scene {
public:
    Scene(std::string name, int buildIndex) : _name(std::move(name)), _buildIndex(buildIndex) {}

    const std::string& GetName() const { return _name; }
    /// -1 for scenes outside the build list (code-built scenes, the objects kept across loads).
    int BuildIndex() const { return _buildIndex; }
    const std::vector<SceneObject*>& RootObjects() const { return _roots; }
    bool IsLoaded() const { return _loaded; }

private:
    friend class SceneObject;
    friend class Transform;
    friend class SceneManager;

    void AddRoot(SceneObject* obj) { _roots.push_back(obj); }
    void RemoveRoot(SceneObject* obj);
    int RootIndex(const SceneObject* obj) const;
    void MoveRoot(SceneObject* obj, int index);

    std::string _name;
    int _buildIndex;
    std::vector<SceneObject*> _roots;
    bool _loaded = true;
};

} // namespace Engine
