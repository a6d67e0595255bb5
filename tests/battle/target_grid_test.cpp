// The target grid's nearest-first walk against a stable sort of the whole registry, and the
// minion's search through it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "battle/components/MinionMovement.h"
#include "core/units/TargetGrid.h"
#include "core/units/TargetLookup.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "tests/battle/TestUnits.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {
namespace {

using battle::ITargetable;
using battle::LookUpType;
using battle::misc::TargetGrid;
using battle::misc::TargetLookup;

class Wall : public battle::TargetableComponent {
  public:
    bool IsDestructible() const override { return true; }
};

class TargetGridTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = &LoadEmptyScene();
    }
    battle::TargetableComponent& Unit(engine::Vec3 at) {
        TestUnit u = MakeUnit(*scene, 50, false);
        u.object->transform().SetPosition(at);
        return *u.health;
    }
    battle::TargetableComponent& Building(engine::Vec3 at) {
        auto& o = scene->CreateObject("wall");
        o.transform().SetPosition(at);
        o.AddComponent<engine::CircleCollider>();
        auto& w = o.AddComponent<Wall>();
        w.selfType = LookUpType::Enemies;
        w.Control(std::make_shared<battle::BattleEnemy>(EnemyType::Infantry, 10.0, 50.0, 0.0), &w);
        return w;
    }
    // What the search did before the grid: every valid unit, sorted by squared distance,
    // equal distances in registry order.
    static std::vector<ITargetable*> FullSort(engine::Vec3 from) {
        std::vector<std::pair<float, ITargetable*>> found;
        for (const auto& [id, entry] : TargetLookup::Enemies()) {
            ITargetable* t = entry.target.get();
            if (t && !t->IsDestructible() && t->IsValid())
                found.emplace_back((t->Position() - from).SqrLength(), t);
        }
        std::stable_sort(found.begin(), found.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<ITargetable*> out;
        for (auto& f : found) out.push_back(f.second);
        return out;
    }
    static std::vector<ITargetable*> Walked(engine::Vec3 from) {
        TargetGrid::Walk walk(TargetLookup::Grid(LookUpType::Enemies), from);
        std::vector<ITargetable*> out;
        while (const TargetGrid::Item* item = walk.Next()) out.push_back(item->target.get());
        return out;
    }
    engine::Scene* scene = nullptr;
};

TEST_F(TargetGridTest, WalksInTheOrderOfTheFullSortOverRandomFields) {
    struct Field {
        const char* name;
        int units;
        float width, height;
        float lattice;  // positions rounded to it, so many distances are equal; 0: none
        bool depth;     // units at different z
    };
    const Field fields[] = {
        {"one unit", 1, 4, 4, 0, false},
        {"a small crowd", 12, 6, 6, 0, false},
        {"a battle's front", 200, 20, 8, 0, true},
        {"a lattice full of equal distances", 150, 10, 10, 1, false},
        {"stacked on a few points", 80, 2, 2, 1, true},
        {"a single file", 60, 0, 30, 0.5f, false},
        {"a wide field", 400, 120, 40, 0, false},
    };
    engine::Random::Seed(7);
    for (const Field& f : fields) {
        SCOPED_TRACE(f.name);
        TargetLookup::Clear();
        scene = &LoadEmptyScene();
        const auto place = [&](float extent) {
            float v = engine::Random::Range(-extent / 2, extent / 2);
            return f.lattice > 0 ? std::round(v / f.lattice) * f.lattice : v;
        };
        std::vector<battle::TargetableComponent*> units;
        for (int i = 0; i < f.units; ++i)
            units.push_back(
                &Unit({place(f.width), place(f.height), f.depth ? place(f.height) / 1000 : 0}));
        Building({0, 0, 0});                              // never walked at
        RunFrames(1);                                     // the units are valid once spawned
        if (f.units > 3) units[2]->SetTargetable(false);  // left out while hidden
        const engine::Vec3 starts[] = {{0, 0, 0},
                                       {f.width / 2, -f.height / 2, 0},
                                       {3 * f.width + 5, 2 * f.height + 7, 0},
                                       {place(f.width), place(f.height), 0},
                                       {-1e7f, 0, 0}};
        for (const engine::Vec3& from : starts) {
            SCOPED_TRACE(testing::Message() << "from " << from.x << ", " << from.y);
            const std::vector<ITargetable*> expected = FullSort(from);
            EXPECT_EQ(Walked(from), expected);
        }
    }
}

TEST_F(TargetGridTest, AnEmptySideOrAnUndefinedStartStillWalks) {
    EXPECT_TRUE(Walked({0, 0, 0}).empty());
    Unit({1, 1, 0});
    Unit({-1, 1, 0});
    RunFrames(1);
    // No distance compares: the registry's own order, as the sort leaves it.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(Walked({nan, 0, 0}), FullSort({nan, 0, 0}));
    EXPECT_EQ(Walked({nan, 0, 0}).size(), 2u);
}

TEST_F(TargetGridTest, IsBuiltAgainWhenTheRegistryOrAUnitsValidityChanges) {
    battle::TargetableComponent& near = Unit({0, 1, 0});
    Unit({0, 5, 0});
    RunFrames(1);
    const auto first = TargetLookup::Grid(LookUpType::Enemies);
    EXPECT_EQ(TargetLookup::Grid(LookUpType::Enemies), first);  // the same frame, no change
    EXPECT_EQ(first->size(), 2u);
    near.SetTargetable(false);
    EXPECT_EQ(TargetLookup::Grid(LookUpType::Enemies)->size(), 1u);
    near.SetTargetable(true);
    EXPECT_EQ(TargetLookup::Grid(LookUpType::Enemies)->size(), 2u);
    Unit({0, 9, 0});
    RunFrames(1);
    EXPECT_EQ(TargetLookup::Grid(LookUpType::Enemies)->size(), 3u);
}

// The search's candidates are those of the moment it ran, nearest first as they stood then:
// when the nearer ones are gone, the next of that order is taken, not the nearest of now.
TEST_F(TargetGridTest, AMinionFallsBackOnTheNextCandidateAsTheyStoodAtTheSearch) {
    auto& walker = scene->CreateObject("walker");
    auto& walk = walker.AddComponent<battle::MinionMovement>();
    std::vector<battle::TargetableComponent*> enemies;
    for (int i = 1; i <= 6; ++i) enemies.push_back(&Unit({0, 2.0f * static_cast<float>(i), 0}));
    RunFrames(1);
    ASSERT_TRUE(walk.TryGetTarget());
    EXPECT_EQ(walk.CachedTarget(), enemies[0]);
    // The five nearest are hidden, and the farthest now stands nearest of all.
    for (int i = 0; i < 5; ++i) enemies[static_cast<size_t>(i)]->SetTargetable(false);
    enemies[5]->transform().SetPosition({0, 0.5f, 0});
    enemies[4]->SetTargetable(true);
    enemies[4]->transform().SetPosition({0, 30, 0});
    ASSERT_TRUE(walk.TryGetTarget());
    EXPECT_EQ(walk.CachedTarget(), enemies[4]);  // fifth of the old order, before the sixth
    enemies[4]->SetTargetable(false);
    ASSERT_TRUE(walk.TryGetTarget());
    EXPECT_EQ(walk.CachedTarget(), enemies[5]);
    // One shown again is taken again from that order.
    enemies[5]->SetTargetable(false);
    enemies[1]->SetTargetable(true);
    ASSERT_TRUE(walk.TryGetTarget());
    EXPECT_EQ(walk.CachedTarget(), enemies[1]);
}

}  // namespace
}  // namespace dusk::test
