// Small scene helpers: the weighted pickup, the spin that slows down, the tag lookup, the
// child scale fix and the toggle's split events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/components/FixChildrenScale.h"
#include "core/components/HierarchyExtensions.h"
#include "core/components/RotateAround.h"
#include "core/components/ToggleValueEvents.h"
#include "core/components/WeightedRandomSpawner.h"
#include "engine/Prefabs.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "inventory/ConditionalEquipment.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {
namespace {

using engine::SceneObject;

class SceneHelpersTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = &LoadEmptyScene();
    }
    engine::Scene* scene = nullptr;
};

TEST_F(SceneHelpersTest, AThreeTimesHeavierPickupComesThreeTimesAsOften) {
    engine::Prefabs::Register("Light", [](SceneObject&) {});
    engine::Prefabs::Register("Heavy", [](SceneObject&) {});
    SceneObject& o = scene->CreateObject("Spot");
    // The spawner sums its weights when enabled, so its list has to be filled in before that.
    o.SetActive(false);
    auto& spawner = o.AddComponent<WeightedRandomSpawner>();
    spawner.newParent = &scene->CreateObject("Pickups");
    spawner.objectsToSpawn = {{10, "Light"}, {30, "Heavy"}};
    o.SetActive(true);
    o.SetActive(false);
    o.SetActive(true);
    // The total is 10 + 30 = 40. Added up again on top of the old sum, the second enabling would
    // have made it 80.
    EXPECT_FLOAT_EQ(spawner.totalWeight, 40) << "enabling again does not add the weights twice";

    // A weight's upper end belongs to its own entry: 0 to 10 picks Light, anything above 10 up to
    // 40 picks Heavy. Both outer ends, 0 and 40, must still find an entry.
    const std::pair<float, const char*> picks[] = {
        {0, "Light"}, {10, "Light"}, {10.01f, "Heavy"}, {40, "Heavy"}};
    for (auto [r, name] : picks) EXPECT_EQ(spawner.Pick(r)->currency, name) << r;

    // Fixes the draws, so the ratio below comes out the same on each run.
    engine::Random::Seed(3);
    int heavy = 0;
    constexpr int kDraws = 4000;
    for (int i = 0; i < kDraws; ++i) {
        spawner.SpawnCurrency();
        // Looks for the prefab's name inside the object's name, so extra text around it does no
        // harm.
        heavy += spawner.spawnedObjects.back()->name.find("Heavy") != std::string::npos;
    }
    // Weights of 30 and 10 give about 3000 heavy to 1000 light in 4000 draws, a ratio of 3. The
    // margin of 0.3 leaves room for chance.
    EXPECT_NEAR(static_cast<double>(heavy) / (kDraws - heavy), 3.0, 0.3);
    EXPECT_EQ(spawner.spawnedObjects.size(), static_cast<size_t>(kDraws));
    // Empties the list at once, all 4000 entries and not just the last. The objects themselves
    // leave the parent by the next frame, hence the RunFrames before the child count.
    spawner.DestroyLastCurrency();
    EXPECT_TRUE(spawner.spawnedObjects.empty());
    RunFrames(1);
    EXPECT_EQ(spawner.newParent->childCount(), 0u);

    spawner.objectsToSpawn.clear();
    // Called directly to sum the weights again after the list was cleared. Otherwise the total
    // would still be 40.
    spawner.OnEnable();
    spawner.SpawnCurrency();
    EXPECT_TRUE(spawner.spawnedObjects.empty()) << "an empty list spawns nothing";
}

// At 90 degrees a second, half a second turns the wheel about 45 degrees. Stopping takes off 180 a
// second, so the speed reaches 0 after 90 / 180 = 0.5 s, well inside the 60 frames allowed.
TEST_F(SceneHelpersTest, AStoppedSpinSlowsToNothingAndClearGivesTheSpeedBack) {
    SceneObject& wheel = scene->CreateObject("Wheel");
    wheel.SetActive(false);  // set up before it is created, as a builder does
    auto& spin = wheel.AddComponent<RotateAround>();
    spin.Speed = 90;
    spin.StopSpeed = 180;
    wheel.SetActive(true);
    RunFrames(30, 1.0 / 60);
    EXPECT_GT(spin.object().transform().localRotation(), 40);
    spin.Stop();
    RunFrames(60, 1.0 / 60);
    EXPECT_FLOAT_EQ(spin.Speed, 0);
    // Measured after the speed has reached 0. Ten more frames must not change it, which also rules
    // out a speed that runs on below zero and turns the wheel back.
    const float still = spin.object().transform().localRotation();
    RunFrames(10, 1.0 / 60);
    EXPECT_FLOAT_EQ(spin.object().transform().localRotation(), still) << "it stays stopped";
    // The speed from before the stop has to be remembered somewhere, as Speed itself has been worn
    // down to 0.
    spin.Clear();
    EXPECT_FLOAT_EQ(spin.Speed, 90);
    EXPECT_FALSE(spin.stopped);
}

TEST_F(SceneHelpersTest, TaggedDescendantsComeDepthFirst) {
    SceneObject& root = scene->CreateObject("Root");
    SceneObject& a = root.CreateChild("A");
    SceneObject& a1 = a.CreateChild("A1");
    SceneObject& b = root.CreateChild("B");
    // The root stays untagged, and a tagged object sits below another tagged one, so the search
    // has to go on below a match.
    a.tag = a1.tag = b.tag = "Loot";
    EXPECT_EQ(HierarchyExtensions::FindObjectsWithTag(root, "Loot"),
              (std::vector<SceneObject*>{&a, &a1, &b}));
    // B carries the tag itself, yet the result is empty: the object the search starts from is not
    // part of it.
    EXPECT_TRUE(HierarchyExtensions::FindObjectsWithTag(b, "Loot").empty()) << "a leaf";
}

// A child whose x and y are equal gets that value on z, so (2, 2, 1) becomes (2, 2, 2). With x and
// y different there is no single value to copy, and the scale stays as it was.
TEST_F(SceneHelpersTest, ChildrenWithEvenScalesGetItOnZ) {
    SceneObject& root = scene->CreateObject("Root");
    SceneObject& even = root.CreateChild("Even");
    even.transform().SetLocalScale({2, 2, 1});
    SceneObject& uneven = root.CreateChild("Uneven");
    uneven.transform().SetLocalScale({2, 3, 1});
    root.AddComponent<FixChildrenScale>().Fix();
    EXPECT_EQ(even.transform().localScale(), (engine::Vec3{2, 2, 2}));
    EXPECT_EQ(uneven.transform().localScale(), (engine::Vec3{2, 3, 1}));
}

TEST_F(SceneHelpersTest, AToggleChangeIsToldAndThenSplitIntoOnOrOff) {
    auto& events = scene->CreateObject("Toggle").AddComponent<ToggleValueEvents>();
    std::vector<std::string> heard;
    events.OnValueChanged.AddLambda(
        [&](bool v) { heard.push_back(v ? "changed on" : "changed off"); });
    events.OnToggleOn.AddLambda([&] { heard.push_back("on"); });
    events.OnToggleOff.AddLambda([&] { heard.push_back("off"); });
    // Called directly, without a toggle on the object, to test only the order: the general event
    // comes first, then the one for on or off.
    events.ValueChanged(true);
    events.ValueChanged(false);
    EXPECT_EQ(heard, (std::vector<std::string>{"changed on", "on", "changed off", "off"}));
}

TEST_F(SceneHelpersTest, GearIsDrawnByTierWithTheDefaultSkinElseBySkin) {
    SceneObject& o = scene->CreateObject("Hood");
    o.SetActive(false);
    auto& gear = o.AddComponent<ConditionalEquipment>();
    // The ten tiers exist as soon as the component is added. Tier n sits at index n - 1, so index
    // 9 is "Tier 10" and index 2 below is tier 3.
    ASSERT_EQ(gear.ActiveTiers.size(), 10u);
    EXPECT_EQ(gear.ActiveTiers[9].name, "Tier 10");
    gear.EquipmentType = EquipmentType::Body;
    gear.ActiveTiers[2].active = true;
    gear.ActiveTiers[9].active = true;
    gear.ActiveSkins = {{"Necromancer Founder", true}, {"Necromancer Halloween", false}};
    o.SetActive(true);
    struct Case {
        const char* name;
        EquipmentType slot;
        int tier;
        bool defaultSkin;
        const char* skin;
        bool drawn;
    };
    // With the default skin only the tier list counts, and a tier outside 1 to 10 draws nothing.
    // With another skin only the skin list counts: tier 2 is off, yet Founder is drawn at tier 2,
    // and Halloween stays hidden at the active tier 3. A skin that is not listed is not drawn.
    const Case cases[] = {
        {"body tier 3, active", EquipmentType::Body, 3, true, "", true},
        {"body tier 2, not listed active", EquipmentType::Body, 2, true, "", false},
        {"tier 10, the last", EquipmentType::Staff, 10, true, "", true},
        {"tier 0: outside 1..10", EquipmentType::Body, 0, true, "", false},
        {"tier 11: outside 1..10", EquipmentType::Body, 11, true, "", false},
        {"another gear type", EquipmentType::Set, 3, true, "", false},
        {"a chosen skin listed on", EquipmentType::Body, 2, false, "Necromancer Founder", true},
        {"a chosen skin listed off", EquipmentType::Body, 3, false, "Necromancer Halloween", false},
        {"a chosen skin not listed", EquipmentType::Body, 3, false, "Necromancer Christmas", false},
    };
    for (const Case& c : cases) {
        // The gear type is a field of the component and not an argument of Drawn, so it is set
        // again for each case.
        gear.EquipmentType = c.slot;
        EXPECT_EQ(gear.Drawn(c.tier, c.defaultSkin, c.skin), c.drawn) << c.name;
    }
}

}  // namespace
}  // namespace dusk::test
