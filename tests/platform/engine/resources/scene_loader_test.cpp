// Scene and template files: the errors bad files get, reference resolution and scene-bound events.
#include <cstdint>

#include <gtest/gtest.h>

#include "platform/engine/core/lifecycle.h"
#include "platform/engine/core/scene_manager.h"
#include "platform/engine/resources/instantiate.h"
#include "platform/engine/resources/load_error.h"
#include "platform/engine/resources/scene_loader.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text.h"
#include "resource_fixture.h"

using ResourceTest::Holder;
using ResourceTest::Note;

namespace {

// Writes JSON scenes, templates and assets into the fixture's resources folder, loads them through
// the engine and checks the objects, references, events, log messages or LoadError that result. A
// scene test usually writes its file, calls LoadFile inside a scope that holds a WakeBatch, and
// checks the objects after that scope has closed. The tests share the engine's active scene and
// the captured log with the code they drive, so those that load repeatedly destroy what they
// loaded, and those that count messages clear the log first.
class SceneLoaderTest : public ResourceTest::ResourceTestBase {};

// One object "a" with a Holder whose fields are `fields`, and an object "b" with a bare transform.
std::string WithFields(const std::string& fields) {
    // `fields` is pasted in unquoted, so it must be a complete JSON object. The holder is the
    // first component of the first object, which is why errors in it start at
    // /objects/0/components/0/fields. Its id "h" lets a field refer to the holder itself, and "b"
    // serves as a target that exists but has no Holder.
    return R"({"objects": [{"id": "a", "components": [{"type": "ResourceTest::Holder", "id": "h", "fields": )" +
           fields + R"(}]}, {"id": "b", "name": "B"}]})";
}

// One row of the bad-file table: a file and the error it must produce.
struct BadFile {
    const char* what;
    // A std::string because one row contains a NUL byte in the middle and others are built at run
    // time.
    std::string text;
    // JSON Pointer to the faulty value, compared exactly. It is empty when the error concerns the
    // whole document.
    const char* pointer;
    // Only a part of the error's expectation text, so the rest of the wording may change.
    const char* expected;
};

// The rows are independent of each other: each overwrites the same file, must fail with a
// LoadError and must leave the scene empty for the next one.
TEST_F(SceneLoaderTest, BadFilesNameThePlaceAndWhatWasExpected) {
    // Several numbers sit where a careless conversion would hide the error: 4294967296 is 2^32 and
    // would wrap to 0 in 32 bits, 18446744073709551615 is 2^64 - 1 and would turn into -1 as a
    // signed 64-bit value, and 1e39 exceeds the largest float, about 3.4e38. The NUL row passes
    // its length, 21, because the constructor would otherwise stop at the NUL: 15 bytes of valid
    // JSON, the NUL at offset 15, then 5 more bytes. The oversized row holds 9 MiB of padding
    // against a limit of 8 MiB.
    const std::vector<BadFile> cases = {
        {"malformed", "{\"objects\": [", "", "valid JSON"},
        {"not an object", "[]", "", "an object"},
        {"unknown key", R"({"objects": [{"nmae": "x"}]})", "/objects/0/nmae", "'nmae' is not one"},
        {"unknown component", R"({"objects": [{"components": [{"type": "Nope"}]}]})", "/objects/0/components/0/type",
         "registered component type; 'Nope'"},
        {"abstract component", R"({"objects": [{"components": [{"type": "Engine::Behaviour"}]}]})",
         "/objects/0/components/0/type", "abstract"},
        {"unknown field", WithFields(R"({"_nope": 1})"), "/objects/0/components/0/fields/_nope", "no field '_nope'"},
        {"wrong kind", WithFields(R"({"_count": "three"})"), "/objects/0/components/0/fields/_count",
         "an integer, not a string"},
        {"out of range", WithFields(R"({"_count": 4294967296})"), "/objects/0/components/0/fields/_count",
         "32-bit range"},
        {"one past the largest int", WithFields(R"({"_count": 2147483648})"), "/objects/0/components/0/fields/_count",
         "32-bit range"},
        {"one below the smallest int", WithFields(R"({"_count": -2147483649})"),
         "/objects/0/components/0/fields/_count", "32-bit range"},
        {"bad enum name", WithFields(R"({"_mode": "Fly"})"), "/objects/0/components/0/fields/_mode", "Walk, Run"},
        {"enum number too large for its type", WithFields(R"({"_mode": 4294967296})"),
         "/objects/0/components/0/fields/_mode", "a number that fits ResourceTest::Mode (-2147483648 to 2147483647)"},
        {"negative number written unsigned", WithFields(R"({"_senses": 18446744073709551615})"),
         "/objects/0/components/0/fields/_senses", "a number that fits ResourceTest::Senses"},
        {"bad flag name", WithFields(R"({"_senses": "Sight|Touch"})"), "/objects/0/components/0/fields/_senses",
         "names joined by '|' of ResourceTest::Senses"},
        {"overflowing number", WithFields(R"({"_speed": 1e39})"), "/objects/0/components/0/fields/_speed",
         "single-precision range"},
        {"bad list item", WithFields(R"({"_list": [1, true]})"), "/objects/0/components/0/fields/_list/1",
         "an integer, not a boolean"},
        {"short vector", WithFields(R"({"_offset": [1, 2]})"), "/objects/0/components/0/fields/_offset",
         "array of 3 numbers"},
        {"reference to nothing", WithFields(R"({"_other": {"ref": "ghost"}})"), "/objects/0/components/0/fields/_other",
         "'ghost' names nothing"},
        {"missing asset", WithFields(R"({"_note": {"asset": "data/none.json"}})"),
         "/objects/0/components/0/fields/_note", "'data/none.json' names nothing"},
        {"malformed reference", WithFields(R"({"_other": "b"})"), "/objects/0/components/0/fields/_other",
         "{\"ref\": id}"},
        {"reference of the wrong type", WithFields(R"({"_other": {"ref": "b"}})"),
         "/objects/0/components/0/fields/_other", "a reference to ResourceTest::Holder; 'b' is Engine::SceneObject"},
        {"duplicate id", R"({"objects": [{"id": "x"}, {"id": "x"}]})", "/objects/1/id", "'x' is used twice"},
        {"unregistered event method", WithFields(R"({"_onHit": [{"target": {"ref": "h"}, "method": "Jump"}]})"),
         "/objects/0/components/0/fields/_onHit/0/method", "no method 'Jump'"},
        {"unregistered event target type", WithFields(R"({"_onHit": [{"targetType": "Nope", "method": "Hit"}]})"),
         "/objects/0/components/0/fields/_onHit/0/targetType", "registered component type; 'Nope' is none"},
        {"event target type without the method",
         WithFields(R"({"_onHit": [{"targetType": "ResourceTest::Holder", "method": "Jump"}]})"),
         "/objects/0/components/0/fields/_onHit/0/method", "no method 'Jump'"},
        {"event target and target type",
         WithFields(R"({"_onHit": [{"target": {"ref": "h"}, "targetType": "ResourceTest::Holder", "method": "Hit"}]})"),
         "/objects/0/components/0/fields/_onHit/0/target", "not both"},
        {"bad layer", R"({"objects": [{"layer": "Nowhere"}]})", "/objects/0/layer", "layer name"},
        {"duplicate key", R"({"objects": [{"name": "a"}], "objects": []})", "/objects", "'objects' is repeated"},
        {"nested duplicate key", R"({"objects": [{"name": "a"}, {"name": "b", "tag": "x", "name": "c"}]})",
         "/objects/1/name", "'name' is repeated"},
        {"duplicate key after nested values", WithFields(R"({"_list": [1, [2], {"a": 3}], "_count": 1, "_count": 2})"),
         "/objects/0/components/0/fields/_count", "'_count' is repeated"},
        {"bytes after a NUL", std::string("{\"objects\": []}\0 junk", 21), "", "NUL bytes (byte 15 "},
        {"second one-per-object component",
         R"({"objects": [{"components": [{"type": "ResourceTest::Single"}, {"type": "ResourceTest::Single"}]}]})",
         "/objects/0/components/1/type", "at most one ResourceTest::Single per object"},
        {"layer past the last", R"({"objects": [{"layer": 32}]})", "/objects/0/layer", "layer number 0-31"},
        {"negative layer", R"({"objects": [{"layer": -1}]})", "/objects/0/layer", "layer number 0-31"},
        {"too deep", "{\"objects\": " + std::string(100, '[') + std::string(100, ']') + "}", "", "nesting of at most"},
        {"too large", "{\"objects\": [], \"pad\": \"" + std::string(9u * 1024u * 1024u, 'x') + "\"}", "",
         "at most 8388608 bytes"},
    };
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.what);
        Write("scenes/bad.scene.json", c.text);
        try {
            // Declared inside the try block, so the batch is closed by unwinding before the
            // handler and the check of the scene run.
            Engine::WakeBatch batch;
            Engine::SceneLoader::LoadFile("scenes/bad.scene.json");
            // Reached only if the load did not throw. The failure is not fatal, so the remaining
            // rows still run.
            ADD_FAILURE() << "loaded";
        } catch (const Engine::LoadError& e) {
            // The error carries the path as it was passed in, relative to the resources folder.
            EXPECT_EQ(e.File(), "scenes/bad.scene.json");
            EXPECT_EQ(e.Pointer(), c.pointer);
            EXPECT_NE(e.Expected().find(c.expected), std::string::npos) << e.what();
        }
        // Matters most for files that are partly good: with the duplicate id, the first object is
        // valid and the error comes from the second.
        EXPECT_TRUE(Engine::SceneManager::GetActiveScene().RootObjects().empty()) << "a failed load leaves nothing";
    }
}

// Unlike the rows that are out of range, these numbers fit the enum's type and merely lack a name.
// 7 is neither Walk (0) nor Run (1), and 9 is Sight (1) plus the bit 8, which no flag has.
TEST_F(SceneLoaderTest, EnumNumbersWithoutANameLoadWithAWarningNamingFileAndField) {
    Write("scenes/numbers.scene.json", WithFields(R"({"_mode": 7, "_senses": 9})"));
    {
        Engine::WakeBatch batch;
        Engine::SceneLoader::LoadFile("scenes/numbers.scene.json");
    }
    auto* holder = Engine::SceneManager::FindObjectOfType<Holder>();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(static_cast<int>(holder->_mode), 7);
    EXPECT_EQ(static_cast<int>(holder->_senses), 9);
    // Compares the whole list, so a third warning would fail too. The order matters: `_mode` comes
    // first, as in the file, although Holder registers `_senses` before it.
    EXPECT_EQ(log.Messages(Engine::LogLevel::Warning),
              (std::vector<std::string>{
                  "scenes/numbers.scene.json: at '/objects/0/components/0/fields/_mode': 7 is not one of the values "
                  "of ResourceTest::Mode (Walk, Run); loaded as it is",
                  "scenes/numbers.scene.json: at '/objects/0/components/0/fields/_senses': 9 is not one of the values "
                  "of ResourceTest::Senses (Sight, Hearing, Smell); loaded as it is"}));
}

// Damages a good file in 400 ways. Loading and throwing a LoadError are both accepted; any other
// exception leaves the loop and fails the test.
TEST_F(SceneLoaderTest, MutatedFilesEitherLoadOrFailWithALoadError) {
    // Uses many features at once, such as vectors in array and object form, references, an event
    // and a child object, so that random edits reach many parts of the loader.
    const std::string good = R"({"objects": [{"id": "a", "name": "A", "layer": 1, "active": true,
        "transform": {"localPosition": [1, 2, 3], "localRotation": {"x": 0, "y": 0, "z": 0, "w": 1}},
        "components": [{"type": "ResourceTest::Holder", "id": "h", "enabled": true, "fields": {"_count": 2,
            "_mode": "Run", "_list": [1, 2, 3], "_offset": [0, 1, 0], "_object": {"ref": "b"}, "_other": {"ref": "h"},
            "_onHit": [{"target": {"ref": "h"}, "method": "Hit"}]}}],
        "children": [{"id": "b", "name": "B", "tag": "T"}]}]})";
    // Mostly characters that mean something in JSON, so that edits often change the structure and
    // not just a name. "0-9" stands for three separate characters here, not a range.
    const char alphabet[] = "{}[]\":,0-9eE.tfn\\ ab";
    // A fixed seed gives the same 400 files on each run, so a failure can be repeated.
    std::uint32_t seed = 12345;
    // Advances the captured seed and returns it; unsigned arithmetic wraps modulo 2^32. The first
    // call yields 87628868, whose remainder by 3 is 2, so the first file gets 1 + 2 = 3 edits.
    auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    for (int i = 0; i < 400; ++i) {
        // Starts from the good text again, so edits do not pile up from one round to the next.
        std::string text = good;
        for (int edits = 1 + static_cast<int>(next() % 3); edits > 0; --edits) {
            // Drawn anew for each edit because erasing and inserting change the length. Three
            // edits remove at most 12 characters, so the size never reaches 0 and the modulo is
            // valid.
            std::size_t at = next() % text.size();
            switch (next() % 3) {
            case 0:
                // The size of the array includes the terminating NUL, and subtracting 1 keeps it
                // from being picked.
                text[at] = alphabet[next() % (sizeof alphabet - 1)];
                break;
            case 1:
                // Removes 1 to 4 characters; erase stops at the end of the string if fewer are
                // left.
                text.erase(at, 1 + next() % 4);
                break;
            default:
                text.insert(at, 1, alphabet[next() % (sizeof alphabet - 1)]);
                break;
            }
        }
        Write("scenes/fuzz.json", text);
        try {
            Engine::WakeBatch batch;
            // Files that still load have their roots destroyed at once, which keeps the scene
            // empty for the next round and for the check after the loop.
            for (Engine::SceneObject* root : Engine::SceneLoader::LoadFile("scenes/fuzz.json"))
                Engine::Object::DestroyImmediate(root);
        } catch (const Engine::LoadError&) {
        }
    }
    EXPECT_TRUE(Engine::SceneManager::GetActiveScene().RootObjects().empty());
}

// The first object refers to "b" and "bh", which come later in the file, so references can be
// resolved only once the objects they name exist.
TEST_F(SceneLoaderTest, ReferencesResolveAcrossObjectsComponentsTemplatesAndAssets) {
    // This note and the next one refer to each other, so loading must end despite the cycle.
    Write("data/first.asset.json", R"({"type": "ResourceTest::Note", "fields": {"_value": 1,
        "_next": {"asset": "data/second.asset.json"}}})");
    Write("data/second.asset.json", R"({"type": "ResourceTest::Note", "fields": {"_value": 2,
        "_next": {"asset": "data/first.asset.json"}}})");
    Write("templates/crate.json", R"({"objects": [{"name": "Crate"}]})");
    // The `_transform` of "a" and the `_other` of "bh" give an object's id where the field wants a
    // component. That works because the object has a component of that type.
    Write("scenes/main.scene.json", R"({"objects": [
        {"id": "a", "name": "A", "tag": "Player", "layer": 3, "transform": {"localPosition": [1, 2, 3]},
         "components": [{"type": "ResourceTest::Holder", "fields": {
            "_count": 3, "_speed": 2.5, "_label": "x", "_mode": "Run", "_list": [4, 5], "_offset": {"y": 7},
            "_object": {"ref": "b"}, "_other": {"ref": "bh"}, "_transform": {"ref": "b"},
            "_note": {"asset": "data/first.asset.json"}, "_template": {"asset": "templates/crate.json"}}}]},
        {"id": "b", "name": "B", "active": false,
         "children": [{"name": "C"}],
         "components": [{"type": "ResourceTest::Holder", "id": "bh", "enabled": false,
                         "fields": {"_other": {"ref": "a"}}}]}]})");
    std::vector<Engine::SceneObject*> roots;
    {
        Engine::WakeBatch batch;
        roots = Engine::SceneLoader::LoadFile("scenes/main.scene.json");
    }
    // "C" is a child of "b" and does not count as a root. The check is fatal because the lines
    // below index the list.
    ASSERT_EQ(roots.size(), 2u);
    Engine::SceneObject* a = roots[0];
    Engine::SceneObject* b = roots[1];
    auto* ha = a->GetComponent<Holder>();
    auto* hb = b->GetComponent<Holder>();
    EXPECT_EQ(a->GetTag(), "Player");
    EXPECT_EQ(a->GetLayer(), 3);
    EXPECT_EQ(a->GetTransform()->LocalPosition().z, 3.0f);
    EXPECT_EQ(ha->_count, 3);
    EXPECT_EQ(ha->_speed, 2.5f);
    EXPECT_EQ(ha->_mode, ResourceTest::Mode::Run);
    EXPECT_EQ(ha->_list, (std::vector<int>{4, 5}));
    EXPECT_EQ(ha->_offset.y, 7.0f);
    EXPECT_EQ(ha->_object.Get(), b);
    EXPECT_EQ(ha->_other.Get(), hb);
    EXPECT_EQ(ha->_transform.Get(), b->GetTransform()) << "an object id stands for its component of the field's type";
    EXPECT_EQ(hb->_other.Get(), ha);
    EXPECT_FALSE(hb->GetEnabled());
    EXPECT_FALSE(b->ActiveSelf());
    EXPECT_EQ(hb->awakes, 0) << "inactive objects do not wake";
    EXPECT_EQ(ha->awakes, 1);
    ASSERT_TRUE(ha->_note);
    EXPECT_EQ(ha->_note->_value, 1);
    ASSERT_TRUE(ha->_note->_next);
    // Going from the first note to the second and back gives the same pointer, so the cycle closes
    // on one instance and not on a second copy.
    EXPECT_EQ(ha->_note->_next->_next.Get(), ha->_note.Get()) << "assets may refer to each other in a cycle";
    ASSERT_TRUE(ha->_template);
    // A reference in a scene and a direct load of the same path share one template.
    EXPECT_EQ(ha->_template.Get(), Engine::Resources::Load<Engine::ObjectTemplate>("templates/crate.json"));
}

// Counterpart of the out-of-range rows in the bad-file table: the last accepted values on both
// sides, where 2147483648, -2147483649, layer 32 and layer -1 are refused.
TEST_F(SceneLoaderTest, TheEndsOfEachRangeLoad) {
    Write("scenes/ends.json", R"({"objects": [
        {"layer": 31, "components": [{"type": "ResourceTest::Holder", "fields": {"_count": 2147483647}}]},
        {"layer": 0, "components": [{"type": "ResourceTest::Holder", "fields": {"_count": -2147483648}}]}]})");
    std::vector<Engine::SceneObject*> roots;
    {
        Engine::WakeBatch batch;
        roots = Engine::SceneLoader::LoadFile("scenes/ends.json");
    }
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0]->GetLayer(), 31);
    EXPECT_EQ(roots[0]->GetComponent<Holder>()->_count, INT32_MAX);
    EXPECT_EQ(roots[1]->GetLayer(), 0);
    EXPECT_EQ(roots[1]->GetComponent<Holder>()->_count, INT32_MIN);
}

// Names combine by bitwise or, so "Sight|Smell" is 1 | 4 = 5. The plain number 6 equals Hearing
// and Smell together, and 0 loads as no flag at all.
TEST_F(SceneLoaderTest, FlagEnumsTakeCombinedNamesAndNumbers) {
    using ResourceTest::Senses;
    // The first member is raw JSON, so names bring their own quotes and numbers have none.
    const std::pair<const char*, int> cases[] = {{R"("Hearing")", 2}, {R"("Sight|Smell")", 5}, {"6", 6}, {"0", 0}};
    for (const auto& [field, expected] : cases) {
        Write("scenes/flags.json", WithFields(std::string(R"({"_senses": )") + field + "}"));
        std::vector<Engine::SceneObject*> roots;
        {
            Engine::WakeBatch batch;
            roots = Engine::SceneLoader::LoadFile("scenes/flags.json");
        }
        EXPECT_EQ(static_cast<int>(roots[0]->GetComponent<ResourceTest::Holder>()->_senses), expected) << field;
        Engine::Object::DestroyImmediate(roots[0]);
    }
}

TEST_F(SceneLoaderTest, UiObjectsGetRectTransformsAndBuiltInComponentsTheirEnabledFlag) {
    Write("scenes/ui.json", R"({"objects": [{"name": "Label", "transformType": "Engine::RectTransform",
        "components": [{"type": "Engine::Text", "enabled": false, "fields": {"_text": "hi"}}]}]})");
    std::vector<Engine::SceneObject*> roots;
    {
        Engine::WakeBatch batch;
        roots = Engine::SceneLoader::LoadFile("scenes/ui.json");
    }
    // The cast gives null for a plain Transform, so this proves that `transformType` chose the
    // class.
    ASSERT_NE(dynamic_cast<Engine::RectTransform*>(roots[0]->GetTransform()), nullptr);
    auto* text = roots[0]->GetComponent<Engine::Text>();
    EXPECT_EQ(text->GetText(), "hi");
    EXPECT_FALSE(text->GetEnabled());
    // The object itself is active; the component's own flag is what turns it off.
    EXPECT_FALSE(text->IsActiveAndEnabled());
    // Copying a live object must keep both the kind of transform and the disabled flag.
    Engine::SceneObject* copy = Engine::Instantiate(roots[0]);
    EXPECT_NE(dynamic_cast<Engine::RectTransform*>(copy->GetTransform()), nullptr);
    EXPECT_FALSE(copy->GetComponent<Engine::Text>()->GetEnabled());
}

// "t1" is listed twice and "t2" once, so one Invoke calls Hit twice on the first and once on the
// second. Repeated entries are not merged.
TEST_F(SceneLoaderTest, SceneBoundEventCallsTheRegisteredMethodOfEachTarget) {
    Write("scenes/event.scene.json", R"({"objects": [
        {"components": [{"type": "ResourceTest::Holder", "id": "src",
            "fields": {"_onHit": [{"target": {"ref": "t1"}, "method": "Hit"}, {"target": {"ref": "t2"}, "method": "Hit"},
                                  {"target": {"ref": "t1"}, "method": "Hit"}]}}]},
        {"id": "t1", "components": [{"type": "ResourceTest::Holder"}]},
        {"id": "t2", "components": [{"type": "ResourceTest::Holder"}]}]})");
    std::vector<Engine::SceneObject*> roots;
    {
        Engine::WakeBatch batch;
        roots = Engine::SceneLoader::LoadFile("scenes/event.scene.json");
    }
    roots[0]->GetComponent<Holder>()->_onHit.Invoke();
    EXPECT_EQ(roots[1]->GetComponent<Holder>()->hits, 2);
    EXPECT_EQ(roots[2]->GetComponent<Holder>()->hits, 1);

    // The event still holds its entry for "t2" after this. The next Invoke adds two hits to "t1",
    // from 2 to 4, and must pass over the destroyed target.
    Engine::Object::DestroyImmediate(roots[2]);
    roots[0]->GetComponent<Holder>()->_onHit.Invoke();
    EXPECT_EQ(roots[1]->GetComponent<Holder>()->hits, 4) << "a destroyed target is skipped";
}

// The target is looked up at each Invoke and not fixed at load time, so switching objects off
// between calls changes who is hit.
TEST_F(SceneLoaderTest, ACallByTargetTypeGoesToTheScenesFirstActiveComponentOfThatTypeWhenRaised) {
    // A template cannot reference the scene it is copied into: its call names the type it wants.
    Write("templates/blast.template.json", R"({"objects": [{"components": [{"type": "ResourceTest::Holder",
        "fields": {"_onHit": [{"targetType": "ResourceTest::Holder", "method": "Hit"}]}}]}]})");
    // Created before the copy, so the first search finds this holder and not the one that raises
    // the event.
    Holder* listener = Engine::SceneObject::Create("Listener")->AddComponent<Holder>();
    const auto* blastTemplate = Engine::Resources::Load<Engine::ObjectTemplate>("templates/blast.template.json");
    ASSERT_NE(blastTemplate, nullptr);
    Holder* blast = Engine::Instantiate(blastTemplate)->GetComponent<Holder>();

    blast->_onHit.Invoke();
    EXPECT_EQ(listener->hits, 1);
    listener->GetSceneObject()->SetActive(false);
    blast->_onHit.Invoke();
    EXPECT_EQ(listener->hits, 1) << "inactive objects are not searched";
    EXPECT_EQ(blast->hits, 1) << "the next active one is the copy itself";
    blast->GetSceneObject()->SetActive(false);
    blast->_onHit.Invoke();
    EXPECT_TRUE(log.Messages(Engine::LogLevel::Error).empty()) << "with none alive the call is skipped";
}

// Load reports a bad file by logging an error and returning null, while LoadOrThrow lets the
// LoadError out.
TEST_F(SceneLoaderTest, ResourcesLoadOnceAndMissingOrMistypedResourcesAreNull) {
    Write("data/n.asset.json", R"({"type": "ResourceTest::Note", "fields": {"_value": 9}})");
    Write("data/bad.asset.json", R"({"type": "ResourceTest::Note", "fields": {"_value": "nine"}})");
    Note* first = Engine::Resources::Load<Note>("data/n.asset.json");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->_value, 9);
    EXPECT_EQ(Engine::Resources::Load<Note>("data/n.asset.json"), first);
    EXPECT_EQ(first->ResourcePath(), "data/n.asset.json");
    EXPECT_EQ(Engine::Resources::Load<Note>("data/n"), first) << "the file ending may be left out";
    EXPECT_EQ(Engine::Resources::Load<Note>("data/missing.asset.json"), nullptr);
    // The file is a valid note, but a request for another type gives null and not a pointer of the
    // wrong type.
    EXPECT_EQ(Engine::Resources::Load<Engine::ObjectTemplate>("data/n.asset.json"), nullptr);
    Write("data/badname.asset.json", R"({"type": "ResourceTest::Note", "name": 7})");
    // The failed loads above may have logged something; clearing makes the count below belong to
    // this one load.
    log.Clear();
    EXPECT_EQ(Engine::Resources::Load<Note>("data/badname.asset.json"), nullptr);
    ASSERT_EQ(log.Messages(Engine::LogLevel::Error).size(), 1u);
    EXPECT_NE(log.Messages(Engine::LogLevel::Error)[0].find("data/badname.asset.json: at '/name'"), std::string::npos)
        << log.Messages(Engine::LogLevel::Error)[0];

    // A valid asset beside the resources folder: reachable by a path that climbs out, or by its absolute path.
    WriteAt(dir / "outside.asset.json", R"({"type": "ResourceTest::Note", "fields": {"_value": 7}})");
    const std::string absolute = (dir / "outside.asset.json").string();
    // If this path were relative, the last case of the loop would not test an absolute path at
    // all.
    ASSERT_TRUE(std::filesystem::path(absolute).is_absolute());
    // The file outside is a valid note, so a refusal can only come from its location.
    // "data/../../" starts inside the folder and climbs out later, which a check of the first path
    // part alone would miss, and "../outside" does the same with the file ending left out.
    for (const std::string& escaping : {std::string("../outside.asset.json"), std::string("../outside"),
                                        std::string("data/../../outside.asset.json"), absolute}) {
        SCOPED_TRACE(escaping);
        EXPECT_FALSE(Engine::Resources::Exists(escaping));
        EXPECT_EQ(Engine::Resources::Load<Note>(escaping), nullptr);
        EXPECT_THROW(Engine::Resources::LoadOrThrow(escaping), Engine::LoadError);
    }
    // Drops whatever the refused paths logged, so that exactly one error is left to count.
    log.Clear();
    EXPECT_EQ(Engine::Resources::Load<Note>("data/bad.asset.json"), nullptr);
    ASSERT_EQ(log.Messages(Engine::LogLevel::Error).size(), 1u);
    EXPECT_NE(log.Messages(Engine::LogLevel::Error)[0].find("data/bad.asset.json: at '/fields/_value'"),
              std::string::npos);
}

} // namespace
