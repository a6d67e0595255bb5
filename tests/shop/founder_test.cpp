// The founder offer: founder status from the account's creation time (a login result of the
// test's own, as the back end would answer for an old account), its five-day window on the
// device clock from the first unlock, the trade (the currencies gone, the skin unlocked and
// worn), declining, "founder.save" across a load, and the toggle that opens the popup once per
// run and goes once the offer is taken or over.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "core/save/DataManager.h"
#include "core/time/DeviceClock.h"
#include "economy/IdleManager.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "inventory/InventoryManager.h"
#include "inventory/WardrobeManager.h"
#include "inventory/WardrobeSkin.h"
#include "platform/backend/GameBackend.h"
#include "shop/FounderManager.h"
#include "shop/FounderPopup.h"
#include "tests/liveops/QuestFixture.h"

namespace dusk::test {
namespace {

using namespace std::chrono;

// The device clock starts here, and the tests move it by offsets: a window opened now ends on
// March 7 at 10:00.
const DateTime kDay1 = Utc(2026y / March / 2, 10);

DateTime At(int year, unsigned month, unsigned day, int hour, int minute) {
    return Utc(std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day), hour,
               minute);
}

// The tests work on the shared manager, with an empty record and a device clock they move by
// assigning to a field. Founder status enters through Check with a made-up login result, and
// everything else follows from the record that call changes.
class FounderTest : public QuestTest {
  protected:
    void SetUp() override {
        QuestTest::SetUp();
        // The clock reads the field at each call, so assigning to it is enough to move time. The
        // function holds this fixture's address and must be cleared in TearDown before the fixture
        // goes.
        device_clock::Set([this] { return device; });
        m = FounderManager::Instance();
        ASSERT_NE(m, nullptr) << "assets/Managers/FounderManager.json";
        // The manager is shared between tests, so a fresh record keeps one test's unlock or trade
        // out of the next.
        m->save = std::make_shared<FounderSaveFile>();
    }
    void TearDown() override {
        device_clock::Set({});
        QuestTest::TearDown();
    }
    // A login result for an account made at `created` (UTC).
    static platform::LoginResult Account(DateTime created) {
        platform::LoginResult r;
        r.playerId = "old-player";
        // Marked as UTC, because the cases a minute before and exactly at midnight depend on the
        // time zone.
        r.created = {DateTimeManager::ToTicks(created), platform::DateTime::Kind::Utc};
        return r;
    }
    DateTime device = kDay1;
    FounderManager* m = nullptr;
};

// An account's age and the status before the login, with the status expected after it.
struct StatusCase {
    const char* name;
    bool login;
    DateTime created;
    bool before;  // unlocked before this login
    bool unlocked;
};
void PrintTo(const StatusCase& c, std::ostream* os) { *os << c.name; }

class FounderStatus : public FounderTest, public testing::WithParamInterface<StatusCase> {};

TEST_P(FounderStatus, AnAccountMadeBeforeTheThirteenthOfJune2022IsAFoundersOne) {
    const StatusCase& c = GetParam();
    // Written straight into the record, which queues no save, so a queued one afterwards comes
    // from Check.
    m->save->founderUnlocked = c.before;
    const platform::LoginResult login = Account(c.created);
    // A null pointer stands for having no login result; the status must then stay as it was.
    m->Check(c.login ? &login : nullptr);
    EXPECT_EQ(m->Unlocked(), c.unlocked);
    // A save is expected only when the two flags differ: an unlocked record that meets a young
    // account is locked and saved, one that meets an old account is left alone.
    EXPECT_EQ(DataManager::Queue().contains(FounderManager::StaticKey), c.before != c.unlocked)
        << "saved only on a change";
}

// The limit itself is excluded: 23:59 on June 12 still counts, 00:00 on June 13 does not.
INSTANTIATE_TEST_SUITE_P(
    Founder, FounderStatus,
    testing::Values(StatusCase{"a_minute_before", true, At(2022, 6, 12, 23, 59), false, true},
                    StatusCase{"at_midnight", true, At(2022, 6, 13, 0, 0), false, false},
                    StatusCase{"made_this_year", true, At(2026, 1, 5, 8, 0), false, false},
                    StatusCase{"no_login_result", false, {}, false, false},
                    StatusCase{"another_account_locks_it", true, At(2026, 1, 5, 8, 0), true, false},
                    StatusCase{"already_unlocked_stays", true, At(2021, 3, 1, 0, 0), true, true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(FounderTest, TheWindowIsFiveDaysOnTheDeviceClockFromTheFirstUnlock) {
    const platform::LoginResult old = Account(At(2020, 5, 1, 0, 0));
    m->Check(&old);
    ASSERT_TRUE(m->Unlocked());
    EXPECT_LT(m->save->firstShownAtLong, 0) << "a local time: the top bit set";
    // From March 2 at 10:00 the last open second is 09:59:59 on March 7; at 10:00:00 nothing is
    // left but the offer is not over, and at 10:00:01 it is.
    device = kDay1 + days(5) - seconds(1);
    EXPECT_FALSE(m->Expired());
    EXPECT_TRUE(m->Open());
    device = kDay1 + days(5);
    EXPECT_FALSE(m->Expired()) << "zero left is not yet below zero";
    device = kDay1 + days(5) + seconds(1);
    EXPECT_TRUE(m->Expired());
    EXPECT_FALSE(m->Open());
    // A second founder login does not start the days again; the device clock set back does.
    m->Check(&old);
    EXPECT_TRUE(m->Expired());
    // Expiry is worked out from the clock on each call and not stored, so an earlier time opens
    // the window again.
    device = kDay1 + days(2);
    EXPECT_FALSE(m->Expired()) << "the window follows the device clock";
    // Locked by another account, a founder login later unlocks it with five fresh days.
    const platform::LoginResult young = Account(At(2025, 1, 1, 0, 0));
    // The young account takes the status away; without this step the next founder login would keep
    // the old starting moment.
    m->Check(&young);
    device = kDay1 + days(9);
    m->Check(&old);
    // The new window starts at day nine, where the clock stands still, so the full 120 hours are
    // left.
    EXPECT_EQ(duration_cast<hours>(m->TimeLeft()).count(), 5 * 24);
}

struct FormatCase {
    Ticks left;
    const char* text;
};

// Days are left out when there are none, seconds are cut off and not rounded (5 minutes 59 seconds
// shows 05m), and a time below zero shows as 00h 00m.
TEST(FounderFormat, DaysThenTwoDigitHoursAndMinutes) {
    for (const FormatCase& c :
         {FormatCase{days(2) + hours(3) + minutes(4), "2d 03h 04m"},
          FormatCase{hours(3) + minutes(4), "03h 04m"},
          FormatCase{days(4) + hours(7) + minutes(5) + seconds(59), "4d 07h 05m"},
          FormatCase{minutes(-3), "00h 00m"}})
        EXPECT_EQ(FounderManager::Format(c.left), c.text);
}

TEST_F(FounderTest, TheTradeTakesTheCurrenciesAndGivesTheSkinForGood) {
    IdleManager& idle = StartIdle();
    idle.softCurrency->Value = 12000;
    idle.ascensionCurrency->Value = 340;
    idle.premiumCurrency->Value = 75;
    InventoryManager::AddCurrency(CurrencyType::Hearts, 30);
    // The skin is used through this pointer from here on, so the test has to stop if the asset did
    // not load.
    ASSERT_NE(m->founderSkin.get(), nullptr) << "the Founder's Skin asset";
    // The skin must start out locked, or the unlock checked after the trade would prove nothing.
    ASSERT_TRUE(WardrobeManager::IsSkinLocked(m->founderSkin.get()));
    const platform::LoginResult old = Account(At(2020, 5, 1, 0, 0));
    m->Check(&old);
    int accepted = 0;
    auto h = FounderManager::OnAccepted.AddLambda([&] { ++accepted; });
    // Check has just queued the founder record itself. Emptying the queue means that the entry
    // found at the end was put there by AcceptReset.
    ClearQueue();
    m->AcceptReset();
    // Removed right after the trade, since the handler refers to a local counter.
    FounderManager::OnAccepted.Remove(h);
    EXPECT_EQ(accepted, 1);
    EXPECT_TRUE(m->Accepted());
    EXPECT_FALSE(m->Open());
    EXPECT_DOUBLE_EQ(IdleManager::SoftCurrency(), 0);
    EXPECT_DOUBLE_EQ(IdleManager::AscensionCurrency(), 0);
    EXPECT_DOUBLE_EQ(IdleManager::ReliquaryCurrency(), 0);
    EXPECT_DOUBLE_EQ(IdleManager::PremiumCurrency(), 75) << "Blood is not part of the trade";
    EXPECT_FALSE(WardrobeManager::IsSkinLocked(m->founderSkin.get()));
    EXPECT_TRUE(WardrobeManager::IsSkinSelected(m->founderSkin.get()));
    EXPECT_TRUE(DataManager::Queue().contains(FounderManager::StaticKey));
}

TEST_F(FounderTest, TheRecordSurvivesALoadAndDecliningKeepsTheOffer) {
    const platform::LoginResult old = Account(At(2020, 5, 1, 0, 0));
    m->Check(&old);
    // Declining must leave the offer open: the flags checked after the load are those of an
    // untouched offer.
    m->DeclineReset();
    const int64_t code = m->save->firstShownAtLong;
    // Writes the queued record out, so that the store can read it back from the file.
    Pump();
    Store().Load();
    // The record in memory is replaced by an empty one, so the values checked below can only come
    // from the load.
    m->save = std::make_shared<FounderSaveFile>();
    m->Load();
    EXPECT_TRUE(m->Unlocked());
    EXPECT_FALSE(m->Accepted());
    EXPECT_EQ(m->save->firstShownAtLong, code);
    EXPECT_TRUE(m->Open());
}

TEST_F(FounderTest, NoRecordIsLockedAndItsUnlockMomentIsSetOnFirstUse) {
    m->Load();
    EXPECT_FALSE(m->Unlocked());
    // This has to be read before FirstShownAt is called, because that call fills in the moment
    // when it is still 0.
    EXPECT_EQ(m->save->firstShownAtLong, 0);
    // Reading the moment sets it to the current device time, which is why the stored number is no
    // longer 0 on the next line.
    EXPECT_EQ(m->save->FirstShownAt(), kDay1);
    EXPECT_NE(m->save->firstShownAtLong, 0);
}

TEST_F(FounderTest, OnlyTheFirstToggleOpensThePopupAndAllGoOnceTheTradeIsMade) {
    StartIdle();
    const platform::LoginResult old = Account(At(2020, 5, 1, 0, 0));
    m->Check(&old);
    engine::SceneObject& popupObject = engine::Scenes::Active()->CreateObject("FounderPopup");
    // The popup starts hidden, so finding it active later means that the toggle opened it.
    popupObject.SetActive(false);
    auto& popup = popupObject.AddComponent<FounderPopup>();
    auto& description = popupObject.CreateChild("Text").AddComponent<engine::ui::Label>();
    popup.descriptionTMP = &description;
    // The reference turns false once its object is destroyed, which is how the test sees that a
    // toggle has gone.
    engine::Ref<engine::SceneObject> first = &engine::Scenes::Active()->CreateObject("Founder1");
    first->AddComponent<engine::ui::Button>();
    first->AddComponent<FounderToggle>();
    RunFrames(3);
    ASSERT_TRUE(popupObject.activeSelf()) << "the first toggle opens it by itself";
    EXPECT_NE(description.text.find("12"), std::string::npos) << description.text;
    // Closed by hand, so that a second toggle opening it again would be noticed.
    popup.Hide();
    engine::Ref<engine::SceneObject> second = &engine::Scenes::Active()->CreateObject("Founder2");
    second->AddComponent<engine::ui::Button>();
    second->AddComponent<FounderToggle>();
    RunFrames(3);
    EXPECT_FALSE(popupObject.activeSelf()) << "a second one in the run does not";
    // Both toggles must still be there before the trade, or their absence afterwards would say
    // nothing about it.
    ASSERT_TRUE(first && second);
    m->AcceptReset();
    RunFrames(1);
    EXPECT_FALSE(first) << "removed at once";
    EXPECT_FALSE(second);
}

TEST_F(FounderTest, ALockedOrExpiredOfferHasNoToggle) {
    StartIdle();
    engine::Ref<engine::SceneObject> locked = &engine::Scenes::Active()->CreateObject("Locked");
    // Nothing has unlocked the offer in this test yet, so the toggle has to remove its own object.
    locked->AddComponent<FounderToggle>();
    RunFrames(3);
    EXPECT_FALSE(locked);
    const platform::LoginResult old = Account(At(2020, 5, 1, 0, 0));
    m->Check(&old);
    engine::Ref<engine::SceneObject> open = &engine::Scenes::Active()->CreateObject("Open");
    open->AddComponent<FounderToggle>();
    RunFrames(3);
    ASSERT_TRUE(open);
    // One minute past the window. The toggle was already on screen, so it has to keep checking the
    // clock and not only look once when it appears.
    device = kDay1 + days(5) + minutes(1);
    RunFrames(2);
    EXPECT_FALSE(open) << "gone once the five days are over";
}

}  // namespace
}  // namespace dusk::test
