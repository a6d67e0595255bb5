// The authored roster: every enemy and minion kind has base values and a template that builds
// a unit that can spawn, walk, attack with a hit, be stunned and die; minion caps grow with the
// rank; each kingdom's campaign fields only its own enemies and meets a boss.
#include <gtest/gtest.h>

#include <boost/describe/enum.hpp>
#include <boost/mp11/algorithm.hpp>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "battle/flow/WaveController.h"
#include "battle/second_generation/EnemyTemplatesAsset.h"
#include "battle/second_generation/MinionTemplatesAsset.h"
#include "battle/second_generation/TemplateCatalogues.h"
#include "battle/units/UnitPrefabs.h"
#include "core/units/EnemyBaseValuesReference.h"
#include "core/units/RankModifiersReference.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/fx/SpriteRenderer.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "inventory/MinionBaseValuesReference.h"

namespace dusk {
// Test parameters print by name (found beside the enums, where the printer looks).
static void PrintTo(EnemyType e, std::ostream* os) {
    *os << boost::describe::enum_to_string(e, "?");
}
// A value that has no enumerator prints as a question mark instead of failing.
static void PrintTo(GeneratorType g, std::ostream* os) {
    *os << boost::describe::enum_to_string(g, "?");
}
}  // namespace dusk

namespace dusk::test {
namespace {

// Collects the enumerators from the enum's Boost.Describe description, so a newly described kind
// joins every suite below without a list to extend. The enum must be described for this to
// compile.
template <class E>
std::vector<E> AllOf() {
    std::vector<E> out;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>(
        [&](auto d) { out.push_back(d.value); });
    return out;
}

// The result serves both as the suffix of a test's name and as the key that matches enemy names in
// the campaign files, so renaming an enumerator affects both.
template <class E>
std::string NameOf(E e) {
    return boost::describe::enum_to_string(e, "?");
}

class RosterTest : public ::testing::Test {
  protected:
    // Runs once per suite because registering all the templates is shared work. The scene is
    // loaded first, since units are instantiated into it, and it is not emptied between tests:
    // units made by one test are still there in the next.
    static void SetUpTestSuite() {
        engine::Log::SetEcho(false);
        engine::Engine::Get().Reset();
        engine::Scenes::Register(0, "Roster", [](engine::Scene&) {});
        engine::Scenes::Load(0);
        const auto loaded = battle::UnitPrefabs::RegisterAll();
        // The first error is read only when the check fails, so an empty error list on success
        // does no harm.
        ASSERT_TRUE(loaded.ok()) << loaded.errors.front().message;
    }
    static void TearDownTestSuite() { engine::Engine::Get().Reset(); }

    // The template's unit: a wired animator whose clips a battle needs, a body and a sprite.
    // A unit the scene places at the start (the necromancer) has no spawn clip.
    static void ExpectFightingUnit(const std::string& prefab, bool spawned = true) {
        // A failed assertion in here leaves only this helper and not the test that called it. Both
        // callers therefore call it last, with nothing after it that relies on the unit being
        // complete.
        ASSERT_TRUE(engine::Prefabs::Exists(prefab)) << prefab;
        engine::SceneObject& o = engine::Prefabs::Instantiate(prefab, engine::Vec3{0, 0, 0}, 0);
        // A turning unit carries its sprite and animator on the child its look-at turns; the
        // necromancer, which does not turn, on its root.
        engine::SceneObject* look = o.Find("Sprite");
        if (!look) look = &o;
        auto* animator = look->GetComponent<engine::Animator>();
        ASSERT_NE(animator, nullptr);
        const engine::AnimatorController* c = animator->controller.get();
        ASSERT_NE(c, nullptr);
        // Gives the first state with the tag, or null when there is none. The pointer leads into
        // the controller and is good as long as the controller is.
        const auto state = [&](const char* tag) -> const engine::AnimatorState* {
            for (const auto& s : c->states)
                if (s.tag == tag) return &s;
            return nullptr;
        };
        // This loop has to come before the checks below: it stops the helper when a tag is
        // missing, which is what allows them to dereference state("Attack") and the others without
        // asking again.
        for (const char* tag : {"Spawn", "Move", "Attack", "Stunned", "Die"}) {
            // Without this skip the necromancer would fail for a clip it does not need; the spawn
            // checks further down sit behind the same flag.
            if (!spawned && std::string_view(tag) == "Spawn") continue;
            const engine::AnimatorState* s = state(tag);
            ASSERT_NE(s, nullptr) << "no state tagged " << tag;
            EXPECT_GT(s->length, 0) << tag;
        }
        if (spawned) {
            EXPECT_EQ(c->defaultState, state("Spawn")->name) << "a unit enters by its spawn clip";
            EXPECT_FALSE(state("Spawn")->loop);
        }
        EXPECT_FALSE(state("Die")->loop);
        const engine::AnimatorState& attack = *state("Attack");
        EXPECT_FALSE(attack.loop);
        // Counted so that both mistakes show: no event means a swing that never hurts anyone, and
        // two mean a swing that hits twice. The time must lie strictly between 0 and the clip's
        // length.
        int hits = 0;
        for (const auto& e : attack.events)
            if (e.function == "AttackAnimationEvent") {
                ++hits;
                EXPECT_GT(e.time, 0);
                EXPECT_LT(e.time, attack.length) << "the hit lands inside the swing";
            }
        EXPECT_EQ(hits, 1);
        // The body and the rigidbody are looked for on the root, while the sprite further down is
        // looked for where the animator is, so that only the picture turns and not the physics.
        auto* body = o.GetComponent<engine::CircleCollider>();
        ASSERT_NE(body, nullptr);
        EXPECT_GT(body->radius, 0);
        auto* rigidbody = o.GetComponent<engine::Rigidbody>();
        ASSERT_NE(rigidbody, nullptr);
        EXPECT_GT(rigidbody->mass, 0);
        EXPECT_GE(rigidbody->drag, 0);
        auto* sprite = look->GetComponent<engine::SpriteRenderer>();
        ASSERT_NE(sprite, nullptr);
        EXPECT_FALSE(sprite->sprite.empty());
    }
};

class EnemyRosterTest : public RosterTest, public ::testing::WithParamInterface<EnemyType> {};

TEST_P(EnemyRosterTest, HasBaseValuesAndAFightingTemplate) {
    const auto& bases =
        engine::Resources::Load<EnemyBaseValuesReference>("battle/EnemyBaseValues").Value();
    // Null when the table has no row for this kind, which is how an enemy added to the enum but
    // not to the data is caught.
    const EnemyBase* base = bases.UnitBase(GetParam());
    ASSERT_NE(base, nullptr);
    EXPECT_GT(base->baseDamage, 0);
    EXPECT_GT(base->baseHealth, 0);
    EXPECT_GT(base->baseMoveSpeed, 0);
    EXPECT_FALSE(base->portrait.empty());
    // The catalogue maps the kind to a prefab name, and that name must be among the templates
    // registered when the suite was set up.
    const auto* catalogue =
        &engine::Resources::Load<combat_v2::EnemyTemplatesAsset>("battle/EnemyTemplates");
    ExpectFightingUnit(combat_v2::TemplatePrefab(catalogue, GetParam(), "enemy"));
}

INSTANTIATE_TEST_SUITE_P(AllKinds, EnemyRosterTest, ::testing::ValuesIn(AllOf<EnemyType>()),
                         [](const auto& p) { return NameOf(p.param); });

// None is an enumerator like the others but stands for no minion, so it has no row and no template
// and would fail every check.
std::vector<GeneratorType> Minions() {
    std::vector<GeneratorType> out;
    for (GeneratorType t : AllOf<GeneratorType>())
        if (t != GeneratorType::None) out.push_back(t);
    return out;
}

class MinionRosterTest : public RosterTest, public ::testing::WithParamInterface<GeneratorType> {};

TEST_P(MinionRosterTest, HasBaseValuesAndAFightingTemplate) {
    const auto& bases =
        engine::Resources::Load<MinionBaseValuesReference>("battle/MinionBaseValues").Value();
    const MinionBase* base = bases.UnitBase(GetParam());
    ASSERT_NE(base, nullptr);
    EXPECT_GT(base->baseDamage, 0);
    EXPECT_GT(base->baseHealth, 0);
    EXPECT_GE(base->releaseDate.Year, 2024) << "a release date is set";
    // Fatal, because the first cap is read below and the list must not be empty there.
    ASSERT_FALSE(base->spawnCap.empty());
    // Neighbours are compared from the second entry on: 2, 2, 3 passes and 3, 2 fails. Together
    // with a first cap of at least 1 this means that no rank has a cap of zero.
    for (size_t i = 1; i < base->spawnCap.size(); ++i)
        EXPECT_GE(base->spawnCap[i], base->spawnCap[i - 1]) << "caps never fall with the rank";
    EXPECT_GE(base->spawnCap.front(), 1);
    // The Didozo and the necromancer are not summoned from a card.
    const bool free =
        GetParam() == GeneratorType::FlyingSkull || GetParam() == GeneratorType::BattleNecromancer;
    if (free) {
        // Checked in both directions: a cost entered for a free unit fails just like a missing
        // cost on a summoned one.
        EXPECT_EQ(base->manaCost, 0);
    } else {
        EXPECT_GT(base->manaCost, 0);
    }
    const auto* catalogue =
        &engine::Resources::Load<combat_v2::MinionTemplatesAsset>("battle/MinionTemplates");
    ExpectFightingUnit(combat_v2::TemplatePrefab(catalogue, GetParam(), "minion"),
                       GetParam() != GeneratorType::BattleNecromancer);
}

INSTANTIATE_TEST_SUITE_P(AllKinds, MinionRosterTest, ::testing::ValuesIn(Minions()),
                         [](const auto& p) { return NameOf(p.param); });

// The enemy rank table: rank 1 carries no factor, and ranks rise with the level.
TEST_F(RosterTest, EnemyRanksRiseWithTheLevel) {
    const auto& ranks =
        engine::Resources::Load<RankModifiersReference>("battle/EnemyRankModifiers").Value();
    EXPECT_EQ(ranks.Rank(1), 1);
    EXPECT_DOUBLE_EQ(ranks.Modifier(1), 1.0);
    // Carries the highest rank so far, so each level is compared with the one before it. A rank
    // may stay the same over several levels but must not drop.
    int last = 1;
    for (int level = 1; level <= 200; ++level) {
        const int rank = ranks.Rank(level);
        EXPECT_GE(rank, last) << level;
        last = rank;
    }
    // A table that gave rank 1 to every level would pass the loop, so the rank reached at level
    // 200 has to be above 5.
    EXPECT_GT(last, 5);
}

struct KingdomCase {
    int kingdom;
    // Both ends are included and are compared with the numeric values of EnemyType. The two
    // kingdoms' ranges, 0 to 14 and 15 to 23, do not overlap, so an enemy fielded in the wrong
    // kingdom falls outside.
    int lowest, highest;  // the enemy numbers of its own
    EnemyType boss;       // one boss it meets
};
void PrintTo(const KingdomCase& c, std::ostream* os) { *os << "kingdom " << c.kingdom; }

class KingdomRosterTest : public RosterTest, public ::testing::WithParamInterface<KingdomCase> {
  protected:
    // A file that is absent or malformed makes the parser throw, which gtest reports as a failure
    // of the test.
    static nlohmann::json Read(const std::string& name) {
        std::ifstream in(engine::Resources::Root() / "Campaign" / (name + ".json"));
        return nlohmann::json::parse(in);
    }
};

TEST_P(KingdomRosterTest, FieldsItsOwnEnemiesAndMeetsABoss) {
    const KingdomCase& k = GetParam();
    const std::string prefix = "K" + std::to_string(k.kingdom);
    for (const char* d : {"Normal", "Hard", "Nightmare", "Hell", "Impossible"}) {
        const nlohmann::json configs = Read(prefix + "Enemies_" + d);
        // The local and the remote block are both walked, since either can be the one in use.
        for (const auto* part : {&configs["data"], &configs["remoteData"]})
            for (const auto& v : (*part)["values"]) {
                // A name that matches no enumerator leaves -1 here. That lies below the lowest
                // number of both kingdoms, so a misspelt enemy fails the range check.
                int type = -1;
                for (EnemyType t : AllOf<EnemyType>())
                    if (NameOf(t) == v["Type"].get<std::string>()) type = static_cast<int>(t);
                EXPECT_GE(type, k.lowest) << d << " " << v["Type"];
                EXPECT_LE(type, k.highest) << d << " " << v["Type"];
            }
    }
    int bossStages = 0;
    for (const char* half : {"Stages_1-24", "Stages_25-45"}) {
        const nlohmann::json stages = Read(prefix + half);
        // Because the two blocks must be equal, walking only the local one below covers both.
        EXPECT_EQ(stages["data"], stages["remoteData"]) << half;
        for (const auto& s : stages["data"]) {
            bool boss = false;
            for (const auto& e : s["enemies"]) {
                // The stage files give the enemy as a number, whereas the enemy files above give
                // it by name.
                const int type = e["type"].get<int>();
                EXPECT_GE(type, k.lowest) << s["title"];
                EXPECT_LE(type, k.highest) << s["title"];
                boss |= type == static_cast<int>(k.boss);
                // Asks about bosses in general and not only the one named in the case, so each
                // boss of the kingdom is held to the last wave.
                if (battle::WaveController::IsBoss(static_cast<EnemyType>(type))) {
                    // The list must hold the last wave and nothing else: in a stage with 5 waves
                    // it is [5]. Waves count from 1, so the last one's number equals waveCount.
                    EXPECT_EQ(e["waves"], nlohmann::json::array({s["waveCount"]}))
                        << s["title"] << ": a boss comes in the last wave";
                }
            }
            // Adds one for a stage in which the named boss appears, however many entries it has
            // there.
            bossStages += boss;
        }
    }
    EXPECT_GT(bossStages, 0);
}

INSTANTIATE_TEST_SUITE_P(BothKingdoms, KingdomRosterTest,
                         ::testing::Values(KingdomCase{1, 0, 14, EnemyType::HammerGuyBoss},
                                           KingdomCase{2, 15, 23, EnemyType::Takon}),
                         [](const auto& p) { return "Kingdom" + std::to_string(p.param.kingdom); });

}  // namespace
}  // namespace dusk::test
