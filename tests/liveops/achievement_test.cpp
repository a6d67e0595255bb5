// The achievements: tier caps by rarity, several tiers ready at once, the last tier, groups
// without tiers, the standing from the bags, reloads, the staggered re-measure and the record.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/events/EventManager.h"
#include "engine/Resources.h"
#include "inventory/BagObject.h"
#include "inventory/InventoryManager.h"
#include "inventory/ItemDatabaseObject.h"
#include "inventory/MinionBaseValuesReference.h"
#include "liveops/AchievementGroup.h"
#include "online/AnalyticsManager.h"
#include "platform/localization/Localization.h"
#include "tests/campaign/CampaignFixture.h"
#include "tests/liveops/QuestFixture.h"
#include "tests/support/RecordingAnalytics.h"

namespace dusk::test {
namespace {

using quest::AchievementConfig;
using quest::AchievementGroup;
using quest::AchievementGroupConfig;
using quest::AchievementService;
using quest::AchievementType;
using quest::QuestsType;

// Builds one configured group whose tiers pay 10 Blood more each time: {1, 2} gives a first tier
// worth 10 and a second worth 20. The amount therefore tells a test which tier a group is showing.
// An empty list gives a group with no tiers.
AchievementGroupConfig Group(AchievementType type, std::vector<int> required) {
    AchievementGroupConfig g;
    g.type = type;
    for (size_t i = 0; i < required.size(); ++i) {
        AchievementConfig tier;
        tier.eventsRequired = required[i];
        tier.reward.type = RewardType::Currency;
        tier.reward.currencyType = CurrencyType::Blood;
        tier.reward.amount = static_cast<int>(10 * (i + 1));
        g.achievements.push_back(tier);
    }
    return g;
}

// Gives the requirements 1 to n, so a standing of 3 meets exactly the first three tiers.
std::vector<int> Count(int n) {
    std::vector<int> v(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) v[static_cast<size_t>(i)] = i + 1;
    return v;
}

// Puts the achievement service on a configuration and a cards bag the test controls, and hands the
// authored ones back afterwards, because the service belongs to the quest manager and not to the
// fixture.
class AchievementTest : public QuestTest {
  protected:
    void SetUp() override {
        QuestTest::SetUp();
        // The free-gift total lives in the analytics hub.
        RecordingAnalytics::StartHub();
        Start();
        // Reached through m, which QuestTest::SetUp sets, so the base call has to come first.
        a = &m->achievements;
        authored = a->remoteConfigReference;
        authoredCards = a->cardsBag;
        a->remoteConfigReference = &config;
        // The service now measures the same bag that tests fill through InventoryManager.
        // RarityCap goes back to the authored bag.
        a->cardsBag = InventoryManager::CardsBag();
    }
    // The service must let go of config before the fixture, which owns it, is destroyed. The
    // writes go through a, so a has to point at the service in use when a test ends.
    void TearDown() override {
        a->remoteConfigReference = authored;
        a->cardsBag = authoredCards;
        QuestTest::TearDown();
    }
    // Groups are built on load, so changing the configuration alone would leave the old ones in
    // place. References taken from G or Of before this call belong to the replaced groups.
    void Use(std::vector<AchievementGroupConfig> groups) {
        config.remoteData.groups = std::move(groups);
        Load();
    }
    // Index in load order. A bad index or a group of another class throws, which fails the test
    // instead of reading a wrong object.
    AchievementGroup& G(size_t i) { return dynamic_cast<AchievementGroup&>(*a->groups.at(i)); }
    // Finds a group by kind and minion. Kinds that are not per minion are looked up with
    // GeneratorType::None. A missing group throws, so the returned reference refers to an existing
    // group.
    AchievementGroup& Of(AchievementType type, GeneratorType minion) {
        for (auto& g : a->groups) {
            auto& group = dynamic_cast<AchievementGroup&>(*g);
            if (group.Type() == type && group.MinionType() == minion) return group;
        }
        throw std::runtime_error("no such group");
    }
    // Raises the total first and the event second, because the event makes the groups measure at
    // once. In the reverse order they would read the total without the latest gift.
    static void Gifts(int n) {
        for (int i = 0; i < n; ++i) {
            AnalyticsManager::FreeGiftCollected();
            EventManager::ON_FREE_GIFT_COLLECTED();
        }
    }

    AchievementService* a = nullptr;
    quest::AchievementConfigsReference config;
    engine::Ref<quest::AchievementConfigsReference> authored;
    engine::Ref<BagObject> authoredCards;
};

struct CapCase {
    const char* name;
    GeneratorType minion;
    // Zero-based index of the last tier this minion can reach, so 4 stands for five tiers.
    int maxIndex;
};
void PrintTo(const CapCase& c, std::ostream* os) { *os << c.name; }

class RarityCap : public AchievementTest, public testing::WithParamInterface<CapCase> {};

// Count(15) has indexes 0 to 14, so only the legendary case reaches the end of the list; the
// others stop earlier because of their rarity. The service's rank cap and both groups have to
// agree.
TEST_P(RarityCap, LimitsTheRankAndLevelTiersOfFifteen) {
    a->cardsBag = authoredCards;  // the game's cards and their rarities
    Use({Group(AchievementType::minionRank, Count(15)),
         Group(AchievementType::minionLevel, Count(15))});
    EXPECT_EQ(a->RankMaxIndex(GetParam().minion), GetParam().maxIndex);
    EXPECT_EQ(Of(AchievementType::minionRank, GetParam().minion).MaxIndex(), GetParam().maxIndex);
    EXPECT_EQ(Of(AchievementType::minionLevel, GetParam().minion).MaxIndex(), GetParam().maxIndex);
}

INSTANTIATE_TEST_SUITE_P(Rarities, RarityCap,
                         testing::Values(CapCase{"UncommonZombie", GeneratorType::Zombie, 4},
                                         CapCase{"RareGraveWolf", GeneratorType::GraveWolf, 9},
                                         CapCase{"EpicWraith", GeneratorType::Wraith, 11},
                                         CapCase{"LegendaryGargantuan", GeneratorType::Gargantuan,
                                                 14}),
                         [](const auto& p) { return std::string(p.param.name); });

// The shorter limit wins: with three tiers the last index is 2, whatever the rarity would allow.
TEST_F(AchievementTest, NoTierIsReadPastTheConfiguredList) {
    Use({Group(AchievementType::minionRank, {1, 2, 3})});
    AchievementGroup& g = Of(AchievementType::minionRank, GeneratorType::Gargantuan);
    EXPECT_EQ(g.MaxIndex(), 2);
    // An index well past the end, as a save made with a longer list could hold. The group must
    // still answer with its last tier, whose requirement is 3, and count as collected.
    g.SetCollectedIndex(7);
    EXPECT_EQ(g.EventsRequired(), 3);
    EXPECT_TRUE(g.Collected());
}

TEST_F(AchievementTest, AGroupWithoutTiersIsLeftOutWithALogLine) {
    Use({Group(AchievementType::research, {}), Group(AchievementType::dailyGift, {1})});
    // The dropped group leaves no gap: the daily gift group, second in the configuration, is now
    // at index 0.
    ASSERT_EQ(a->groups.size(), 1u);
    EXPECT_EQ(G(0).Type(), AchievementType::dailyGift);
    const auto logs = LogTexts();
    EXPECT_TRUE(std::any_of(logs.begin(), logs.end(), [](const std::string& t) {
        return t.find("research group has no tiers") != std::string::npos;
    }));
}

TEST_F(AchievementTest, PerMinionKindsMakeOneGroupPerMinionType) {
    Use({Group(AchievementType::minionUnlock, {1}), Group(AchievementType::necroRank, {2})});
    ASSERT_EQ(a->groups.size(), 24u);  // 23 minion types, then the necromancer
    EXPECT_EQ(G(0).GroupKey(), "achievements_minionUnlock_Zombie");
    EXPECT_EQ(G(23).GroupKey(), "achievements_necroRank_None");
    // Each group has its own progress entry in the save, so the count matches the groups.
    EXPECT_EQ(a->save->progress.size(), 24u);
    for (auto& g : a->groups)
        EXPECT_NE(dynamic_cast<AchievementGroup&>(*g).MinionType(),
                  GeneratorType::BattleNecromancer);
}

TEST_F(AchievementTest, AStandingPastThreeTiersMakesThreeReadyAndEachCollectPaysOne) {
    Use({Group(AchievementType::dailyGift, {1, 2, 3, 10})});
    Gifts(3);
    AchievementGroup& g = G(0);
    EXPECT_EQ(g.CanCollectCount(), 3);
    EXPECT_EQ(a->CanCollectCount(), 3);
    // The reward shown is that of the next tier to collect, here the first one.
    EXPECT_EQ(g.Reward().amount, 10);
    g.Collect(QuestsType::Achievement);
    EXPECT_EQ(g.CollectedIndex(), 1);
    EXPECT_EQ(g.CanCollectCount(), 2);
    EXPECT_EQ(a->CanCollectCount(), 2);
    g.Collect(QuestsType::Achievement);
    g.Collect(QuestsType::Achievement);
    g.Collect(QuestsType::Achievement);  // the fourth needs 10
    EXPECT_EQ(g.CollectedIndex(), 3);
    EXPECT_FALSE(g.CanCollect());
    EXPECT_EQ(g.ProgressString(), "3/10");
}

// A standing of 5 passes both tiers. The third Collect has to change nothing: the index stays at
// 2, one past the last tier, while requirement and reward still come from that last tier (2
// events, 20 Blood).
TEST_F(AchievementTest, AfterTheLastTierTheGroupShowsItAndCollectsNoMore) {
    Use({Group(AchievementType::dailyGift, {1, 2})});
    Gifts(5);
    AchievementGroup& g = G(0);
    g.Collect(QuestsType::Achievement);
    g.Collect(QuestsType::Achievement);
    g.Collect(QuestsType::Achievement);
    EXPECT_EQ(g.CollectedIndex(), 2);
    EXPECT_TRUE(g.Collected());
    EXPECT_FALSE(g.CanCollect());
    EXPECT_EQ(g.CanCollectCount(), 0);
    EXPECT_EQ(g.EventsRequired(), 2);
    EXPECT_EQ(g.Reward().amount, 20);
}

TEST_F(AchievementTest, MinionStandingsComeFromTheCardsBag) {
    Use({Group(AchievementType::minionRank, Count(15)), Group(AchievementType::minionUnlock, {1})});
    BagObject& cards = *InventoryManager::CardsBag();
    // The service's index for a minion is also its position in the bag's item database, which the
    // AddItem line below relies on.
    const int zombie = a->MinionIndex(GeneratorType::Zombie);
    ASSERT_NE(zombie, 0);
    EXPECT_FALSE(Of(AchievementType::minionUnlock, GeneratorType::Zombie).CanCollect());
    ASSERT_TRUE(cards.AddItem(cards.Database->Items[static_cast<size_t>(zombie)]->CreateItem(3, 1),
                              1, true));
    // Raised by hand so that the groups measure the bag now; no frames run before the checks.
    EventManager::ON_MINION_SUMMONED();
    EXPECT_EQ(Of(AchievementType::minionRank, GeneratorType::Zombie).EventsReceived(), 3);
    EXPECT_EQ(Of(AchievementType::minionRank, GeneratorType::Zombie).CanCollectCount(), 3);
    EXPECT_TRUE(Of(AchievementType::minionUnlock, GeneratorType::Zombie).CanCollect());
    EXPECT_EQ(Of(AchievementType::minionRank, GeneratorType::Skeleton).EventsReceived(), 0);
}

TEST_F(AchievementTest, TitlesNameTheMinionAndTheRequirement) {
    Use({Group(AchievementType::minionRank, Count(15)), Group(AchievementType::dailyGift, {5})});
    // The expected titles are English text, so either the switch succeeds or English must already
    // be the language.
    ASSERT_TRUE(platform::Localization::SetCurrentLanguage("English") ||
                platform::Localization::CurrentLanguage() == "English");
    EXPECT_EQ(Of(AchievementType::minionRank, GeneratorType::GraveWolf).Title(),
              "Reach rank 1 with Grave Wolf");
    EXPECT_EQ(Of(AchievementType::dailyGift, GeneratorType::None).Title(), "Collect 5 free gifts");
}

TEST_F(AchievementTest, AReloadLeavesNoHandlerOfTheOldGroups) {
    Use({Group(AchievementType::dailyGift, {1, 2})});
    // Holding the old group keeps it alive through the reload. A handler it left behind would then
    // run and be counted, and its address cannot be reused by the new group, which keeps the
    // pointer comparison below meaningful.
    std::shared_ptr<quest::IQuest> old = a->groups.at(0);
    int oldUpdates = 0;
    old->Updated() = [&] { ++oldUpdates; };
    Load();
    ASSERT_NE(a->groups.at(0), old);
    Gifts(1);
    EXPECT_EQ(oldUpdates, 0);
    EXPECT_EQ(G(0).EventsReceived(), 1);
}

TEST_F(AchievementTest, TheStandingIsMeasuredAgainWithinThirtyFramesOrAtOnceAfterItsEvent) {
    Use({Group(AchievementType::dailyGift, {1, 2, 3})});
    AchievementGroup& g = G(0);
    // Lets a frame pass before the baseline is taken; the later checks are relative to it.
    RunFrames(1);
    const int before = g.EventsReceived();
    AnalyticsManager::FreeGiftCollected();  // counted without its event
    int frames = 0;
    // The limit of 31 makes a refresh that never comes end in a failed check and not in an endless
    // loop.
    while (g.EventsReceived() == before && frames < 31) {
        RunFrames(1);
        ++frames;
    }
    EXPECT_EQ(g.EventsReceived(), before + 1);
    EXPECT_LE(frames, AchievementGroup::kRefreshFrames);
    Gifts(1);
    EXPECT_EQ(g.EventsReceived(), before + 2) << "its own event re-measures at once";
}

TEST_F(AchievementTest, CollectedTiersSurviveARestartUnderTheirClassNames) {
    Use({Group(AchievementType::dailyGift, {1, 2})});
    Gifts(1);
    G(0).Collect(QuestsType::Achievement);
    // Comes before the file is read, since the checks below expect the collected tier's save on
    // disk.
    Pump();
    const std::vector<uint8_t> bytes = ReadFile(AchievementService::StaticKey);
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_NE(text.find("_Quillmoss.Quest.AchievementSave"), std::string::npos);
    EXPECT_NE(text.find("_Quillmoss.Quest.AchievementProgress"), std::string::npos);
    Restart();
    quest::QuestManager& again = quest::QuestManager::Get();
    // The manager fetched after the restart needs the test's configuration again before Load
    // builds its groups.
    again.achievements.remoteConfigReference = &config;
    Load();
    EXPECT_EQ(again.achievements.CollectedIndex(AchievementType::dailyGift, GeneratorType::None),
              1);
    // TearDown writes through m and a, so both must point at the manager in use after the restart.
    m = &again;
    a = &again.achievements;
}

// A kingdom of the campaign manager's list: its stages, and progress at every difficulty.
struct OwnKingdom {
    // The kingdom keeps pointers to stages and progress, so this struct must outlive its entry in
    // the manager's list.
    StagesReference stages;
    std::array<KingdomDifficultyProgressReference, Kingdom::kDifficulties> progress;
    // Not owned: the campaign manager's list holds the kingdom.
    Kingdom* kingdom = nullptr;

    explicit OwnKingdom(int count) {
        std::vector<StageDefinition> defs;
        for (int i = 0; i < count; ++i) defs.push_back(Def(i));
        stages.useRemote = false;
        stages.data = defs;
        auto k = std::make_unique<Kingdom>();
        k->definition.stageConfigs = {&stages};
        for (int d = 0; d < Kingdom::kDifficulties; ++d) {
            k->difficulties.emplace_back(0, static_cast<StageDifficulty>(d), nullptr,
                                         &progress[static_cast<size_t>(d)]);
            // Needs the stage list, which is why stageConfigs is set before this loop.
            progress[static_cast<size_t>(d)].data.Validate(k->definition);
        }
        k->ResetProgress();
        // Taken before the move below, which leaves k empty.
        kingdom = k.get();
        CampaignManager::Kingdoms().push_back(std::move(k));
    }
};

TEST_F(AchievementTest, StageGroupsCountClearedStagesOverAllKingdomsAtTheirDifficulty) {
    Use({Group(AchievementType::normalStagesCleared, {5}),
         Group(AchievementType::hardStagesCleared, {2})});
    auto& kingdoms = CampaignManager::Kingdoms();
    std::vector<std::unique_ptr<Kingdom>> authored;
    // Empties the manager's list so that only the two test kingdoms count. Normal clears add up to
    // 3 + 2 = 5, and the one hard clear counts only for the hard group. This local hides the
    // fixture member of the same name.
    authored.swap(kingdoms);
    {
        OwnKingdom k1(6), k2(6);
        for (int i = 0; i < 3; ++i) k1.kingdom->CompleteStage(StageDifficulty::Normal, i);
        for (int i = 0; i < 2; ++i) k2.kingdom->CompleteStage(StageDifficulty::Normal, i);
        k2.kingdom->CompleteStage(StageDifficulty::Hard, 0);
        EventManager::ON_STAGE_COMPLETED(0);
        EXPECT_EQ(G(0).EventsReceived(), 5);
        EXPECT_TRUE(G(0).CanCollect());
        EXPECT_EQ(G(1).EventsReceived(), 1);
        // Must happen inside the block: k1 and k2 end at the brace, and the kingdoms point into
        // them.
        kingdoms.clear();
    }
    kingdoms.swap(authored);
}

}  // namespace
}  // namespace dusk::test
