// SaveTheSave: the saves not yet written survive a quit or a pause, records that features
// enqueue in their own pause and quit hooks included, and come back at the next start.
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

#include "core/save/DataManager.h"
#include "core/rating/RatingManager.h"
#include "engine/Engine.h"
#include "platform/Json.h"  // prints records in failures
#include "tests/core/startup_fixture.h"

namespace dusk::test {
namespace {

struct KeepCase {
    const char* name;
    std::function<void()> leave;
};
void PrintTo(const KeepCase& c, std::ostream* os) { *os << c.name; }

class SaveTheSaveTest : public StartupTest, public ::testing::WithParamInterface<KeepCase> {
  protected:
    std::string PreferencesText() const {
        std::ifstream in(dir / "preferences.json");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static platform::Object Stored(std::string_view key) {
        for (const DataEntry& e : DataManager::Data())
            if (e.Key == key) return e.Data;
        return {};
    }
};

TEST_P(SaveTheSaveTest, KeepsThePendingSavesForTheNextStart) {
    BootReturningPlayer();
    RunFrames(120);
    ASSERT_FALSE(DataManager::Queue().contains(RatingManager::StaticKey));
    SettingsManager::SetMusicDisabled(true);  // queued, not written yet
    GetParam().leave();
    EXPECT_NE(PreferencesText().find("lost_saves"), std::string::npos);

    engine::Engine::Get().Reset();  // the next start
    DataManager::Instance()->Load();
    // The rating record was enqueued by the manager's own hook, before the queue was kept.
    auto rating = Stored(RatingManager::StaticKey).Share<RatingSaveFile>();
    ASSERT_NE(rating, nullptr);
    EXPECT_GT(rating->TotalTime, 1.5f);
    auto settings = Stored(SettingsManager::StaticKey).Share<SettingsSaveFile>();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->MusicDisabled);
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveTheSaveTest,
                         ::testing::Values(KeepCase{"Quit", [] { engine::Engine::Get().Quit(); }},
                                           KeepCase{"Pause",
                                                    [] { engine::Engine::Get().SetPaused(true); }}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace dusk::test
