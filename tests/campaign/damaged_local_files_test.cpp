// Damaged files of the data folder as a player's machine leaves them: each is told in the log,
// set aside rather than overwritten, and what the player had is kept (the save before the last,
// the readable preferences), so no unlock is lost and no first-time reward is paid again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "campaign/CampaignManager.h"
#include "campaign/kingdoms/StageProgress.h"
#include "core/rating/RatingSaveFile.h"
#include "core/settings/SettingsSaveFile.h"
#include "platform/Object.h"
#include "platform/Preferences.h"
#include "tests/core/SaveStoreTest.h"

namespace dusk::test {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// Damages saved files on purpose and checks what a fresh start makes of them. A DamageCase carries
// a function that gets the fixture: typically it saves an older and a newer record under one key,
// spoils the newer file, restarts the store and looks at the reloaded record, the file set aside
// and the lines logged. The two records differ where it matters, so the value that comes back
// tells which copy was read. The preferences case skips the store and writes its JSON file
// directly.
SettingsSaveFile Settings(bool unlocked) {
    SettingsSaveFile s;
    s.AgreementAccepted = true;
    s.RemoveAds = true;
    s.GrimoireUnlocked = unlocked;
    s.TombsOfRuinUnlocked = unlocked;
    return s;
}

// Makes one progress entry with one stage more than is cleared: Campaign(2) has three stages, the
// first two Completed and the last left in its default state. Campaign(0) still has one stage.
NewCampaignSaveFile Campaign(int32_t cleared) {
    NewCampaignSaveFile c;
    c.progress.resize(1);
    c.progress[0].progress.resize(static_cast<size_t>(cleared) + 1);
    for (int32_t i = 0; i < cleared; ++i)
        c.progress[0].progress[static_cast<size_t>(i)].state = StageState::Completed;
    return c;
}
int32_t Cleared(const NewCampaignSaveFile& c) { return c.progress.at(0).ClearedStages(); }

// Declared ahead because DamageCase takes the fixture by reference while the fixture derives from
// WithParamInterface<DamageCase>.
class DamagedLocalFile;
struct DamageCase {
    const char* name;
    std::function<void(DamagedLocalFile&)> run;
};
// GoogleTest finds this overload by argument lookup and shows the case's name in place of its raw
// bytes.
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

// The cases are functions outside the class, so the base helpers they call through the reference
// are redeclared public here.
class DamagedLocalFile : public SaveStoreTest, public ::testing::WithParamInterface<DamageCase> {
  public:
    using SaveStoreTest::CountLines;
    using SaveStoreTest::ReadFile;
    using SaveStoreTest::Restart;
    using SaveStoreTest::SavePath;
    using SaveStoreTest::WriteFile;
    // Writes `older` then `newer` under `key` as the game does, so the first is kept beside.
    template <class T>
    void SaveTwice(const std::string& key, const T& older, const T& newer) {
        // The order matters: the second save is what turns the first into the previous copy. The
        // queued object gets its own copy of the record, so the caller's temporaries may end
        // afterwards.
        for (const T* r : {&older, &newer}) {
            DataManager::Enqueue(key, platform::Object(std::make_shared<T>(*r)));
            ASSERT_TRUE(DataManager::SaveQueuedEntry(key)) << key;
        }
    }
    // The record the store holds for `key` after a fresh start on what is on disk.
    template <class T>
    std::optional<T> Reloaded(const std::string& key) {
        // Restart comes before Load so that the record comes from disk and not from what the
        // earlier saves left in memory.
        Restart();
        Store().Load();
        // An entry under the key with data of another type is passed over, and the result is then
        // nullopt. The record is returned as a copy, so it outlives a later restart.
        for (const DataEntry& e : Store().Entries)
            if (e.Key == key && e.Data.Get<T>()) return *e.Data.Get<T>();
        return std::nullopt;
    }
};

TEST_P(DamagedLocalFile, IsToldSetAsideAndWhatThePlayerHadIsKept) { GetParam().run(*this); }

// Keeps the first half, rounded down: 101 bytes become 50.
Bytes Truncated(Bytes b) { return (b.resize(b.size() / 2), b); }

// A campaign file damaged by `damage` goes on from the copy before it: the first stages stay
// cleared, so the first battle and its reward do not come again.
void CampaignDamaged(DamagedLocalFile& t, const std::function<Bytes(Bytes)>& damage) {
    // The older record has 2 stages cleared and the newer 3. Only the newer file is spoilt, so a
    // result of 2 means the previous copy was used, and 3 would mean the damaged file was still
    // accepted.
    t.SaveTwice("campaign.save", Campaign(2), Campaign(3));
    const Bytes damaged = damage(t.ReadFile("campaign.save"));
    t.WriteFile("campaign.save", damaged);
    const auto loaded = t.Reloaded<NewCampaignSaveFile>("campaign.save");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(Cleared(*loaded), 2);
    // The file set aside must match the damaged bytes exactly, whether they were cut, emptied,
    // altered or extended.
    EXPECT_EQ(platform::ReadFileBytes(t.SavePath("campaign.save.unreadable")), damaged);
    EXPECT_EQ(t.CountLines("campaign.save goes on from its previous copy"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedLocalFile,
    ::testing::Values(
        DamageCase{"truncated_settings",
                   [](DamagedLocalFile& f) {
                       f.SaveTwice("settings.save", Settings(false), Settings(true));
                       f.WriteFile("settings.save", Truncated(f.ReadFile("settings.save")));
                       const auto s = f.Reloaded<SettingsSaveFile>("settings.save");
                       ASSERT_TRUE(s);
                       // The copy before still had the terms accepted and the ads removed.
                       EXPECT_TRUE(s->AgreementAccepted);
                       // Settings() sets both flags in the older and the newer record, so they
                       // show that something was recovered; the log line below tells that it was
                       // the previous copy.
                       EXPECT_TRUE(s->RemoveAds);
                       EXPECT_EQ(f.CountLines("settings.save goes on from its previous copy"), 1);
                   }},
        DamageCase{
            "truncated_rating",
            [](DamagedLocalFile& f) {
                // The first field is TotalTime: 10 in the older record and 20 in the newer, so
                // reading 10 below proves the fallback.
                f.SaveTwice("rating.save", RatingSaveFile{10, true, false},
                            RatingSaveFile{20, true, true});
                const Bytes damaged = Truncated(f.ReadFile("rating.save"));
                f.WriteFile("rating.save", damaged);
                const auto r = f.Reloaded<RatingSaveFile>("rating.save");
                ASSERT_TRUE(r);
                EXPECT_FLOAT_EQ(r->TotalTime, 10);
                EXPECT_EQ(f.CountLines("rating.save is unreadable"), 1);
                // Saving after the recovery may write rating.save again, which must not touch the
                // damaged bytes already set aside.
                DataManager::SaveAll();
                EXPECT_EQ(platform::ReadFileBytes(f.SavePath("rating.save.unreadable")), damaged)
                    << "set aside, not overwritten";
            }},
        DamageCase{"truncated_campaign",
                   [](DamagedLocalFile& f) { CampaignDamaged(f, Truncated); }},
        DamageCase{"empty_campaign",
                   [](DamagedLocalFile& f) { CampaignDamaged(f, [](Bytes) { return Bytes{}; }); }},
        DamageCase{"campaign_with_a_bad_header",
                   [](DamagedLocalFile& f) {
                       // Inverts the first byte alone; the length and the rest stay as written, so
                       // the damage lies wholly in the header.
                       CampaignDamaged(f, [](Bytes b) { return (b[0] ^= 0xff, b); });
                   }},
        DamageCase{"campaign_followed_by_50_mb_of_zeros",
                   [](DamagedLocalFile& f) {
                       CampaignDamaged(f, [](Bytes b) {
                           // 50u << 20 is 52,428,800 zero bytes after an intact record. The record
                           // itself is unharmed, so what has to be noticed is the data that
                           // follows it.
                           b.resize(b.size() + (50u << 20), 0);
                           return b;
                       });
                   }},
        DamageCase{"folder_in_place_of_campaign",
                   [](DamagedLocalFile& f) {
                       f.SaveTwice("campaign.save", Campaign(1), Campaign(2));
                       // The file has to go first, since a directory cannot be created under a
                       // name a file holds. The inner folder makes the directory non-empty, so a
                       // plain remove could not clear it away.
                       fs::remove(f.SavePath("campaign.save"));
                       fs::create_directories(f.SavePath("campaign.save") / "inner");
                       const auto c = f.Reloaded<NewCampaignSaveFile>("campaign.save");
                       ASSERT_TRUE(c) << "the copy before the folder came";
                       EXPECT_EQ(Cleared(*c), 1);
                       EXPECT_EQ(f.CountLines("campaign.save is unreadable"), 1);
                       // The folder is moved aside as a folder, just as a damaged file would be.
                       EXPECT_TRUE(fs::is_directory(f.SavePath("campaign.save.unreadable")));
                       // The next write lands, so the next start is not told again.
                       DataManager::Enqueue(
                           "campaign.save",
                           platform::Object(std::make_shared<NewCampaignSaveFile>(Campaign(4))));
                       ASSERT_TRUE(DataManager::SaveQueuedEntry("campaign.save"));
                       const auto again = f.Reloaded<NewCampaignSaveFile>("campaign.save");
                       ASSERT_TRUE(again);
                       EXPECT_EQ(Cleared(*again), 4);
                       // The line counted above came before this last restart; the fresh start
                       // adds none, because campaign.save is a readable file again.
                       EXPECT_EQ(f.CountLines("is unreadable"), 0);
                   }},
        DamageCase{"preferences_of_wrong_types",
                   [](DamagedLocalFile& f) {
                       // An output stream creates the file but not its folder. The stream is a
                       // temporary, so the text is flushed and closed before the restart reads it.
                       fs::create_directories(platform::Preferences::FilePath().parent_path());
                       std::ofstream(platform::Preferences::FilePath())
                           << R"({"good": 7, "name": "Ash", "flag": true, "list": [1, 2],)"
                              R"( "nothing": null, "note": {"a": 1}})";
                       DamagedLocalFile::Restart();
                       EXPECT_EQ(platform::Preferences::GetInt("good"), 7);
                       EXPECT_EQ(platform::Preferences::GetString("name"), "Ash");
                       EXPECT_EQ(platform::Preferences::GetInt("flag"), 1) << "a flag reads 0/1";
                       // The three are the list, the null and the object; the number, the string
                       // and the flag are usable.
                       EXPECT_EQ(f.CountLines("preferences: 3 value(s) of no usable type"), 1);
                       // Asking for a string as an integer gives the caller's default. It is asked
                       // twice so that the count below can show the second request logs nothing
                       // more.
                       EXPECT_EQ(platform::Preferences::GetInt("name", -1), -1);
                       EXPECT_EQ(platform::Preferences::GetInt("name", -1), -1);
                       EXPECT_EQ(f.CountLines("preferences: \"name\" holds a value of another "
                                              "type"),
                                 1)
                           << "told once";
                   }}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace dusk::test
