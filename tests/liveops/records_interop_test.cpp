// The quest, achievement and gift records and the earlier quest system's "QuestsSaveFile"
// against the reference formatter (tests/platform/interop/Interop.cs, cases "quest",
// "achievement", "gift" and "legacyquests"): Mono reads what the game writes, and what Mono
// writes reads back with the same values.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "liveops/AchievementSave.h"
#include "liveops/LegacyQuests.h"
#include "liveops/QuestSave.h"
#include "platform/DataFolder.h"
#include "platform/Json.h"
#include "platform/Nrbf.h"
#include "shop/GiftSaveFile.h"
#include "tests/platform/MonoPeer.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {
namespace {

namespace fs = std::filesystem;
using interop::MonoFolders;
using interop::MonoPeer;
using interop::MonoResult;
using interop::MonoVerdicts;

// DateTime.ToBinary of 2026-06-01 00:00 UTC: the ticks with the UTC kind bit.
constexpr int64_t kUtcBit = int64_t{1} << 62;

// Fixed values for both directions: the write case serialises this record, and the read case
// compares what Mono wrote against a fresh copy. A change here must be matched by the "quest" case
// on the Mono side.
quest::QuestSave PeerQuest() {
    quest::QuestSave s;
    s.progress = {{9, true, quest::QuestEventType::OnEnemyKilled},
                  {3, false, quest::QuestEventType::OnStageEntered}};
    s.lastResetLong = 639'158'688'000'000'000 | kUtcBit;
    return s;
}

quest::AchievementSave PeerAchievement() {
    return {{{quest::AchievementType::minionRank, GeneratorType::Skeleton, 4},
             {quest::AchievementType::hellStagesCleared, GeneratorType::None, 14}}};
}

GiftSaveFile PeerGift() {
    GiftSaveFile g(17);
    // 144'000'000'000 ticks of 100 ns past the quest record's reset, so 04:00 UTC on the same day.
    // The kind bit sits above the ticks, so the OR leaves the time itself unchanged.
    g.ClaimTime = 639'158'832'000'000'000 | kUtcBit;
    g.CurrentFreeClaims = 2;
    g.CurrentAdClaims = 1;
    return g;
}

viri::quests::QuestsSaveFile PeerLegacy() {
    using namespace viri::quests;
    QuestsSaveFile f;
    f.CollectedAllQuests = true;
    // The same moment as the quest record's reset but as bare ticks, without the UTC kind bit.
    f.LastReset = 639'158'688'000'000'000;
    f.Quests = {{true, "kills", GeneratorType::Zombie, 2, QuestType::Weekly},
                {false, "stages", GeneratorType::None, 0, QuestType::Daily}};
    // The dictionary values are boxed objects, so the progress goes in through a shared pointer.
    // Only "kills" gets an entry; "stages" has none.
    f.Progress["kills"] =
        platform::Object(std::make_shared<QuestProgress>(QuestProgress{0.5f, "5/10"}));
    return f;
}

// The legacy record holds objects, which compare by what they point at.
void ExpectLegacyEqual(const viri::quests::QuestsSaveFile& got) {
    // Plain members compare directly. Progress is checked by hand: its size and key first, then
    // the boxed value by content. The ASSERTs stop before an absent entry or a null pointer would
    // be dereferenced.
    const auto want = PeerLegacy();
    EXPECT_EQ(got.CollectedAllQuests, want.CollectedAllQuests);
    EXPECT_EQ(got.LastReset, want.LastReset);
    EXPECT_EQ(got.Quests, want.Quests);
    ASSERT_EQ(got.Progress.size(), 1u);
    ASSERT_TRUE(got.Progress.contains("kills"));
    const auto progress = got.Progress.find("kills")->second.Share<viri::quests::QuestProgress>();
    ASSERT_TRUE(progress);
    EXPECT_EQ(*progress, (viri::quests::QuestProgress{0.5f, "5/10"}));
}

// One record kind under test. The name is also the file name without ".bin", so it has to match
// the case name that the Mono side uses.
struct RecordCase {
    std::string name;
    std::function<std::vector<uint8_t>()> write;
    std::function<void(const std::vector<uint8_t>&)> expectRead;
};

// For records with a working operator==. The builder is kept as a function pointer and called anew
// for each write and each comparison, so no state passes between them.
template <class R>
RecordCase Plain(std::string name, R (*make)()) {
    return {
        name, [make] { return platform::nrbf::Write(make()); },
        [make](const std::vector<uint8_t>& b) { EXPECT_EQ(platform::nrbf::Read<R>(b), make()); }};
}

std::vector<RecordCase> Cases() {
    return {Plain("quest", &PeerQuest),
            Plain("achievement", &PeerAchievement),
            Plain("gift", &PeerGift),
            {"legacyquests", [] { return platform::nrbf::Write(PeerLegacy()); },
             [](const std::vector<uint8_t>& b) {
                 ExpectLegacyEqual(platform::nrbf::Read<viri::quests::QuestsSaveFile>(b));
             }}};
}

class LiveopsRecordsInterop : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Prepare returns an error text, empty when Mono is ready. A fatal failure in SetUp keeps
        // the test body from running.
        ASSERT_EQ(MonoPeer::Prepare(), "");
    }
    MonoFolders mono;
};

TEST_F(LiveopsRecordsInterop, MonoReadsTheRecordsTheGameWrites) {
    const fs::path folder = mono.New("liveops-from-us");
    // Every file is written before the single Check call, which then gives a verdict per name for
    // the whole folder.
    for (const auto& c : Cases())
        platform::WriteFileAtomically(folder / (c.name + ".bin"), c.write());
    const MonoVerdicts check = MonoPeer::Check(folder);
    for (const auto& c : Cases()) EXPECT_EQ(check.Of(c.name), "OK") << c.name << check.run.output;
}

TEST_F(LiveopsRecordsInterop, TheRecordsMonoWritesReadBack) {
    const fs::path folder = mono.New("liveops-from-mono");
    const MonoResult r = MonoPeer::Run("write", folder);
    // Without a clean exit the files may be absent or partial, so Mono's own output is shown
    // instead of a read error.
    ASSERT_EQ(r.exitCode, 0) << r.output;
    for (const auto& c : Cases()) {
        SCOPED_TRACE(c.name);
        c.expectRead(platform::ReadFileBytes(folder / (c.name + ".bin")));
    }
}

}  // namespace
}  // namespace dusk::test
