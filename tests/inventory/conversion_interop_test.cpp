// An older player's saves as Mono writes them ("idle", "level" and "character" of
// tests/platform/interop/Interop.cs) are converted by the game, and Mono reads the three back
// under their stored names with only what the close wipes changed ("*-converted"), and the
// inventory with the items the conversion gave.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/DataFolder.h"
#include "platform/Nrbf.h"
#include "tests/inventory/ConversionFixture.h"
#include "tests/platform/MonoPeer.h"

namespace dusk::test {
namespace {

namespace fs = std::filesystem;
using interop::MonoFolders;
using interop::MonoPeer;

class ConversionInterop : public ConversionTest {
  protected:
    void SetUp() override {
        ConversionTest::SetUp();
        ASSERT_EQ(MonoPeer::Prepare(), "");
    }
    MonoFolders mono;
};

TEST_F(ConversionInterop, MonosOldSavesAreConvertedAndReadBackUnderTheirNames) {
    const fs::path from = mono.New("old-saves");
    const auto written = MonoPeer::Run("write", from);
    ASSERT_EQ(written.exitCode, 0) << written.output;
    WriteFile(IdleManager::StaticKey, platform::ReadFileBytes(from / "idle.bin"));
    WriteFile(LevelManager::StaticKey, platform::ReadFileBytes(from / "level.bin"));
    WriteFile(CharacterController::StaticKey, platform::ReadFileBytes(from / "character.bin"));

    Managers({Rule(5, {{ItemDef::Type::Specific, Frag(2), 5, 1}})},
             {Rule(2, {{ItemDef::Type::Unspecific, MiscItem(2), 50, 1}})},
             {Rule(2, {{ItemDef::Type::Unspecific, {}, 1, 3}})});
    // The necromancer (31) and the zombie (16) earn fragments; the skeleton has none here. Only
    // the skeleton's tier 3 reaches the tier rule. Head 2, body 5 and staff 10 earn a piece
    // each, where the test inventory has one.
    EXPECT_EQ(Amounts(*fragments),
              (std::map<std::string, int>{{"frag-undead", 5}, {"frag-zombie", 5}}));
    EXPECT_EQ(Amounts(*misc), (std::map<std::string, int>{{"misc-dust", 50}}));
    EXPECT_EQ(Amounts(*equipment), (std::map<std::string, int>{{"eq-hood", 1}, {"eq-robe", 1}}));

    Dialog().PressedClose();
    Pump();
    const fs::path back = mono.New("converted-saves");
    // The idle manager stamps its quit time at every save: the one thing besides the wipe that
    // is meant to change.
    auto idle = FileRecord<std::shared_ptr<IdleSaveFile>>(IdleManager::StaticKey);
    ASSERT_TRUE(idle && *idle);
    (*idle)->QuitTime =
        platform::DateTime{638'000'000'000'000'000, platform::DateTime::Kind::Local};
    platform::WriteFileAtomically(back / "idle-converted.bin", platform::nrbf::Write(*idle));
    platform::WriteFileAtomically(back / "level-converted.bin", ReadFile(LevelManager::StaticKey));
    platform::WriteFileAtomically(back / "character-converted.bin",
                                  ReadFile(CharacterController::StaticKey));
    platform::WriteFileAtomically(back / "inventory-converted.bin",
                                  ReadFile(InventoryManager::StaticKey));
    const auto check = MonoPeer::Check(back);
    for (const char* name :
         {"idle-converted", "level-converted", "character-converted", "inventory-converted"})
        EXPECT_EQ(check.Of(name), "OK") << name << "\n" << check.run.output;
}

}  // namespace
}  // namespace dusk::test
