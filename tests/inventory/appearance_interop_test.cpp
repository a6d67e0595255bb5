// "character.save" and "wardrobe" against the reference formatter: the records the game writes
// are the ones the Mono peer expects (tests/platform/interop/Interop.cs, cases "character" and
// "wardrobe"), and the ones Mono writes read back, a null skin list included.
#include <gtest/gtest.h>

#include <filesystem>

#include "inventory/CharacterSaveFile.h"
#include "inventory/WardrobeSave.h"
#include "platform/DataFolder.h"
#include "platform/Json.h"
#include "platform/Nrbf.h"
#include "tests/platform/MonoPeer.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {
namespace {

namespace fs = std::filesystem;
using interop::MonoFolders;
using interop::MonoPeer;
using interop::MonoResult;
using interop::MonoVerdicts;

// Has to equal the record in the peer's "character" case, so a change here needs the same change
// there. The visual tier is below the real one for body and head, equal for the off hand and above
// it for the staff.
CharacterSaveFile PeerCharacter() {
    CharacterSaveFile r;
    r.BodyTier = 5;
    r.BodyTierVisual = 3;
    r.HeadTier = 2;
    r.HeadTierVisual = 0;
    r.OffHandTier = r.OffHandTierVisual = 1;
    r.StaffTier = 10;
    r.StaffTierVisual = 11;
    r.BodySkins = std::vector<int32_t>{-2};
    r.HeadSkins = std::vector<int32_t>{-1, -2};
    // An empty list, which has to stay distinct from the null one after a round trip.
    r.StaffSkins = std::vector<int32_t>{};
    return r;  // OffHandSkins stored as null
}

// The lists are filled by position, so reordering the fields of WardrobeSave would swap them.
WardrobeSave PeerWardrobe() { return {{"8f2b-founder"}, {"8f2b-founder", "4c1d-halloween"}}; }

class AppearanceInterop : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Prepare returns an empty string on success and otherwise the reason, which the failure
        // then prints. A fatal failure in SetUp keeps the test body from running.
        ASSERT_EQ(MonoPeer::Prepare(), "");
    }
    MonoFolders mono;
};

TEST_F(AppearanceInterop, MonoReadsTheRecordsTheGameWrites) {
    const fs::path folder = mono.New("appearance-from-us");
    platform::WriteFileAtomically(folder / "character.bin", platform::nrbf::Write(PeerCharacter()));
    platform::WriteFileAtomically(folder / "wardrobe.bin", platform::nrbf::Write(PeerWardrobe()));
    const MonoVerdicts check = MonoPeer::Check(folder);
    EXPECT_EQ(check.Of("character"), "OK") << check.run.output;
    EXPECT_EQ(check.Of("wardrobe"), "OK") << check.run.output;
}

TEST_F(AppearanceInterop, TheRecordsMonoWritesReadBack) {
    const fs::path folder = mono.New("appearance-from-mono");
    const MonoResult r = MonoPeer::Run("write", folder);
    // Stops here with the peer's output, since without its files the reads below would only add
    // confusing failures.
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const CharacterSaveFile character =
        platform::nrbf::Read<CharacterSaveFile>(platform::ReadFileBytes(folder / "character.bin"));
    EXPECT_EQ(character, PeerCharacter());
    // Equality covers this field too; the separate check names the null case when it breaks.
    EXPECT_FALSE(character.OffHandSkins.has_value());
    EXPECT_EQ(platform::nrbf::Read<WardrobeSave>(platform::ReadFileBytes(folder / "wardrobe.bin")),
              PeerWardrobe());
}

}  // namespace
}  // namespace dusk::test
