// The campaign's authoring side: the asset folders, a kingdom definition read as asset names,
// and the manager's diagnostic colour.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "campaign/CampaignManager.h"
#include "campaign/kingdoms/StageDefinition.h"
#include "engine/Resources.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {
namespace {

namespace fs = std::filesystem;

// Shares one log search among the plain tests here and the parameterised colour tests, which
// derive from it.
class CampaignAuthoringTest : public EngineTest {
  protected:
    // Matches a piece of text within a single logged line, so a caller can leave out the variable
    // parts of a message, but a text spread over two lines is not found.
    bool Logged(const std::string& text) const {
        for (const std::string& line : LogTexts())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
};

// Runs Load twice against an empty root: the first pass has to create both folders, the second has
// to leave a file placed between them alone.
TEST_F(CampaignAuthoringTest, LoadMakesTheFoldersAndKeepsWhatIsThere) {
    // The root is shared by the whole process, so the game's own is kept here and put back at the
    // end; otherwise later tests would look for their assets in the temporary folder. The checks
    // in between are EXPECTs, which do not return early and skip that step.
    const fs::path gameRoot = engine::Resources::Root();
    // The process id keeps test processes running at the same time out of each other's folder.
    const fs::path root =
        fs::temp_directory_path() / ("campaign_authoring_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    engine::Resources::SetRoot(root);
    CampaignManager::Load();
    EXPECT_TRUE(fs::is_directory(root / CampaignManager::DirectoryPath));
    EXPECT_TRUE(fs::is_directory(root / CampaignManager::RemoteDirectoryPath));
    std::ofstream(root / CampaignManager::DirectoryPath / "kept.json") << "{}";
    CampaignManager::Load();  // already there: nothing is lost
    EXPECT_TRUE(fs::exists(root / CampaignManager::DirectoryPath / "kept.json"));
    engine::Resources::SetRoot(gameRoot);
    fs::remove_all(root);
}

// The halves are named second first on purpose. Joined they hold 24 + 21 = 45 stages, and only a
// sort by index puts stage 0 in front.
TEST_F(CampaignAuthoringTest, ADefinitionByNameGivesTheNamedHalves) {
    KingdomDefinitionReference ref;
    ref.remoteData.stageConfigs = {CampaignManager::KingdomStagePath(0, 1),
                                   CampaignManager::KingdomStagePath(0, 0)};
    const auto stages = ref.Definition().Stages();
    ASSERT_EQ(stages.size(), 45u);
    EXPECT_EQ(stages.front().index, 0) << "ordered by index, whatever the halves' order";
    EXPECT_EQ(stages.back().index, 44);
}

TEST_F(CampaignAuthoringTest, TheStageCountIsTheJoinedLength) {
    StagesReference first, second;
    first.data.resize(3);
    first.remoteData.resize(2);
    second.remoteData.resize(1);
    // The definition holds pointers to the two local references, so changes made to them later
    // show in its count without building it again. The null entry must be skipped, not followed.
    const KingdomDefinition definition{{&first, nullptr, &second}};
    EXPECT_EQ(definition.StageCount(), 3u) << "the values read, a missing half left out";
    EXPECT_EQ(definition.StageCount(), definition.Stages().size());
    // With the remote values on, the count is 2 + 1 = 3. Turning them off for the first half reads
    // its local three instead, giving 3 + 1 = 4; the second half still reads its remote one.
    first.useRemote = false;
    EXPECT_EQ(definition.StageCount(), 4u);
    EXPECT_EQ(definition.StageCount(), definition.Stages().size());
    EXPECT_EQ(KingdomDefinition{}.StageCount(), 0u);
}

// One bad name must not cost the whole definition: the good half after it is still resolved and
// brings its 24 stages.
TEST_F(CampaignAuthoringTest, AnUnknownHalfIsLoggedAndLeftOut) {
    KingdomDefinitionReference ref;
    ref.remoteData.stageConfigs = {"Campaign/NoSuchHalf", CampaignManager::KingdomStagePath(1, 0)};
    const KingdomDefinition definition = ref.Definition();
    EXPECT_EQ(definition.stageConfigs.size(), 1u);
    EXPECT_EQ(definition.Stages().size(), 24u);
    EXPECT_TRUE(Logged("no stage asset \"Campaign/NoSuchHalf\""));
}

TEST_F(CampaignAuthoringTest, ANameOutsideTheAssetsIsNeverRead) {
    KingdomDefinitionReference ref;
    // A climb out of the folder, an absolute path and a backslash are each refused before the one
    // proper name, so a count of 1 covers the three refusals, including the backslash, whose
    // message is not checked.
    ref.remoteData.stageConfigs = {"../../etc/passwd", "/tmp/stages", "Campaign/K1Stages_1-24\\x",
                                   CampaignManager::KingdomStagePath(0, 0)};
    EXPECT_EQ(ref.Definition().stageConfigs.size(), 1u);
    EXPECT_TRUE(Logged("\"../../etc/passwd\" is not an asset name"));
    EXPECT_TRUE(Logged("\"/tmp/stages\" is not an asset name"));
}

struct ColourCase {
    const char* name;
    const char* json;
    engine::Color expected;
    bool refused;
};
// Gives gtest a readable name for the case; a struct it cannot print is shown as raw bytes.
void PrintTo(const ColourCase& c, std::ostream* os) { *os << c.name; }

class CampaignColour : public CampaignAuthoringTest,
                       public ::testing::WithParamInterface<ColourCase> {};

TEST_P(CampaignColour, IsReadFromTheAsset) {
    CampaignManager m;
    m.Bind(GetParam().json);
    EXPECT_EQ(m.color, GetParam().expected);
    // Compares both ways: a bad colour must be logged and a good or absent one must not. Absent
    // and refused both end as white, so the message is what tells them apart.
    EXPECT_EQ(Logged("is not #RRGGBB; white is used"), GetParam().refused);
}

// Eight digits carry alpha last, so "#00FF0000" is green with alpha 0, not opaque red. The
// three-digit short form is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, CampaignColour,
    ::testing::Values(
        ColourCase{"Absent", "{}", engine::Color::White(), false},
        ColourCase{"Rgb", R"({"color": "#FF0000"})", engine::Color{1, 0, 0, 1}, false},
        ColourCase{"Rgba", R"({"color": "#00FF0000"})", engine::Color{0, 1, 0, 0}, false},
        ColourCase{"Name", R"({"color": "red"})", engine::Color::White(), true},
        ColourCase{"Short", R"({"color": "#FFF"})", engine::Color::White(), true}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace dusk::test
