// Scene loading.
#include "platform/engine/core/scene_manager.h"

#include "platform/engine/core/debug.h"
#include "platform/engine/core/lifecycle.h"
#include "platform/engine/core/detail/object_store.h"

namespace Engine {
namespace {

// Swaps the active scene for another and answers searches over the current roots. A load request
// only checks and records a build index in the shared state; ProcessPendingLoad later takes that
// index, and DoLoad tears down the old roots, fills the new scene through the source and raises
// the loaded event. The persistent scene stays out of this swap, so objects moved there by
// DontDestroyOnLoad outlive it. Searches gather the active scene's roots first, then the
// persistent ones.
struct ManagerState {
    std::shared_ptr<SceneSource> source;
    std::unique_ptr<Scene> active = std::make_unique<Scene>("Untitled", -1);
    std::unique_ptr<Scene> persistent = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    /// The scene being loaded, while the old one is torn down: objects created meanwhile belong to it.
    std::unique_ptr<Scene> incoming;
    // Negative means that no load is waiting. There is one slot, so of several requests in a frame
    // the last one wins.
    int pendingLoad = -1;
    Event<Scene&> loaded;
};

ManagerState& M() {
    // Built on first use, so callers don't depend on the order in which static objects are
    // initialised.
    static ManagerState m;
    return m;
}

} // namespace

void SceneManager::SetSource(std::shared_ptr<SceneSource> source) {
    M().source = std::move(source);
}
SceneSource* SceneManager::Source() {
    return M().source.get();
}
Scene& SceneManager::GetActiveScene() {
    return *M().active;
}
Scene& SceneManager::PersistentScene() {
    return *M().persistent;
}
Scene* SceneManager::SceneForNewObjects() {
    return M().incoming ? M().incoming.get() : M().active.get();
}
Event<Scene&>& SceneManager::SceneLoaded() {
    return M().loaded;
}
bool SceneManager::HasPendingLoad() {
    return M().pendingLoad >= 0;
}

int SceneManager::BuildIndexOf(std::string_view name) {
    SceneSource* source = Source();
    if (!source)
        return -1;
    // When two scenes share a name, the lowest build index is returned.
    for (int i = 0; i < source->SceneCount(); ++i)
        if (source->SceneName(i) == name)
            return i;
    return -1;
}

bool SceneManager::LoadScene(int buildIndex) {
    SceneSource* source = Source();
    // DoLoad uses the source and the index without checking them again, so a bad request has to be
    // stopped here.
    if (!source || buildIndex < 0 || buildIndex >= source->SceneCount()) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                        " couldn't be loaded because it is not in the build list");
        return false;
    }
    M().pendingLoad = buildIndex;
    return true;
}

bool SceneManager::LoadScene(std::string_view name) {
    int index = BuildIndexOf(name);
    if (index < 0) {
        Debug::LogError("Scene '" + std::string(name) + "' couldn't be loaded because it is not in the build list");
        return false;
    }
    return LoadScene(index);
}

bool SceneManager::LoadSceneImmediate(int buildIndex) {
    if (!LoadScene(buildIndex))
        return false;
    // Uses the same slot as a deferred request, so a load already waiting is replaced by this one.
    ProcessPendingLoad();
    return true;
}

void SceneManager::ProcessPendingLoad() {
    int index = M().pendingLoad;
    if (index < 0)
        return;
    // Cleared before loading: a LoadScene call made by a destroy call or a loaded handler then
    // stays recorded as the next request.
    M().pendingLoad = -1;
    DoLoad(index);
}

bool SceneManager::DoLoad(int buildIndex) {
    ManagerState& m = M();
    // Tear the old scene down first: every disable and destroy call runs before the new scene wakes. An object
    // created by one of those calls is a root of the scene being loaded, so it is never left in a freed scene.
    m.incoming = std::make_unique<Scene>(m.source->SceneName(buildIndex), buildIndex);
    // Walks a copy, because teardown can change the scene's own root list.
    std::vector<SceneObject*> oldRoots = m.active->_roots;
    m.active->_loaded = false;
    ObjectStore& store = ObjectStore::Instance();
    for (SceneObject* root : oldRoots)
        store.DestroyNow(root);
    // An old object moved to the root during the teardown goes with its scene too.
    std::vector<SceneObject*> stragglers = m.active->_roots;
    for (SceneObject* root : stragglers)
        store.DestroyNow(root);
    // The move leaves `incoming` null, so SceneForNewObjects keeps naming this same scene while
    // Populate runs.
    m.active = std::move(m.incoming);
    bool ok = false;
    std::string failure;
    try {
        // The batch ends with the try block, before a failure is logged and before the loaded
        // event, even when Populate throws.
        WakeBatch batch;
        ok = m.source->Populate(buildIndex, *m.active);
    } catch (const std::exception& e) {
        failure = std::string(": ") + e.what();
    } catch (...) {
        failure = ": an unknown exception";
    }
    if (!ok)
        Debug::LogError("Scene '" + m.active->GetName() + "' failed to load" + failure);
    m.loaded.Invoke(*m.active);
    return ok;
}

void SceneManager::DontDestroyOnLoad(SceneObject* obj) {
    if (!obj)
        return;
    if (obj->Parent()) {
        Debug::LogWarning("DontDestroyOnLoad only works for root objects or components on root objects.", obj);
        return;
    }
    // Returning here keeps a persistent root from being listed twice.
    if (obj->_scene == M().persistent.get())
        return;
    if (obj->_scene)
        obj->_scene->RemoveRoot(obj);
    // Each object stores its own scene pointer, so the descendants, inactive ones included, are
    // switched along with the root.
    obj->VisitHierarchy(true, [](const SceneObject* o) {
        const_cast<SceneObject*>(o)->_scene = M().persistent.get();
        return true;
    });
    M().persistent->AddRoot(obj);
}

SceneObject* SceneManager::FindWithTag(std::string_view tag) {
    std::vector<SceneObject*> roots;
    Roots(roots);
    SceneObject* found = nullptr;
    for (SceneObject* root : roots) {
        root->VisitHierarchy(false, [&](const SceneObject* o) {
            if (o->CompareTag(tag))
                found = const_cast<SceneObject*>(o);
            return found == nullptr;
        });
        if (found)
            return found;
    }
    return nullptr;
}

void SceneManager::FindObjectsWithTag(std::string_view tag, std::vector<SceneObject*>& out) {
    std::vector<SceneObject*> roots;
    Roots(roots);
    for (SceneObject* root : roots)
        root->VisitHierarchy(false, [&](const SceneObject* o) {
            if (o->CompareTag(tag))
                out.push_back(const_cast<SceneObject*>(o));
            return true;
        });
}

SceneObject* SceneManager::Find(std::string_view path) {
    auto slash = path.find('/');
    // Without a slash, substr takes the whole path as the root name. "Canvas/Panel" gives the root
    // "Canvas" and leaves "Panel" to be looked up below it.
    std::string_view rootName = path.substr(0, slash);
    std::vector<SceneObject*> roots;
    Roots(roots);
    for (SceneObject* root : roots) {
        if (root->GetName() != rootName || !root->ActiveInHierarchy())
            continue;
        if (slash == std::string_view::npos)
            return root;
        // Several roots can share a name, so a failed lookup goes on to the next root instead of
        // ending the search.
        if (Transform* t = root->GetTransform()->Find(path.substr(slash + 1)))
            return t->GetSceneObject();
    }
    return nullptr;
}

void SceneManager::Roots(std::vector<SceneObject*>& out) {
    const auto& a = M().active->_roots;
    const auto& p = M().persistent->_roots;
    // Appends, so entries the caller already has in `out` are kept.
    out.insert(out.end(), a.begin(), a.end());
    out.insert(out.end(), p.begin(), p.end());
}

void SceneManager::Reset() {
    // Replaces the scene records and drops the loaded handlers, but keeps the source, so its build
    // list can still be used afterwards.
    ManagerState& m = M();
    m.active = std::make_unique<Scene>("Untitled", -1);
    m.persistent = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    m.incoming.reset();
    m.pendingLoad = -1;
    m.loaded.Clear();
}

} // namespace Engine
