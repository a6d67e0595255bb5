/*
 * Loads prefab files from fixture folders, instantiates the prefabs and compares the built trees
 * with expected values. Launcher carries the fields that the files set and notes what its hooks
 * saw; its type name must be registered before a folder that uses it is loaded. PreparedFields
 * works below the loader: it binds a JSON entry on one tree, copies the result to another and
 * compares that with a fresh bind. The resource root is shared by the whole process, so the
 * fixtures that replace it put the old one back in TearDown.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/Engine.h"
#include "engine/Prefabs.h"
#include "engine/Resources.h"
#include "engine/anim/Animator.h"
#include "engine/fx/Material.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/SpriteRenderer.h"
#include "engine/fx/TrailRenderer.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "platform/FormatError.h"
#include "platform/Json.h"
#include "platform/Record.h"
#include "platform/prefabs/ComponentDescription.h"
#include "platform/prefabs/EngineComponents.h"
#include "platform/prefabs/PrefabFiles.h"
#include "platform/prefabs/PrefabRef.h"
#include "platform/prefabs/PreparedFields.h"
#include "tests/support/EngineTest.h"

namespace dusk::prefab_test {

using engine::Ref;
using engine::SceneObject;
using ::testing::HasSubstr;

enum class FireMode : int32_t { Single, Burst };
// Files write the enumerator's name, as in "mode": "Burst", so renaming one here also changes what
// the fixtures must say.
DUSK_ENUM(FireMode, "Dusk.Tests.FireMode", Single, Burst)

// A record inside a component that holds a reference of its own.
struct Aim {
    Ref<SceneObject> target;
    float spread = 0;
};
// The description lets the binder reach inside the record; the nested target is then resolved like
// a reference held directly by the component.
BOOST_DESCRIBE_STRUCT(Aim, (), (target, spread))

// A component with one field of every kind a file can set, and a record of what its hooks saw.
class Launcher : public engine::Behaviour {
  public:
    float speed = 1;
    int shots = 1;
    std::string label = "none";
    FireMode mode = FireMode::Single;
    engine::Vec2 spread;
    // The default z of 7 is there to be kept: a file that gives only y as 0.5 must end with {0,
    // 0.5, 7}, not with a zero z.
    engine::Vec3 muzzleOffset{0, 0, 7};
    engine::Color tint;
    Ref<SceneObject> muzzle;
    Ref<engine::CircleCollider> hitArea;
    Ref<engine::SpriteRenderer> body;
    Ref<engine::Component> part;  // named by type: the object's first component is another
    std::vector<Ref<engine::SpriteRenderer>> sprites;
    Ref<engine::Material> material;
    platform::PrefabRef impact;
    std::vector<float> delays;
    Aim aim;

    // Tells three cases apart: -1 means OnCreate never ran, 1 that it ran before the fields were
    // set, and the file's 6.5 that it ran after.
    float speedAtCreate = -1;
    bool muzzleAtCreate = false;
    int starts = 0;
    void OnCreate() override {
        speedAtCreate = speed;
        muzzleAtCreate = static_cast<bool>(muzzle);
    }
    void OnStart() override { ++starts; }
};
// Only the members listed here are described. The hook records are left out, so they take no part
// in the comparison that PreparedFields makes through Fields.
DUSK_COMPONENT(Launcher, (),
               (speed, shots, label, mode, spread, muzzleOffset, tint, muzzle, hitArea, body, part,
                sprites, material, impact, delays, aim))

const std::string kFixtures = std::string(DUSK_FIXTURES_DIR) + "/prefabs";

class PrefabFiles : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        oldRoot_ = engine::Resources::Root();
        engine::Resources::SetRoot(kFixtures + "/assets");
        // Runs before each test of the fixture; registering the same type again under its own name
        // is allowed, as ATypeNameBelongsToOneType checks.
        platform::RegisterComponentType<Launcher>("Launcher");
        LoadEmptyScene();
    }
    void TearDown() override {
        engine::Resources::SetRoot(oldRoot_);
        EngineTest::TearDown();
    }
    // Uses EXPECT because gtest's ASSERT macros return without a value and so cannot stand in a
    // function that returns a result.
    static platform::PrefabLoadResult LoadGood() {
        auto result = platform::LoadPrefabFolder(kFixtures + "/good");
        EXPECT_TRUE(result.ok()) << (result.ok() ? "" : result.errors[0].message);
        return result;
    }
    std::filesystem::path oldRoot_;
};

TEST_F(PrefabFiles, TemplateBuildsItsTreeSetsFieldsAndRunsHooks) {
    auto result = LoadGood();
    // A prefab's name is its path below the folder without the extension. ElementsAre fixes the
    // order as well: Turret comes first although its impact field names effects/Spark, so a
    // reference to a prefab later in the list must resolve.
    EXPECT_THAT(result.registered, ::testing::ElementsAre("Turret", "effects/Spark"));
    ASSERT_TRUE(engine::Prefabs::Exists("Turret"));

    SceneObject& turret = engine::Prefabs::Instantiate("Turret", engine::Vec3{5, 6, 0}, 0);
    EXPECT_EQ(turret.name, "Turret");
    EXPECT_EQ(turret.tag, "Enemy");
    EXPECT_EQ(turret.layer, 8);
    EXPECT_EQ(turret.transform().position(), (engine::Vec3{5, 6, 0}));
    EXPECT_EQ(turret.transform().localScale(), (engine::Vec3{2, 2, 1}));
    ASSERT_EQ(turret.childCount(), 3u);
    SceneObject* body = turret.Find("Body");
    SceneObject* barrel = turret.Find("Barrel");
    SceneObject* muzzle = turret.Find("Barrel/Muzzle");
    ASSERT_TRUE(body && barrel && muzzle);
    EXPECT_EQ(barrel->transform().localRotation(), 90);
    EXPECT_EQ(muzzle->transform().localPosition(), (engine::Vec3{0, 0.6f, 0}));
    // Find has to return inactive children too, or this line would dereference null.
    EXPECT_FALSE(turret.Find("Shield")->activeSelf());

    auto* rb = turret.GetComponent<engine::Rigidbody>();
    ASSERT_NE(rb, nullptr);
    EXPECT_EQ(rb->mass, 3);
    EXPECT_FALSE(rb->simulated);
    auto* collider = turret.GetComponent<engine::CircleCollider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_FLOAT_EQ(collider->radius, 0.4f);  // matched "Radius" regardless of case
    EXPECT_TRUE(collider->isTrigger);
    EXPECT_EQ(collider->offset, (engine::Vec2{0, 0.1f}));

    auto* l = turret.GetComponent<Launcher>();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->speed, 6.5f);
    EXPECT_EQ(l->shots, 3);
    EXPECT_EQ(l->label, "bolt");
    EXPECT_EQ(l->mode, FireMode::Burst);
    EXPECT_EQ(l->spread, (engine::Vec2{0.1f, 0.2f}));
    EXPECT_EQ(l->muzzleOffset, (engine::Vec3{0, 0.5f, 7}));  // absent parts keep their value
    EXPECT_EQ(l->tint, (engine::Color{0.5f, 1, 1, 0.25f}));
    EXPECT_EQ(l->delays, (std::vector<float>{0.1f, 0.2f}));

    // In-tree references point into this instance.
    EXPECT_EQ(l->muzzle.get(), muzzle);
    // Compares addresses, not values: the reference must lead to this instance's own collider, and
    // one with equal fields elsewhere would fail.
    EXPECT_EQ(l->hitArea.get(), collider);
    auto* bodySprite = body->GetComponent<engine::SpriteRenderer>();
    auto* barrelSprite = barrel->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(l->body.get(), bodySprite);
    ASSERT_EQ(l->sprites.size(), 2u);
    EXPECT_EQ(l->sprites[0].get(), bodySprite);
    EXPECT_EQ(l->sprites[1].get(), barrelSprite);
    EXPECT_EQ(l->aim.target.get(), barrel);
    EXPECT_EQ(l->aim.spread, 3);

    // Asset references are the loaded assets.
    auto& glow = engine::Resources::Load<engine::Material>("materials/Glow");
    // Load returns the one shared asset for a name, so equal addresses show that the component
    // holds that asset and not a copy.
    EXPECT_EQ(l->material.get(), &glow);
    EXPECT_EQ(glow.GetFloat("_Opacity"), 0.5f);
    EXPECT_EQ(bodySprite->material.get(), &glow);
    EXPECT_EQ(bodySprite->sortingOrder, 2);
    auto* animator = body->GetComponent<engine::Animator>();
    ASSERT_TRUE(animator && animator->controller);
    EXPECT_EQ(animator->controller->states.size(), 2u);

    // Hooks: creation saw the fields and references; start follows on the first frame; the
    // disabled renderer and the inactive object's behaviour stay out.
    EXPECT_EQ(l->speedAtCreate, 6.5f);
    EXPECT_TRUE(l->muzzleAtCreate);
    // enabled() is the component's own flag, while isActiveAndEnabled() on the next line also
    // depends on the object being active.
    EXPECT_FALSE(barrelSprite->enabled());
    EXPECT_TRUE(bodySprite->isActiveAndEnabled());
    auto* shield = turret.Find("Shield")->GetComponent<Launcher>();
    EXPECT_EQ(shield->speed, 2);
    // The fields of an inactive object's component are set, here speed 2, but its creation hook
    // has not run.
    EXPECT_FALSE(shield->created());
    // OnStart has not run until a frame passes; after one frame the count must be exactly 1.
    RunFrames(1);
    EXPECT_EQ(l->starts, 1);
    EXPECT_EQ(animator->GetCurrentStateInfo().name(), "Idle");

    // The prefab reference instantiates the other file's prefab.
    EXPECT_EQ(l->impact.prefab, "effects/Spark");
    // Instantiates through the reference itself, which holds just the prefab's name.
    SceneObject& spark = l->impact.Instantiate(muzzle->transform().position(), 0);
    EXPECT_EQ(spark.name, "Spark");
    auto* particles = spark.GetComponent<engine::ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    EXPECT_FALSE(particles->looping);
    EXPECT_EQ(particles->startColor, (engine::Color{1, 0.8f, 0.2f, 1}));
    EXPECT_TRUE(particles->isPlaying());
}

TEST_F(PrefabFiles, EachInstanceIsAnIndependentTree) {
    LoadGood();
    SceneObject& a = engine::Prefabs::Instantiate("Turret");
    SceneObject& b = engine::Prefabs::Instantiate("Turret");
    auto* la = a.GetComponent<Launcher>();
    auto* lb = b.GetComponent<Launcher>();
    ASSERT_TRUE(la && lb);
    EXPECT_EQ(la->muzzle.get(), a.Find("Barrel/Muzzle"));
    EXPECT_EQ(lb->muzzle.get(), b.Find("Barrel/Muzzle"));
    // Checked on the second instance, where a reference resolved once and reused would still point
    // into the first tree.
    EXPECT_EQ(lb->sprites[1].get(), b.Find("Barrel")->GetComponent<engine::SpriteRenderer>());
    // Body's first component is of another type, so the reference has to pick the Animator by its
    // type.
    EXPECT_EQ(la->part.get(), a.Find("Body")->GetComponent<engine::Animator>());
    EXPECT_EQ(lb->part.get(), b.Find("Body")->GetComponent<engine::Animator>());

    // Changes a plain field, a list and a field of a child's component in one tree; the other tree
    // must keep 6.5, two sprites and "turret".
    la->speed = 1;
    la->sprites.clear();
    a.Find("Body")->GetComponent<engine::SpriteRenderer>()->sprite = "changed";
    EXPECT_EQ(lb->speed, 6.5f);
    EXPECT_EQ(lb->sprites.size(), 2u);
    EXPECT_EQ(lb->body->sprite, "turret");

    // The reference is taken before the destruction and must read as empty after the next frame.
    // The raw pointer la may not be used from then on.
    Ref<Launcher> gone(la);
    engine::Engine::Destroy(a);
    RunFrames(1);
    EXPECT_FALSE(gone);
    EXPECT_TRUE(lb->muzzle);
    EXPECT_TRUE(lb->hitArea);
    EXPECT_EQ(lb->starts, 1);
}

// One faulty fixture file, with the text its error must contain: the place inside the file, empty
// when the file as a whole is at fault, and the reason.
struct BadFile {
    const char* file;
    const char* place;
    const char* message;
};

TEST_F(PrefabFiles, EveryFaultNamesFileAndPlaceAndRegistersNothingOfThatFile) {
    const BadFile cases[] = {
        {"malformed.json", "", "malformed text at byte"},
        {"not_object.json", "", "holds one object"},
        {"unknown_type.json", "object \"Body\", components[1]",
         "unknown component type \"Flamethrower\""},
        {"wrong_field_type.json", "object \"Body\", components[0] (Launcher).tint.r",
         "expected a number, found a string"},
        {"missing_ref.json", "root object, components[0] (Launcher).muzzle",
         "no object at \"Barrel/Muzzle\""},
        {"ref_missing_component.json", "root object, components[0] (Launcher).hitArea",
         "object \"Body\" has no CircleCollider"},
        {"ref_unknown_named_component.json", "root object, components[0] (Launcher).part",
         "object \"Body\" has no Rigidbody"},
        {"ref_wrong_kind.json", "root object, components[0] (Launcher).sprites[1]",
         "expected an object reference {\"ref\": path}, found an object"},
        {"missing_asset.json", "root object, components[0] (Launcher).material",
         "no asset named \"materials/Nope\""},
        // A controller is loaded on first use, but its file must be there.
        {"missing_controller.json", "root object, components[0] (Animator).controller",
         "no asset named \"anim/Nope\""},
        {"missing_prefab.json", "root object, components[0] (Launcher).impact",
         "no prefab named \"effects/Nope\""},
        // It names a file that failed, so it fails too.
        {"needs_bad.json", "root object, components[0] (Launcher).impact",
         "no prefab named \"unknown_type\""},
        {"unknown_layer.json", "root object, layer", "unknown layer \"Flying\""},
        {"unnamed_child.json", "root object, children[1]", "a child needs a \"name\""},
        {"not_disableable.json", "root object, components[0] (SpriteLibrary)",
         "cannot be disabled"},
    };
    auto result = platform::LoadPrefabFolder(kFixtures + "/bad");
    // The folder also holds one correct file, which must register although the others around it
    // fail.
    EXPECT_THAT(result.registered, ::testing::ElementsAre("fine"));
    // Together with the single match demanded for each case below, this leaves no room for an
    // error that the table does not list.
    EXPECT_EQ(result.errors.size(), std::size(cases));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        std::vector<const platform::PrefabLoadError*> found;
        for (const auto& e : result.errors)
            if (e.file.filename() == c.file) found.push_back(&e);
        // An assertion rather than an expectation, because found[0] is read next and an empty list
        // would be out of bounds.
        ASSERT_EQ(found.size(), 1u);
        const std::string& m = found[0]->message;
        // Builds the start of the message, such as "bad/unknown_layer.json: root object, layer".
        // For an empty place only the file and colon are checked.
        EXPECT_THAT(m, HasSubstr(std::string("bad/") + c.file + ": " + c.place));
        EXPECT_THAT(m, HasSubstr(c.message));
        // The stem is the name the file would have been registered under, since these files lie
        // directly in the folder: "missing_ref.json" would give "missing_ref".
        std::string name = std::filesystem::path(c.file).stem().string();
        EXPECT_FALSE(engine::Prefabs::Exists(name));
    }
    // Every fault went to the log as well.
    auto logs = LogTexts();
    // One log line with this prefix for each faulty file, no more and no fewer. ssize gives a
    // signed number to match the result of count_if.
    EXPECT_EQ(std::count_if(logs.begin(), logs.end(),
                            [](const std::string& t) { return t.starts_with("prefabs: "); }),
              std::ssize(cases));
}

TEST_F(PrefabFiles, AMissingFolderIsAnErrorNotACrash) {
    auto result = platform::LoadPrefabFolder(kFixtures + "/nowhere");
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_THAT(result.errors[0].message, HasSubstr("nowhere: no such folder"));
    EXPECT_TRUE(result.registered.empty());
}

TEST_F(PrefabFiles, ATypeNameBelongsToOneType) {
    EXPECT_NO_THROW(platform::RegisterComponentType<Launcher>("Launcher"));
    EXPECT_THROW(platform::RegisterComponentType<engine::Rigidbody>("Launcher"), std::logic_error);
    EXPECT_TRUE(platform::IsComponentTypeRegistered("Launcher"));
    // Type names are matched with their case, unlike the field names, where "Radius" sets radius.
    EXPECT_FALSE(platform::IsComponentTypeRegistered("launcher"));
}

TEST_F(PrefabFiles, InstancesAreBuiltWithoutReadingTheFilesAgain) {
    namespace fs = std::filesystem;
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folder.
    const fs::path folder =
        fs::temp_directory_path() / ("dusk-prefabs-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::copy(kFixtures + "/good", folder, fs::copy_options::recursive);
    auto result = platform::LoadPrefabFolder(folder);
    ASSERT_TRUE(result.ok());
    // Once loaded, one file is spoilt and the other deleted, so an instantiation that went back to
    // either would fail or differ.
    std::ofstream(folder / "Turret.json", std::ios::trunc) << "{ not a prefab";
    fs::remove(folder / "effects" / "Spark.json");

    SceneObject& turret = engine::Prefabs::Instantiate("Turret");
    auto* l = turret.GetComponent<Launcher>();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->speed, 6.5f);
    EXPECT_EQ(l->muzzle.get(), turret.Find("Barrel/Muzzle"));
    EXPECT_EQ(l->impact.Instantiate().name, "Spark");
    fs::remove_all(folder);
}

// An animator's controller is read when the first instance needs it, not while the folder
// loads; the instances share it with whoever loads it by name.
TEST_F(PrefabFiles, AControllerIsLoadedByTheFirstInstance) {
    namespace fs = std::filesystem;
    const fs::path assets =
        fs::temp_directory_path() / ("dusk-prefab-assets-" + std::to_string(::getpid()));
    fs::remove_all(assets);
    fs::copy(kFixtures + "/assets", assets, fs::copy_options::recursive);
    // Works on a copy because the test rewrites a controller file. The root must point to the copy
    // before LoadGood, which checks that the named assets exist.
    engine::Resources::SetRoot(assets);
    LoadGood();
    // Written between the load and the first instance. The fixture's controller has two states and
    // this one three, so the count tells which moment the file was read at.
    std::ofstream(assets / "anim" / "Turret.json", std::ios::trunc)
        << R"({"states": [{"name": "Idle"}, {"name": "Fire"}, {"name": "Reload"}]})";

    SceneObject& a = engine::Prefabs::Instantiate("Turret");
    SceneObject& b = engine::Prefabs::Instantiate("Turret");
    auto* first = a.Find("Body")->GetComponent<engine::Animator>();
    auto* second = b.Find("Body")->GetComponent<engine::Animator>();
    ASSERT_TRUE(first && second && first->controller);
    EXPECT_EQ(first->controller->states.size(), 3u) << "read while the folder loaded";
    EXPECT_EQ(second->controller.get(), first->controller.get());
    // Loading by name afterwards must give the same object, so the instances did not build a
    // private controller.
    EXPECT_EQ(first->controller.get(),
              &engine::Resources::Load<engine::AnimatorController>("anim/Turret"));
    RunFrames(1);
    EXPECT_EQ(first->GetCurrentStateInfo().name(), "Idle");
    fs::remove_all(assets);
}

TEST_F(PrefabFiles, AnUnloadedAssetIsLoadedAgainAndAMissingOneFailsTheInstance) {
    LoadGood();
    // Drops the assets that the load had fetched, so the next instance has to ask for the material
    // by name again.
    engine::Resources::UnloadAll();
    SceneObject& turret = engine::Prefabs::Instantiate("Turret");
    auto* l = turret.GetComponent<Launcher>();
    ASSERT_TRUE(l && l->material);
    EXPECT_EQ(l->material.get(), &engine::Resources::Load<engine::Material>("materials/Glow"));

    engine::Resources::UnloadAll();
    // Both steps are needed: with the asset still loaded, the missing root would not be noticed.
    engine::Resources::SetRoot(kFixtures + "/nowhere");
    try {
        engine::Prefabs::Instantiate("Turret");
        FAIL() << "instantiated without its asset";
    } catch (const platform::FormatError& e) {
        // The failure comes long after the file was read, yet the error must still name the file
        // and the place in it.
        EXPECT_THAT(e.what(),
                    HasSubstr("Turret.json: root object, components[2] (Launcher).material"));
        EXPECT_THAT(e.what(), HasSubstr("no asset named \"materials/Glow\""));
    }
}

// Preparing fields from a bound component, then copying them onto a component of another tree
// built the same way, gives what binding the entry there gives.
struct PreparedCase {
    // Becomes part of the test's name, so it may hold only letters and digits and must differ from
    // the other cases.
    const char* name;
    const char* entry;
};
// gtest finds this overload by argument type and prints the JSON entry on failure instead of the
// struct's raw bytes.
void PrintTo(const PreparedCase& c, std::ostream* os) { *os << c.entry; }

// Binds straight to the Launcher type, so unlike the PrefabFiles fixture it neither registers a
// type name nor loads a scene.
class PreparedFields : public test::EngineTest, public ::testing::WithParamInterface<PreparedCase> {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        oldRoot_ = engine::Resources::Root();
        engine::Resources::SetRoot(kFixtures + "/assets");
    }
    void TearDown() override {
        engine::Resources::SetRoot(oldRoot_);
        EngineTest::TearDown();
    }

    // Root > Body (sprite, circle), Barrel (sprite) > Muzzle, with a Launcher on the root; the
    // objects in pre-order.
    struct Tree {
        std::unique_ptr<SceneObject> root = std::make_unique<SceneObject>("Turret");
        std::vector<SceneObject*> nodes;
        Launcher* launcher = nullptr;
        Tree() {
            SceneObject& body = root->CreateChild("Body");
            body.AddComponent<engine::SpriteRenderer>();
            body.AddComponent<engine::CircleCollider>();
            SceneObject& barrel = root->CreateChild("Barrel");
            barrel.AddComponent<engine::SpriteRenderer>();
            barrel.CreateChild("Muzzle");
            launcher = &root->AddComponent<Launcher>();
            // The order is part of the contract: fields are prepared with one tree's list and
            // applied with another's, so the same position must mean the same object in both. Here
            // position 3 is Muzzle in each tree.
            nodes = {root.get(), &body, &barrel, barrel.Find("Muzzle")};
        }
    };

    // Where a reference points, relative to `root`: its path and the target's type.
    template <class T>
    static std::string Where(const Ref<T>& r, const SceneObject& root) {
        // Pointers of two trees never compare equal, so a reference is turned into text that does:
        // "null", an asset's name, or a path with the target's type.
        const T* target = r.get();
        if (!target) return "null";
        const SceneObject* object;
        if constexpr (std::is_same_v<T, SceneObject>)
            object = target;
        else if constexpr (std::is_base_of_v<engine::Component, T>)
            object = &target->object();
        else
            return "asset " + target->assetName();
        std::string path;
        // Climbs to the root and puts each name in front: Muzzle gives "/Muzzle", then
        // "/Barrel/Muzzle". The root itself gives an empty path.
        for (const SceneObject* o = object; o != &root; o = o->parent()) {
            // The climb ran past the topmost object without meeting the root, as happens when a
            // copied reference still leads into the tree it was prepared from.
            if (!o) return "outside the tree";
            path = "/" + o->name + path;
        }
        // typeid on the object gives its actual class, so a Ref to the base Component still shows
        // which component was picked.
        return path + " " + typeid(*target).name();
    }
    template <class V>
    static std::string Shown(const V& v, const SceneObject& root) {
        // The cases are chosen at compile time and lists call back into this function for their
        // elements. Whatever matches no case falls to std::to_string, which writes a float with
        // six decimals, so smaller differences go unnoticed.
        if constexpr (platform::prefab_detail::IsRef<V>::value) {
            return Where(v, root);
        } else if constexpr (platform::detail::IsList<V>::value) {
            std::string out = "[";
            for (const auto& e : v) out += Shown(e, root) + ",";
            return out + "]";
        } else if constexpr (std::is_same_v<V, Aim>) {
            return Where(v.target, root) + " " + std::to_string(v.spread);
        } else if constexpr (std::is_same_v<V, engine::Vec2>) {
            return std::to_string(v.x) + "," + std::to_string(v.y);
        } else if constexpr (std::is_same_v<V, engine::Vec3>) {
            return std::to_string(v.x) + "," + std::to_string(v.y) + "," + std::to_string(v.z);
        } else if constexpr (std::is_same_v<V, engine::Color>) {
            return std::to_string(v.r) + "," + std::to_string(v.g) + "," + std::to_string(v.b) +
                   "," + std::to_string(v.a);
        } else if constexpr (std::is_same_v<V, platform::PrefabRef>) {
            return "prefab " + v.prefab;
        } else if constexpr (std::is_same_v<V, std::string>) {
            return v;
        } else if constexpr (std::is_enum_v<V>) {
            return std::to_string(static_cast<int>(v));
        } else {
            return std::to_string(v);
        }
    }
    // Every described field of the tree's launcher, shown relative to that tree.
    static std::vector<std::string> Fields(const Tree& t) {
        std::vector<std::string> out;
        // Walks the members named in DUSK_COMPONENT, so a field added there is compared without a
        // change here. A line reads like "speed=6.500000".
        boost::mp11::mp_for_each<platform::AllMembers<Launcher>>([&](auto d) {
            out.push_back(std::string(d.name) + "=" + Shown(t.launcher->*d.pointer, *t.root));
        });
        return out;
    }

    std::filesystem::path oldRoot_;
};

TEST_P(PreparedFields, ACopyEqualsAFreshBind) {
    const auto entry = platform::prefab_detail::Json::parse(GetParam().entry);
    Tree bound;
    platform::prefab_detail::BindContext ctx;
    // Paths in the entry are resolved from this object, so it must belong to the same tree as the
    // launcher being bound.
    ctx.root = bound.root.get();
    platform::prefab_detail::BindMembers(entry, *bound.launcher, ctx);
    const platform::prefab_detail::PreparedFieldsOf<Launcher> prepared(*bound.launcher, entry,
                                                                       bound.nodes);

    Tree fresh;
    // Moved to the second tree before binding again; with the old root the fresh launcher would
    // refer to objects of the first.
    ctx.root = fresh.root.get();
    platform::prefab_detail::BindMembers(entry, *fresh.launcher, ctx);
    Tree copied;
    prepared.Apply(*copied.launcher, copied.nodes);
    // The fresh bind is the reference result. The next check compares with the tree that was
    // prepared from, which catches preparing that altered its source.
    EXPECT_EQ(Fields(copied), Fields(fresh));
    EXPECT_EQ(Fields(copied), Fields(bound));

    // Preparing took nothing away from the component it read.
    bound.root.reset();
    // With the source tree destroyed, the copy must still show the same fields, so nothing in it
    // may depend on that tree.
    EXPECT_EQ(Fields(copied), Fields(fresh));
}

// Each entry covers one kind of field, from nothing set to assets and prefabs. A "ref" of "" means
// the root itself, and a null inside a list stays as an empty element.
const PreparedCase kPreparedCases[] = {
    {"NothingSetKeepsTheDefaults", R"({})"},
    {"PlainValues",
     R"({"speed": 6.5, "shots": 3, "label": "bolt", "mode": "Burst", "delays": [0.1, 0.2],
         "spread": {"x": 0.1, "y": 0.2}})"},
    {"PartlyGivenVectorsKeepTheRest", R"({"muzzleOffset": {"y": 0.5}, "tint": {"r": 0.5}})"},
    {"ObjectReferences", R"({"muzzle": {"ref": "Barrel/Muzzle"}, "aim": {"target": {"ref": ""}}})"},
    {"ComponentReferences",
     R"({"hitArea": {"ref": "Body"}, "body": {"ref": "Barrel"},
         "sprites": [{"ref": "Barrel"}, {"ref": "Body"}, null]})"},
    {"NullClearsAReference", R"({"muzzle": null, "sprites": null})"},
    {"AssetsAndPrefabs",
     R"({"material": {"asset": "materials/Glow"}, "impact": {"prefab": "effects/Spark"}})"},
};
INSTANTIATE_TEST_SUITE_P(Entries, PreparedFields, ::testing::ValuesIn(kPreparedCases),
                         [](const auto& c) { return std::string(c.param.name); });

// Configuration records name prefabs in the same form as prefab files do.
struct Catalogue {
    std::vector<platform::PrefabRef> templates;
};
DUSK_RECORD(Catalogue, "Dusk.Tests.Catalogue", (), (templates))

TEST(PrefabRefRecord, ReadsFromRecordJson) {
    Catalogue c;
    platform::json::Read(R"({"templates": [{"prefab": "effects/Spark"}, null]})", c);
    // The null is kept as an empty reference instead of being skipped, so the list has two
    // elements and the second tests false.
    ASSERT_EQ(c.templates.size(), 2u);
    EXPECT_EQ(c.templates[0].prefab, "effects/Spark");
    EXPECT_FALSE(c.templates[1]);
}

// The game's own templates load and build.
class ShippedPrefabs : public test::EngineTest {};

TEST_F(ShippedPrefabs, ProjectileAndHitEffectLoadAndRun) {
    LoadEmptyScene();
    // This fixture leaves the engine's own resource root in place, so these are the game's files
    // and not the fixtures.
    auto result = platform::LoadPrefabFolder(engine::Resources::Root() / "prefabs");
    ASSERT_TRUE(result.ok()) << result.errors[0].message;
    for (const char* name : {"projectiles/Arrow", "effects/HitSpark"})
        EXPECT_TRUE(engine::Prefabs::Exists(name)) << name;

    SceneObject& arrow =
        engine::Prefabs::Instantiate("projectiles/Arrow", engine::Vec3{0, 0, 0}, 0);
    auto* rb = arrow.GetComponent<engine::Rigidbody>();
    ASSERT_NE(rb, nullptr);
    rb->velocity = {0, 5};
    auto* trail = arrow.GetComponentInChildren<engine::TrailRenderer>();
    ASSERT_NE(trail, nullptr);
    SceneObject& spark = engine::Prefabs::Instantiate("effects/HitSpark", engine::Vec3{1, 1, 0}, 0);
    auto* particles = spark.GetComponent<engine::ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    // The burst is looked at early, while particles are still alive; by the end of the 60 frames
    // it has to be over.
    RunFrames(6);
    EXPECT_GT(particles->particleCount(), 0);
    RunFrames(54);
    // The 60 frames are about a second, so at 5 units a second the arrow gets to about 5; the
    // limit of 4 leaves slack.
    EXPECT_GT(arrow.transform().position().y, 4.0f);
    // A trail needs at least two points to have any length, so this shows that it followed the
    // arrow.
    EXPECT_GT(trail->positionCount(), 1);
    EXPECT_FALSE(particles->isPlaying());  // a one-shot burst, over within the second
}

}  // namespace dusk::prefab_test
