// "idle.save" against the reference formatter: the record the game writes, generator list and
// parent links included, is the one the Mono peer expects (tests/platform/interop/Interop.cs,
// case "idle"), and the one Mono writes loads into the idle manager.
#include <gtest/gtest.h>

#include "economy/IncomeSystem.h"
#include "platform/DataFolder.h"
#include "platform/Nrbf.h"
#include "tests/economy/EconomyFixture.h"
#include "tests/platform/MonoPeer.h"

namespace dusk::test {
namespace {

namespace fs = std::filesystem;
using interop::MonoFolders;
using interop::MonoPeer;
using interop::MonoResult;
using interop::MonoVerdicts;

// The peer's case.
IdleSaveFile PeerIdle() {
    auto zombie = std::make_shared<ZombieGenerator>(nullptr);
    zombie->SetLocked(true);
    auto skeleton = std::make_shared<SkeletonGenerator>(zombie);
    skeleton->SetTier(3);
    auto necromancer = std::make_shared<BattleNecromancerGenerator>(skeleton);
    IdleSaveFile r;
    r.AscensionCurrency = std::make_shared<Currency>(3);
    r.Generators = std::vector<GeneratorRef>{GeneratorRef(zombie), GeneratorRef(skeleton),
                                             GeneratorRef(necromancer)};
    r.PremiumCurrency = std::make_shared<Currency>(77);
    r.QuitTime = {638000000000000000, platform::DateTime::Kind::Local};
    r.SoftCurrency = std::make_shared<Currency>(1234.5);
    r.ReliquaryCurrency = std::make_shared<Currency>(0);
    r.ReliquaryLevel = 2;
    return r;
}

class IdleInteropTest : public EconomyTest {
  protected:
    void SetUp() override {
        EconomyTest::SetUp();
        RegisterGenerators();
        ASSERT_EQ(MonoPeer::Prepare(), "");
    }
    fs::path Folder(const std::string& name) { return mono.New(name); }
    MonoFolders mono;
};

TEST_F(IdleInteropTest, MonoReadsTheRecordTheGameWrites) {
    const fs::path folder = Folder("idle-from-us");
    const auto bytes = platform::nrbf::Write(PeerIdle());
    platform::WriteFileAtomically(folder / "idle.bin", bytes);
    const MonoVerdicts check = MonoPeer::Check(folder);
    EXPECT_EQ(check.Of("idle"), "OK") << check.run.output;
}

TEST_F(IdleInteropTest, TheRecordMonoWritesLoadsIntoTheIdleManager) {
    const fs::path folder = Folder("idle-from-mono");
    const MonoResult r = MonoPeer::Run("write", folder);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const auto bytes = platform::ReadFileBytes(folder / "idle.bin");
    // Not byte for byte: the reference formatter declares a set parent under its own class
    // and keeps spare list capacity; both read either form.
    EXPECT_EQ(platform::nrbf::Write(platform::nrbf::Read<IdleSaveFile>(bytes)),
              platform::nrbf::Write(PeerIdle()));

    WriteFile(IdleManager::StaticKey, bytes);
    IdleManager& m = StartIdle(0);
    EXPECT_EQ(IdleManager::SoftCurrency(), 1234.5);
    EXPECT_EQ(IdleManager::PremiumCurrency(), 77);
    EXPECT_EQ(IdleManager::AscensionCurrency(), 3);
    EXPECT_GE(IncomeSystem::Instance()->ReliquaryCampaignLevel(), 2);
    ASSERT_EQ(m.generators.size(), 3u);
    EXPECT_EQ(m.generators[0]->JSON_KEY(), "zombie");
    EXPECT_TRUE(m.generators[0]->Locked());
    EXPECT_EQ(m.generators[1]->Tier(), 3);
    EXPECT_EQ(m.generators[1]->Parent(), m.generators[0]);
    EXPECT_EQ(m.generators[2]->Parent(), m.generators[1]);
    EXPECT_EQ(m.generators[2]->Type(), GeneratorType::BattleNecromancer);
}

}  // namespace
}  // namespace dusk::test
