// The earlier quest records: a whole QuestsSaveFile, with its progress held as objects, reads
// back through the save stream; the group name of a legacy quest.
#include <gtest/gtest.h>

#include "liveops/LegacyQuests.h"
#include "platform/Json.h"
#include "platform/Nrbf.h"

namespace dusk::test {
namespace {

using namespace viri::quests;

TEST(LegacyQuests, ASaveFileWithObjectProgressReadsBack) {
    QuestsSaveFile f;
    f.CollectedAllQuests = true;
    f.LastReset = 639'158'688'000'000'000;
    f.Quests = {{true, "kills", GeneratorType::Zombie, 2, QuestType::Weekly},
                {false, "stages", GeneratorType::None, 0, QuestType::Daily}};
    f.Progress["kills"] =
        platform::Object(std::make_shared<QuestProgress>(QuestProgress{0.5f, "5/10"}));
    const auto bytes = platform::nrbf::Write(f);
    const auto back = platform::nrbf::Read<QuestsSaveFile>(bytes);
    EXPECT_TRUE(back.CollectedAllQuests);
    EXPECT_EQ(back.LastReset, f.LastReset);
    EXPECT_EQ(back.Quests, f.Quests);
    ASSERT_TRUE(back.Progress.contains("kills"));
    const auto progress = back.Progress.find("kills")->second.Share<QuestProgress>();
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->text, "5/10");
    // Read as any object, the stream names a class the game knows.
    EXPECT_TRUE(platform::nrbf::Read<platform::Object>(bytes).Share<QuestsSaveFile>());
}

TEST(LegacyQuests, TheGroupIsTheHandlerAndTheMinionType) {
    EXPECT_EQ((Quest{false, "rank", GeneratorType::GraveWolf, 0, QuestType::Achievement}).Group(),
              "rankGraveWolf");
    EXPECT_EQ((Quest{false, "rank", GeneratorType::None, 0, QuestType::Achievement}).Group(),
              "rank");
}

}  // namespace
}  // namespace dusk::test
