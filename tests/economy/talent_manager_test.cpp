// The grimoire's model: the stats bought tiers give (and hide while the grimoire is locked),
// buying a tier (charged before it is given), the "gog.save" record, and the remote branches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings/SettingsManager.h"
#include "economy/TalentManager.h"
#include "economy/TalentStat.h"
#include "platform/Json.h"
#include "tests/core/SaveStoreTest.h"
#include "tests/economy/EconomyFixture.h"

namespace dusk::test {
namespace {

using R = RaceType;
using G = GeneratorType;
using S = StatType;
using C = CurrencyType;

// Each entry of cost is the price of one tier, so the length of the list is the number of tiers
// and an empty list makes a talent without tiers. Every talent built here gives Damage to the
// Zombie race, which is why the tests query that pair. A tier is worth one statModifier: 0.1 at
// tier 3 gives about 0.3.
TalentConfig Talent(int index, std::vector<CurrencyInt> cost, float modifier = 1,
                    std::vector<int32_t> links = {}) {
    TalentConfig t;
    t.index = index;
    t.cost = std::move(cost);
    t.statModifier = modifier;
    t.links = std::move(links);
    t.type = S::Damage;
    t.faction = R::Zombie;
    return t;
}

class TalentManagerTest : public EconomyTest {
  protected:
    // The order matters. The manager has to exist before SetBranch, which dereferences the
    // instance unchecked, and the branch has to be in place before UpdateStats, which gives each
    // configured talent a progress record at 0. The queue is emptied last, so a grimoire record
    // found there later comes from the test itself.
    void SetUp() override {
        EconomyTest::SetUp();
        Start();
        manager = TalentManager::Instance();
        ASSERT_NE(manager, nullptr);
        SettingsManager::SetGrimoireUnlocked(true);
        // The Zombie branch of the tests: three tiers of tomes, then one of two tiers.
        SetBranch(R::Zombie,
                  {Talent(0, {{C::TomesZombie, 1}, {C::TomesZombie, 2}, {C::TomesZombie, 3}}, 0.1f),
                   Talent(1, {{C::TomesZombie, 5}, {C::TomesZombie, 5}}, 2, {0})});
        manager->save = GoGSave{};
        manager->UpdateStats();
        DataManager::DiscardQueue();
    }
    // Replaces the configuration alone: progress records and stats stay as they were until
    // UpdateStats or a load runs. Any race other than Zombie lands in the Necromancer branch.
    static void SetBranch(R race, std::vector<TalentConfig> talents) {
        TalentManager& m = *TalentManager::Instance();
        BranchConfigReference* ref =
            race == R::Zombie ? m.zombieBranchRemote.get() : m.necroBranchRemote.get();
        // With the remote switch off the branch answers from data, the field filled on the next
        // line, and not from remoteData.
        ref->useRemote = false;
        ref->data.talents = std::move(talents);
    }
    void Give(C type, int amount) {
        InventoryManager::AddCurrency(type, amount);
        RunFrames(1);  // the bag's balance is read once a frame
    }
    // Gives -1 when there is no progress to read, so a missing record cannot pass for a talent at
    // tier 0.
    int Tier(int index) const {
        auto p = TalentManager::TalentProgress(R::Zombie, index);
        return p ? p->progress : -1;
    }
    TalentManager* manager = nullptr;
};

TEST_F(TalentManagerTest, StatsMatchTheirRaceAndMinionOrEveryOne) {
    // The amounts are powers of two, so a sum tells which entries were counted: 7 is 1 + 2 + 4, 9
    // is 1 + 8, and 3 leaves out the entry meant for the Zombie minion alone. Damage queries never
    // contain 16, the Health entry.
    manager->stats = {
        TalentStat(R::All, G::None, S::Damage, 1),
        TalentStat(R::Zombie, G::None, S::Damage, 2),
        TalentStat(R::Zombie, G::Zombie, S::Damage, 4),
        TalentStat(R::Skeletal, G::None, S::Damage, 8),
        TalentStat(R::Zombie, G::Zombie, S::Health, 16),
    };
    struct Case {
        const char* name;
        R race;
        G minion;
        S stat;
        double sum, exact;
    };
    const Case cases[] = {
        {"zombie zombie damage: every wildcard and its own", R::Zombie, G::Zombie, S::Damage, 7, 4},
        {"another zombie minion: not the Zombie-only one", R::Zombie, G::Frankenzombie, S::Damage,
         3, 0},
        {"a skeleton: All and Skeletal", R::Skeletal, G::Skeleton, S::Damage, 9, 0},
        {"health: only its own stat", R::Zombie, G::Zombie, S::Health, 16, 16},
        {"a stat nobody has", R::Zombie, G::Zombie, S::Mana, 0, 0},
        {"exactly All and None: the wildcard entry alone", R::All, G::None, S::Damage, 1, 1},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(manager->Stat(c.race, c.minion, c.stat), c.sum) << c.name;
        EXPECT_DOUBLE_EQ(manager->ExactStat(c.race, c.minion, c.stat), c.exact) << c.name;
    }
    // GetItems filters by race and minion and keeps the order of stats. Frankenzombie gets the All
    // entry and the Zombie entry without a minion; the other three name another race or another
    // minion.
    EXPECT_EQ(manager->GetItems(R::Zombie, G::Frankenzombie),
              (std::vector<TalentStat>{manager->stats[0], manager->stats[1]}));

    // The lock is applied when stats are asked for, not when they are built. The list itself
    // survives, so unlocking brings back the 7 without a call to UpdateStats.
    SettingsManager::SetGrimoireUnlocked(false);
    EXPECT_TRUE(manager->GetItems(R::Zombie, G::Zombie).empty()) << "locked: no stats";
    EXPECT_EQ(manager->Stat(R::Zombie, G::Zombie, S::Damage), 0);
    EXPECT_EQ(manager->ExactStat(R::Zombie, G::Zombie, S::Damage), 0);
    SettingsManager::SetGrimoireUnlocked(true);
    EXPECT_DOUBLE_EQ(manager->Stat(R::Zombie, G::Zombie, S::Damage), 7) << "at once, no reload";
}

TEST_F(TalentManagerTest, TiersChargeTheirOwnPriceInOrderUntilMaxed) {
    // Ten tomes cover all three tiers (1 + 2 + 3 = 6) and leave 4, so the fourth attempt is
    // refused with currency still in the bag.
    Give(C::TomesZombie, 10);
    for (int tier = 1; tier <= 3; ++tier) {
        ASSERT_TRUE(manager->TryUpgradeTalent(R::Zombie, 0)) << tier;
        // The bag's balance is read once a frame, so a frame passes before the next tier's price
        // is checked against it.
        RunFrames(1);
        EXPECT_EQ(Tier(0), tier);
    }
    EXPECT_EQ(Misc(C::TomesZombie), 10 - 1 - 2 - 3);
    EXPECT_FALSE(manager->TryUpgradeTalent(R::Zombie, 0)) << "maxed";
    EXPECT_TRUE(TalentManager::IsMaxed(*TalentManager::TalentConfig(R::Zombie, 0),
                                       *TalentManager::TalentProgress(R::Zombie, 0)));
    // 0.1 times 3 in single precision, widened.
    ASSERT_EQ(manager->stats.size(), 1u);
    // Compared exactly on purpose: multiplying in double precision would give 0.3000000044703484
    // instead. The one entry belongs to talent 0, since talent 1 is still at tier 0 and adds none.
    EXPECT_EQ(manager->stats[0].Amount, 0.30000001192092896);
    EXPECT_TRUE(DataManager::Queue().contains(TalentManager::StaticKey));
}

// With tomes to spare, only the maxed check refuses: a talent of no tiers is maxed from the
// start (no price to read at all), and one whose every tier is bought has no next price.
TEST_F(TalentManagerTest, AMaxedTalentIsRefusedWhateverIsHeld) {
    Give(C::TomesZombie, 1000);
    TalentProgress none;
    none.index = 5;
    // CanUpgrade is asked directly, with a talent that is not in the branch. Its cost list is
    // empty, so the maxed check has to come before any price is looked up.
    EXPECT_FALSE(TalentManager::CanUpgrade(Talent(5, {}), none)) << "no tiers";
    for (int tier = 1; tier <= 3; ++tier) ASSERT_TRUE(manager->TryUpgradeTalent(R::Zombie, 0));
    TalentProgress bought = *TalentManager::TalentProgress(R::Zombie, 0);
    EXPECT_FALSE(TalentManager::CanUpgrade(*TalentManager::TalentConfig(R::Zombie, 0), bought))
        << "every tier bought";
    EXPECT_EQ(Misc(C::TomesZombie), 1000 - 1 - 2 - 3);
}

// Each case stops at a different check: 4 tomes against a price of 5, an index without a
// configuration, and a race without a branch. The tier and the balance are read after every
// attempt, so a partial purchase would show up under its own case name.
TEST_F(TalentManagerTest, RefusedPurchasesChangeNothing) {
    Give(C::TomesZombie, 4);
    struct Case {
        const char* name;
        R branch;
        int index;
    };
    const Case cases[] = {
        {"too little currency for the 5-tome tier", R::Zombie, 1},
        {"an index the branch lacks", R::Zombie, 9},
        {"a branch of no race", R::All, 0},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(manager->TryUpgradeTalent(c.branch, c.index)) << c.name;
        EXPECT_EQ(Tier(1), 0) << c.name;
        EXPECT_EQ(Misc(C::TomesZombie), 4) << c.name;
    }
    EXPECT_FALSE(DataManager::Queue().contains(TalentManager::StaticKey));
}

TEST_F(TalentManagerTest, AFailedChargeGivesNoTierAndSavesNothing) {
    // The misc bag holds no Pages: a free tier of Pages passes the check, and the charge throws.
    SetBranch(R::Zombie, {Talent(0, {{C::Pages, 0}})});
    manager->UpdateStats();
    // The new branch and the rebuilt stats belong to the preparation; whatever they queued must
    // not count as a save made by the purchase.
    DataManager::DiscardQueue();
    int told = 0;
    auto h = TalentManager::NodeChanged.AddLambda([&](const NodeEventArgs&) { ++told; });
    // The inner check wants a plain refusal, the outer one wants the exception from the charge to
    // be caught inside TryUpgradeTalent.
    EXPECT_NO_THROW(EXPECT_FALSE(manager->TryUpgradeTalent(R::Zombie, 0)));
    // NodeChanged is static and outlives the test, while the handler holds a reference to a local,
    // so it has to be removed before the function ends.
    TalentManager::NodeChanged.Remove(h);
    EXPECT_EQ(Tier(0), 0);
    EXPECT_EQ(told, 0);
    EXPECT_FALSE(DataManager::Queue().contains(TalentManager::StaticKey));
}

TEST_F(TalentManagerTest, APurchaseTellsTheBoughtTierAfterSaving) {
    Give(C::TomesZombie, 1);
    NodeEventArgs heard;
    bool queued = false;
    // The queue is inspected inside the handler, because afterwards the order could no longer be
    // told: the record must already be queued when listeners hear of the purchase.
    auto h = TalentManager::NodeChanged.AddLambda([&](const NodeEventArgs& a) {
        heard = a;
        queued = DataManager::Queue().contains(TalentManager::StaticKey);
    });
    ASSERT_TRUE(manager->TryUpgradeTalent(R::Zombie, 0));
    TalentManager::NodeChanged.Remove(h);
    EXPECT_EQ(heard.branchFaction, R::Zombie);
    EXPECT_EQ(heard.config.index, 0);
    EXPECT_EQ(heard.progress.progress, 1);
    EXPECT_TRUE(queued);
}

TEST_F(TalentManagerTest, ProgressFollowsTheConfiguration) {
    // A stale record (index 7) stays and gives nothing; a new talent gets a record at 0.
    manager->save.zombieProgress.talents = {{7, 2}, {0, 1}};
    manager->UpdateStats();
    // Existing records keep their places and the missing one is appended, so the stale index 7
    // stays first.
    EXPECT_EQ(manager->save.zombieProgress.talents,
              (std::vector<TalentProgress>{{7, 2}, {0, 1}, {1, 0}}));
    ASSERT_EQ(manager->stats.size(), 1u);
    EXPECT_EQ(manager->stats[0].Amount, static_cast<double>(0.1f));
    EXPECT_EQ(TalentManager::NodeDTO(R::Zombie, 7), std::nullopt) << "no configuration";
    // SetUp leaves the Necromancer branch as configured, so the expected count is taken from its
    // own configuration instead of a fixed number.
    EXPECT_EQ(TalentManager::BranchTalents(R::Necromancer).size(),
              manager->Config(R::Necromancer).talents.size());
}

TEST_F(TalentManagerTest, BoughtTiersComeBackAfterARestart) {
    Give(C::TomesZombie, 1);
    ASSERT_TRUE(manager->TryUpgradeTalent(R::Zombie, 0));
    // A purchase only queues the record. Pump gets it written before the restart, so the load
    // below has a tier to bring back.
    Pump();
    Restart();
    // Tier 1 was bought at a modifier of 0.1, but the branch now says 5. The expected stat of 5
    // shows that the record holds tiers and that amounts are worked out again from the current
    // configuration. Branch and unlock are set before Load, which rebuilds the stats from them.
    SetBranch(R::Zombie, {Talent(0, {{C::TomesZombie, 1}, {C::TomesZombie, 2}}, 5)});
    SettingsManager::SetGrimoireUnlocked(true);
    Store().Load();
    TalentManager& again = *TalentManager::Instance();
    EXPECT_EQ(again.Progress(R::Zombie).talents, (std::vector<TalentProgress>{{0, 1}, {1, 0}}));
    EXPECT_DOUBLE_EQ(again.Stat(R::Zombie, G::Zombie, S::Damage), 5);
}

TEST_F(TalentManagerTest, ARecordOfAnotherClassKeepsTheTalentsAndTheLaterListeners) {
    manager->save.zombieProgress.talents = {{0, 2}};
    manager->UpdateStats();
    WriteRecord(TalentManager::StaticKey, NoteSave{3, "not a grimoire", {}});
    int later = 0;
    // Added after the manager is already up, this listener counts whether the load event still
    // goes on past the record that was turned down.
    auto h = DataManager::OnLoad.AddLambda([&] { ++later; });
    EXPECT_NO_THROW(Store().Load());
    DataManager::OnLoad.Remove(h);
    EXPECT_EQ(later, 1);
    EXPECT_EQ(manager->save.zombieProgress.talents, (std::vector<TalentProgress>{{0, 2}, {1, 0}}));
    EXPECT_EQ(manager->stats.size(), 1u);
    EXPECT_EQ(CountLines("gog.save does not hold a GoGSave"), 1);
}

TEST_F(TalentManagerTest, ANewPlayerGetsAZeroRecordPerTalentAndNoStats) {
    Store().Load();
    EXPECT_EQ(manager->save.zombieProgress.talents, (std::vector<TalentProgress>{{0, 0}, {1, 0}}));
    EXPECT_TRUE(manager->stats.empty());
}

// The name also becomes the suffix of the test's name, so it has to be unique and made of letters,
// digits or underscores; taken is the answer expected from ApplyRemote.
struct RemoteCase {
    const char* name;
    const char* json;
    bool taken;
};
void PrintTo(const RemoteCase& c, std::ostream* os) { *os << c.name; }
// The fixture already derives from the test base class, so the parameter comes from the interface
// class alone; TestWithParam would bring in that base a second time.
class RemoteBranchTest : public TalentManagerTest,
                         public ::testing::WithParamInterface<RemoteCase> {};

TEST_P(RemoteBranchTest, ABrokenBranchIsRefusedAndThePreviousOneStays) {
    BranchConfigReference& ref = *manager->zombieBranchRemote;
    ref.useRemote = true;
    // A copy, not a reference: otherwise a refused branch that had overwritten remoteData would be
    // compared with itself.
    const BranchConfig before = ref.remoteData;
    EXPECT_EQ(ref.ApplyRemote(GetParam().json), GetParam().taken);
    if (GetParam().taken)
        EXPECT_EQ(ref.Value().talents.size(), 2u);
    else
        EXPECT_EQ(ref.Value(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Talents, RemoteBranchTest,
    ::testing::Values(
        RemoteCase{"SoundBranch", R"({"talents": [{"index": 0}, {"index": 1, "links": [0]}]})",
                   true},
        RemoteCase{"LinkToNoNode", R"({"talents": [{"index": 0}, {"index": 1, "links": [4]}]})",
                   false},
        RemoteCase{"IndexTwice", R"({"talents": [{"index": 0}, {"index": 0}]})", false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(TalentManagerTest, APortraitIsTheFirstMinionCardOfTheType) {
    // The expected sprite is searched for in the same database, so the test follows the assets.
    // The two fallbacks differ, so a missing portrait and a missing card do not match each other
    // and pass.
    EXPECT_EQ(TalentManager::MinionPortrait(G::Ghoul).value_or(""), [] {
        for (const auto& item : TalentManager::Instance()->minionDatabase->Items)
            if (auto* card = dynamic_cast<MinionCardObject*>(item.get()))
                if (card->GeneratorType == G::Ghoul) return card->ItemSprite;
        return std::string("none");
    }());
    EXPECT_EQ(TalentManager::MinionPortrait(G::BattleNecromancer), std::nullopt);
}

TEST_F(TalentManagerTest, AProcessResetForgetsTheBoughtStats) {
    manager->stats.push_back(TalentStat(R::All, G::None, S::Damage, 1));
    // The entry was pushed straight into stats, with no bought tier behind it. The instance is
    // fetched again after the reset instead of going through the pointer from SetUp.
    engine::Engine::Get().Reset();
    EXPECT_TRUE(TalentManager::Instance()->stats.empty());
}

}  // namespace
}  // namespace dusk::test
