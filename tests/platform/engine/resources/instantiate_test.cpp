// Instantiation: remapped references, placement, active flags, and waking before the call returns.
#include <gtest/gtest.h>

#include "platform/engine/core/lifecycle.h"
#include "platform/engine/core/scene_manager.h"
#include "platform/engine/resources/instantiate.h"
#include "platform/engine/resources/scene_loader.h"
#include "resource_fixture.h"

using ResourceTest::Holder;

namespace {

// Copies are made from live objects, from components and from templates read out of files, and
// these tests pin what a caller may rely on when the call returns. References inside the copied
// tree are turned to the copy, while those leading out of it are kept. An active copy has already
// woken but not started, and an inactive one has not woken. Templates add placement and reading on
// first use. A second fixture further down covers templates that copy other templates.
class InstantiateTest : public ResourceTest::ResourceTestBase {};

TEST_F(InstantiateTest, InternalReferencesPointIntoTheCopyAndExternalOnesStay) {
    Engine::SceneObject* outside = Engine::SceneObject::Create("Outside");
    Engine::SceneObject* root = Engine::SceneObject::Create("Root");
    Engine::SceneObject* child = Engine::SceneObject::Create("Child", root);
    auto* h = root->AddComponent<Holder>();
    auto* ch = child->AddComponent<Holder>();
    h->_count = 5;
    h->_list = {1, 2};
    h->_object = child;
    h->_other = ch;
    // This is the one reference that leaves the copied tree, so it must come through unchanged.
    h->_transform = outside->GetTransform();
    h->_onHit.AddCall(ch, "Hit");
    // Parent and child refer to each other. The child does not yet have its copy when the parent's
    // fields are met, so references can be matched up only after the whole tree exists.
    ch->_other = h;
    ch->SetEnabled(false);
    root->GetTransform()->SetPosition({1, 2, 3});

    Engine::SceneObject* copy = Engine::Instantiate(root);
    ASSERT_NE(copy, nullptr);
    auto* hc = copy->GetComponent<Holder>();
    Engine::SceneObject* copyChild = copy->GetTransform()->GetChild(0)->GetSceneObject();
    auto* chc = copyChild->GetComponent<Holder>();
    EXPECT_EQ(copy->GetName(), "Root");
    EXPECT_EQ(hc->_count, 5);
    EXPECT_EQ(hc->_list, (std::vector<int>{1, 2}));
    EXPECT_EQ(hc->_object.Get(), copyChild);
    EXPECT_EQ(hc->_other.Get(), chc);
    EXPECT_EQ(chc->_other.Get(), hc);
    EXPECT_EQ(hc->_transform.Get(), outside->GetTransform());
    ASSERT_EQ(hc->_onHit.Calls().size(), 1u);
    // Event targets are remapped like plain fields, or a hit on the copy would be reported to the
    // original's child.
    EXPECT_EQ(hc->_onHit.Calls()[0].target.Get(), chc);
    EXPECT_FALSE(chc->GetEnabled());
    EXPECT_EQ(copy->GetTransform()->Position().z, 3.0f);
}

TEST_F(InstantiateTest, TheCopyWakesBeforeInstantiateReturnsAndStartsBeforeItsFirstUpdate) {
    Engine::SceneObject* original = Engine::SceneObject::Create("Original");
    original->AddComponent<Holder>();
    // The original starts and updates first, so its record is filled before it is copied.
    Step();
    // Given a component, the call copies the whole object and returns the matching component of
    // the copy.
    auto* copy = Engine::Instantiate(original->GetComponent<Holder>());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->awakes, 1);
    EXPECT_EQ(copy->enables, 1);
    // The record is empty, so the original's history was not copied, and Start waits for the next
    // step although waking is done.
    EXPECT_TRUE(copy->order.empty());
    Step();
    EXPECT_EQ(copy->order, (std::vector<std::string>{"Start", "Update"}));
}

TEST_F(InstantiateTest, AnInactiveOriginalGivesAnInactiveCopyThatDoesNotWake) {
    Engine::SceneObject* original = Engine::SceneObject::Create("Original");
    original->AddComponent<Holder>();
    Engine::SceneObject* child = Engine::SceneObject::Create("Child", original);
    child->AddComponent<Holder>();
    // This child is switched off by its own flag, so it must stay off when its parent is turned
    // on.
    Engine::SceneObject::Create("Asleep", original)->SetActive(false);
    original->SetActive(false);

    Engine::SceneObject* copy = Engine::Instantiate(original);
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->ActiveSelf());
    // The original woke when it was active, but the copy begins with a count of 0 and has not
    // woken.
    EXPECT_EQ(copy->GetComponent<Holder>()->awakes, 0);
    Engine::SceneObject* copyChild = copy->GetTransform()->GetChild(0)->GetSceneObject();
    EXPECT_TRUE(copyChild->ActiveSelf()) << "a child keeps its own flag";
    EXPECT_FALSE(copyChild->ActiveInHierarchy());
    EXPECT_EQ(copyChild->GetComponent<Holder>()->awakes, 0);

    // Turning on the root wakes it and the child whose own flag is on. The third object keeps its
    // flag off, and the original is not affected.
    copy->SetActive(true);
    EXPECT_EQ(copy->GetComponent<Holder>()->awakes, 1);
    EXPECT_EQ(copyChild->GetComponent<Holder>()->awakes, 1);
    EXPECT_FALSE(copy->GetTransform()->GetChild(1)->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(original->ActiveSelf());
}

TEST_F(InstantiateTest, TemplatesInstantiateUnderAParentOrAtAPlace) {
    // The component refers to itself by id, which checks that ids are resolved afresh inside each
    // copy.
    Write("templates/gate.json", R"({"objects": [{"name": "Gate", "transform": {"localPosition": [0, 0, 5]},
        "components": [{"type": "ResourceTest::Holder", "id": "h", "fields": {"_other": {"ref": "h"}}}]}]})");
    auto* tmpl = Engine::Resources::Load<Engine::ObjectTemplate>("templates/gate.json");
    ASSERT_NE(tmpl, nullptr);
    Engine::SceneObject* parent = Engine::SceneObject::Create("Track");
    parent->GetTransform()->SetPosition({10, 0, 0});

    Engine::SceneObject* local = Engine::Instantiate(tmpl, parent);
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(local->GetTransform()->Parent(), parent->GetTransform());
    // The authored position is taken as local to the parent: x is 10 + 0 and z is 0 + 5.
    EXPECT_EQ(local->GetTransform()->Position().x, 10.0f) << "authored local placement under the parent";
    EXPECT_EQ(local->GetTransform()->Position().z, 5.0f);
    EXPECT_EQ(local->GetComponent<Holder>()->awakes, 1);
    EXPECT_EQ(local->GetComponent<Holder>()->_other.Get(), local->GetComponent<Holder>());

    // With true as the last argument the authored position is a world position, so x stays 0 under
    // a parent at 10.
    Engine::SceneObject* world = Engine::Instantiate(tmpl, parent, true);
    EXPECT_EQ(world->GetTransform()->Position().x, 0.0f) << "authored placement kept in the world";

    // The given position replaces the authored (0, 0, 5), and without a parent the copy is a root.
    Engine::SceneObject* placed = Engine::Instantiate(tmpl, Engine::Vector3{1, 2, 3}, Engine::Quaternion::Identity());
    EXPECT_EQ(placed->GetTransform()->Position().y, 2.0f);
    EXPECT_EQ(placed->GetTransform()->Parent(), nullptr);
    EXPECT_NE(placed->GetComponent<Holder>(), local->GetComponent<Holder>());

    // The cast picks the template overload, since a bare nullptr could match several. A null
    // template gives a null copy.
    EXPECT_EQ(Engine::Instantiate(static_cast<const Engine::ObjectTemplate*>(nullptr)), nullptr);
}

// Loading a scene must not read the templates it names. A damaged one then costs its own copies
// and not the scene.
TEST_F(InstantiateTest, ANamedTemplateIsReadOnItsFirstCopySoADamagedOneFailsThereAndWhatRefersToItLoads) {
    struct Case {
        const char* text;
        const char* error; ///< in the message of each failed copy; empty for a template that copies
    };
    int n = 0;
    for (const Case& c : {Case{R"({"objects": [{"name": "Crate"}]})", ""},
                          Case{R"({"objects": [{"name": "Crate"})", "expected valid JSON"},
                          Case{R"({"type": "ResourceTest::Note", "fields": {}})", "expected an object template"},
                          Case{"[1, 2]", "expected an object template"}}) {
        SCOPED_TRACE(c.text);
        // The counter gives each case its own file, so a template already loaded for an earlier
        // case cannot be returned for it.
        const std::string file = "templates/crate" + std::to_string(n++) + ".template.json";
        Write(file, c.text);
        Write("scenes/shelf.scene.json", R"({"objects": [{"name": "Shelf", "components": [
            {"type": "ResourceTest::Holder", "fields": {"_template": {"asset": ")" +
                                             file + R"("}}}]}]})");
        log.Clear();
        std::vector<Engine::SceneObject*> roots;
        {
            Engine::WakeBatch batch;
            roots = Engine::SceneLoader::LoadFile("scenes/shelf.scene.json");
        }
        ASSERT_EQ(roots.size(), 1u);
        const Engine::ObjectTemplate* crate = roots[0]->GetComponent<Holder>()->_template.Get();
        // The field holds a usable template even when its file is damaged, and nothing has been
        // logged yet because the file's contents have not been needed.
        ASSERT_NE(crate, nullptr);
        EXPECT_TRUE(log.Messages(Engine::LogLevel::Error).empty());
        // Copying twice shows that a failure is reported again and not just remembered: a damaged
        // template has 1 error after the first try and 2 after the second.
        for (int copy = 0; copy < 2; ++copy) {
            Engine::SceneObject* made = Engine::Instantiate(crate);
            const std::vector<std::string> errors = log.Messages(Engine::LogLevel::Error);
            if (*c.error) {
                EXPECT_EQ(made, nullptr);
                ASSERT_EQ(errors.size(), copy + 1u) << "each copy tells why";
                // Searching backwards from position 0 can match only at the very start, so this
                // tests that the message begins with the file's name.
                EXPECT_EQ(errors.back().rfind(file + ": at '': " + c.error, 0), 0u) << errors.back();
            } else {
                ASSERT_NE(made, nullptr);
                EXPECT_EQ(made->GetName(), "Crate");
                EXPECT_TRUE(errors.empty());
            }
        }
    }
}

} // namespace

namespace {

// Builds templates whose copies make further copies, and counts what appears in the scene. The
// spawner copies its template on waking, while the outer call is still running, or on starting,
// which happens after that call has returned. Both paths must be caught by the guard against
// endless copying.
class TemplateNestingTest : public ResourceTest::ResourceTestBase {
protected:
    /// A template "templates/NAME.json" whose spawner copies `other` when it wakes or when it starts.
    void WriteSpawner(const std::string& name, const std::string& other, bool onAwake) {
        // One name serves as file name and object name, which lets Copies find by name what a
        // given template made.
        Write("templates/" + name + ".json",
              R"({"objects": [{"name": ")" + name + R"(", "components": [{"type": "ResourceTest::Spawner",
                  "fields": {"_template": {"asset": "templates/)" +
                  other + R"(.json"}, "_onAwake": )" + (onAwake ? "true" : "false") + "}}]}]}");
    }
    int Copies(const std::string& name) {
        int count = 0;
        // Roots alone are looked at, so a copy sitting under a parent is not counted. Objects
        // already marked for destruction are left out as well.
        for (Engine::SceneObject* o : Engine::SceneManager::GetActiveScene().RootObjects())
            count += o->GetName() == name && !o->IsDestroying();
        return count;
    }
};

TEST_F(TemplateNestingTest, ATemplateWhoseCopyCopiesItselfIsRefusedWithTheChainNamed) {
    struct Case {
        bool onAwake;
        std::vector<std::string> chain; ///< each copies the next, the last copies the first
    };
    int caseNumber = 0;
    // The case is taken by value because its names are changed below. The number makes them
    // unique: the first two cases become loop0 and loop1, so they do not share a template file.
    for (Case c : {Case{true, {"loop"}}, Case{false, {"loop"}}, Case{false, {"a", "b"}}, Case{true, {"a", "b", "c"}}}) {
        SCOPED_TRACE(caseNumber);
        for (std::string& name : c.chain)
            name += std::to_string(caseNumber);
        ++caseNumber;
        log.Clear();
        // The remainder closes the ring. For a2 and b2, a2 copies b2, and b2 at index 1 copies
        // entry 2 % 2 = 0, which is a2 again.
        for (std::size_t i = 0; i < c.chain.size(); ++i)
            WriteSpawner(c.chain[i], c.chain[(i + 1) % c.chain.size()], c.onAwake);
        // The outermost copy is still made. What is refused is the later copy that would repeat a
        // template already in the chain.
        ASSERT_NE(
            Engine::Instantiate(Engine::Resources::Load<Engine::ObjectTemplate>("templates/" + c.chain[0] + ".json")),
            nullptr);
        // Spawners that act on starting need frames to run, and the extra steps would also show a
        // chain that goes on growing.
        Step(5);
        for (const std::string& name : c.chain)
            EXPECT_EQ(Copies(name), 1) << name;
        std::string expected = "templates/" + c.chain[0] + ".json";
        // The text is built from its end to its beginning. For a2 and b2 it starts as a2, becomes
        // b2 -> a2, and then a2 -> b2 -> a2, with the folder and extension around each name.
        for (std::size_t i = 1; i <= c.chain.size(); ++i)
            expected = "templates/" + c.chain[c.chain.size() - i] + ".json -> " + expected;
        // Comparing the whole list also proves that the refusal is logged once and that nothing
        // else went wrong.
        EXPECT_EQ(log.Messages(Engine::LogLevel::Error),
                  std::vector<std::string>{"Instantiate: templates/" + c.chain[0] +
                                           ".json would be copied inside a copy of itself (" + expected +
                                           "); nothing was made"});
    }
}

TEST_F(TemplateNestingTest, CopiesMadeOutsideOneAnotherAndChainsOfDistinctTemplatesAreMade) {
    Write("templates/leaf.json", R"({"objects": [{"name": "leaf"}]})");
    WriteSpawner("branch", "leaf", false);
    const auto* branch = Engine::Resources::Load<Engine::ObjectTemplate>("templates/branch.json");
    Engine::Instantiate(branch);
    Engine::SceneObject* parent = Engine::Instantiate(branch);
    // This copy is made under another copy but by the test itself, so it does not count as nested.
    // It is then moved to the root, because Copies would not see it under its parent.
    Engine::Instantiate(branch, parent)->GetTransform()->SetParent(nullptr, true);
    Step(3);
    EXPECT_EQ(Copies("branch"), 3) << "copies made from outside, even under a copy, nest nothing";
    // Each of the three branches makes one leaf when it starts, which is a chain of two different
    // templates and is allowed.
    EXPECT_EQ(Copies("leaf"), 3);
    EXPECT_TRUE(log.Messages(Engine::LogLevel::Error).empty());
}

} // namespace
