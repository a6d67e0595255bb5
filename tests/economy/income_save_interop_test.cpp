// "income.save" against the reference formatter: the record the game writes is the one the
// Mono peer expects (tests/platform/interop/Interop.cs, case "income"), and the one Mono
// writes reads back and loads into the income system.
#include <gtest/gtest.h>

#include "platform/DataFolder.h"
#include "platform/Nrbf.h"
#include "tests/economy/income_fixture.h"
#include "tests/platform/MonoPeer.h"

namespace dusk::test {
namespace {

namespace fs = std::filesystem;
using interop::MonoFolders;
using interop::MonoPeer;
using interop::MonoResult;
using interop::MonoVerdicts;

// Exchanges the income record with the Mono peer in both directions. PeerIncome is the value both
// sides agree on, so a change here needs the same change in the peer's "income" case. One test
// writes the record and lets the peer judge it; the other has the peer write it, compares it and
// loads the bytes as a real save.
IncomeRuntimeData PeerIncome() {
    IncomeRuntimeData d;
    d.reliquaryCampaignLevel = 3;
    d.reliquaryBloodLevel = 1;
    d.stash = {{CurrencyType::Nether, 12.5}, {CurrencyType::Souls, 0.25}};
    d.SetLastUpdatedDateTime(DateTimeManager::FromTicks(kStartTicks));
    d.SetLastCollectedDateTime(DateTimeManager::FromTicks(kStartTicks) - std::chrono::hours(1));
    d.maxed = false;
    d.premiumUnlocked = true;
    d.tempStash = {{CurrencyType::Blood, 2}};
    return d;
}

class IncomeSaveInterop : public IncomeTest {
  protected:
    void SetUp() override {
        IncomeTest::SetUp();
        // Prepare answers an error text, empty on success; without a prepared peer there is
        // nothing to compare.
        ASSERT_EQ(MonoPeer::Prepare(), "");
    }
    fs::path Folder(const std::string& name) { return mono.New(name); }
    MonoFolders mono;
};

TEST_F(IncomeSaveInterop, MonoReadsTheRecordTheGameWrites) {
    const fs::path folder = Folder("income-from-us");
    const auto bytes = platform::nrbf::Write(PeerIncome());
    // Reading our own bytes back first separates a broken round trip from a disagreement with the
    // peer.
    EXPECT_EQ(platform::nrbf::Read<IncomeRuntimeData>(bytes), PeerIncome());
    platform::WriteFileAtomically(folder / "income.bin", bytes);
    const MonoVerdicts check = MonoPeer::Check(folder);
    EXPECT_EQ(check.Of("income"), "OK") << check.run.output;
}

TEST_F(IncomeSaveInterop, TheRecordMonoWritesLoadsIntoTheIncomeSystem) {
    const fs::path folder = Folder("income-from-mono");
    const MonoResult r = MonoPeer::Run("write", folder);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const auto bytes = platform::ReadFileBytes(folder / "income.bin");
    EXPECT_EQ(platform::nrbf::Read<IncomeRuntimeData>(bytes), PeerIncome());

    WriteFile(IncomeSystem::StaticKey, bytes);
    Store().Load();
    EXPECT_EQ(income->ReliquaryCampaignLevel(), 3);
    EXPECT_TRUE(income->PremiumUnlocked());
    EXPECT_EQ(Data().LastUpdatedDateTime(), DateTimeManager::FromTicks(kStartTicks));
    // The record was collected one hour before kStartTicks, where the fixture's clock stands.
    EXPECT_NEAR(income->HoursSinceCollection(), 1.0, 1e-3);
    EXPECT_NEAR(Stash(CurrencyType::Nether), 12.5, 1e-12);
}

}  // namespace
}  // namespace dusk::test
