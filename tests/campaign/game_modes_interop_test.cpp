// The game modes' saves against the reference formatter: "gacha.save", the blood rite's record
// (both kingdoms' keys hold it), "tombs.save" and "endless.save" as the Mono peer expects them
// (tests/platform/interop/Interop.cs, cases "gacha", "bloodrite", "tombs", "endless"), and the
// ones Mono writes read back the same, the latest endless reward still one of the list.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "campaign/EndlessManager.h"
#include "campaign/bloodrite/BloodRiteSave.h"
#include "campaign/tombs/TombsSave.h"
#include "inventory/summon/GachaSaveFile.h"
#include "platform/DataFolder.h"
#include "platform/Nrbf.h"
#include "tests/platform/MonoPeer.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {
namespace {

namespace fs = std::filesystem;
using interop::MonoFolders;
using interop::MonoPeer;

// Holds one fixed record for each save type and compares it with what a Mono program reads and
// writes. Cases() pairs a record's bytes with a function that reads bytes and writes them again,
// so both tests run over the same list. One test hands our files to the peer and asks for its
// verdict, the other lets the peer write and reads the files back. The values have to equal those
// the peer uses, so a change here needs the same change there.
constexpr int64_t kApril14 = 639117504000000000;  // 2026-04-14 08:00 UTC

EndlessSave PeerEndless() {
    auto chest = [](int index, double minutes, double chance, double cost) {
        auto r = std::make_shared<EndlessReward>();
        r->Reward.type = RewardType::Item;
        r->Reward.itemType = ItemType::Chest;
        r->Reward.itemIndex = index;
        r->UnlockDuration = minutes;
        r->DropChance = chance;
        r->CostBase = cost;
        return r;
    };
    EndlessSave save;
    save.MaxWave = 23;
    save.Rewards = {chest(1, 60, 0.5, 60), chest(2, 180, 0.25, 150)};
    save.Rewards[1]->UnlockStartTime = {kApril14, platform::DateTime::Kind::Utc};
    // Shares the pointer with the list, so that the writer can store one record that both places
    // refer to.
    save.LatestReward = save.Rewards[1];
    return save;
}

// One case: the peer's record as bytes, and a check of the bytes Mono wrote.
struct InteropCase {
    // Also the name of the .bin file and the key of the peer's verdict.
    const char* name;
    std::function<std::vector<uint8_t>()> ours;
    std::function<std::vector<uint8_t>(const std::vector<uint8_t>&)> readBack;
};

// Hides the save type behind functions on bytes, so different saves fit in one list. The maker is
// captured by value because the case outlives this call.
template <class T>
InteropCase Case(const char* name, std::function<T()> make) {
    return {name, [make] { return platform::nrbf::Write(make()); },
            [](const std::vector<uint8_t>& bytes) {
                return platform::nrbf::Write(platform::nrbf::Read<T>(bytes));
            }};
}

std::vector<InteropCase> Cases() {
    return {
        Case<GachaSaveFile>("gacha",
                            [] {
                                return GachaSaveFile{{}, RaceType::Ethereal, 20260610, 20260609};
                            }),
        Case<BloodRiteSave>("bloodrite",
                            [] {
                                return BloodRiteSave{{1, 3, 2}, true};
                            }),
        Case<TombsSave>(
            "tombs",
            [] {
                TombsSave t;
                t.selectedFaction = RaceType::Vampiric;
                t.Zombie = 4;
                t.Ethereal = 12;
                t.Vampiric = 7;
                t.justCleared = {7, 7};
                t.Retries = 1;
                // ToBinary packs the UTC kind in with the ticks, so the stored number isn't
                // kApril14 itself.
                t.resetDate =
                    platform::DateTime{kApril14, platform::DateTime::Kind::Utc}.ToBinary();
                t.adsWatched = 2;
                return t;
            }),
        Case<EndlessSave>("endless", PeerEndless),
    };
}

class GameModesInterop : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
        // working peer.
        ASSERT_EQ(MonoPeer::Prepare(), "");
    }
    MonoFolders mono;
};

TEST_F(GameModesInterop, MonoReadsTheRecordsTheGameWrites) {
    const fs::path folder = mono.New("game-modes-from-us");
    for (const InteropCase& c : Cases())
        platform::WriteFileAtomically(folder / (std::string(c.name) + ".bin"), c.ours());
    // The peer checks the whole folder in one run, so all files must be there first.
    const auto check = MonoPeer::Check(folder);
    for (const InteropCase& c : Cases()) EXPECT_EQ(check.Of(c.name), "OK") << check.run.output;
}

TEST_F(GameModesInterop, TheRecordsMonoWritesReadBack) {
    const fs::path folder = mono.New("game-modes-from-mono");
    const auto run = MonoPeer::Run("write", folder);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const InteropCase& c : Cases()) {
        const auto bytes = platform::ReadFileBytes(folder / (std::string(c.name) + ".bin"));
        // Both sides have gone through our writer, so this compares the contents and not the bytes
        // as Mono laid them out.
        EXPECT_EQ(c.readBack(bytes), c.ours()) << c.name;
    }
    const auto endless =
        platform::nrbf::Read<EndlessSave>(platform::ReadFileBytes(folder / "endless.bin"));
    ASSERT_EQ(endless.Rewards.size(), 2u);
    EXPECT_EQ(endless.LatestReward.get(), endless.Rewards[1].get());
}

}  // namespace
}  // namespace dusk::test
