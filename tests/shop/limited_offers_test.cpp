// The limited offers: offers made by a cleared trigger stage or tomb level, the daily catch-up
// queue and its reset gate, expiry to the tick, failed purchases coming back as free claims,
// bought offers hidden but still blocking their trigger, and "limited.save" across a restart.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/events/EventManager.h"
#include "core/text/NumberFilter.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "shop/LimitedManager.h"
#include "shop/LimitedOfferView.h"
#include "shop/LimitedPurchasePopupView.h"
#include "shop/VladLimitedOffersButton.h"
#include "tests/shop/LimitedFixture.h"

namespace dusk::test {
namespace {

using namespace std::chrono;
using LM = LimitedManager;

// Ten o'clock is past the 04:00 reset that the queue tests expect, so an offer queued at this
// moment closes the queue until 04:00 on 4 March, 18 hours later.
const DateTime kTen = Utc(2090y / March / 3, 10);

// Builds a campaign offer to compare with or to store. Only the trigger and the time are set; the
// flags, the faction and the size keep the defaults of LimitedOffer. The time is written as UTC
// ticks, the form in which the expiry tests put it back into a live offer.
LimitedOffer Campaign(int kingdom, StageDifficulty d, int stage, DateTime at) {
    LimitedOffer o;
    o.Kingdom = kingdom;
    o.Difficulty = d;
    o.Stage = stage;
    o.Time = {DateTimeManager::ToTicks(at), platform::DateTime::Kind::Utc};
    return o;
}

// Follows one trigger from the clear to the blocked repeat. The manager must be running before the
// stage is cleared, because the offer is made by the stage event and not by a look at past
// progress.
TEST_F(LimitedTest, AClearedTriggerStageMakesOneOfferPerTriggerWhileItLives) {
    Start(kTen);
    LimitedKingdom& k = AddKingdom();
    k.Clear(StageDifficulty::Normal, 4);
    EXPECT_EQ(limited->OffersList().size(), 0u) << "stages 1 to 4 are no trigger";
    // Reset here so that the count below covers the completion of stage 5 alone.
    changes = 0;
    // Stage events count from zero while the offer's Stage counts from one: index 4 gives an offer
    // with Stage 5.
    k.kingdom->CompleteStage(StageDifficulty::Normal, 4);  // stage 5
    ASSERT_EQ(limited->OffersList().size(), 1u);
    const LimitedOffer& o = limited->OffersList()[0];
    EXPECT_FALSE(o.Tomb);
    EXPECT_EQ(o.Kingdom, 0);
    EXPECT_EQ(o.Stage, 5);
    EXPECT_EQ(o.Difficulty, StageDifficulty::Normal);
    EXPECT_FALSE(o.Seen || o.Bought || o.Free);
    EXPECT_EQ(changes, 1);
    // The new offer is put into the save queue as part of making it; no frame has to pass first.
    EXPECT_TRUE(DataManager::Queue().contains(LM::StaticKey));
    // The same stage cleared again while the offer lives, bought or not, makes no second one.
    EventManager::ON_STAGE_COMPLETED(4);
    // A bought offer keeps its place in OffersList and only drops out of the visible count. That
    // is why Visible() is 0 below while the list still has size 1.
    LM::OfferBought(limited->OffersList()[0]);
    EXPECT_EQ(Visible(), 0u) << "a bought offer leaves the offers at once";
    EventManager::ON_STAGE_COMPLETED(4);
    EXPECT_EQ(limited->OffersList().size(), 1u) << "but blocks its trigger until it expires";
}

// The two ways to an offer look at different lists. The stage event checks live offers only, so a
// repeated clear after expiry makes a second offer; the queue also checks the expired ones and
// passes over a trigger found there.
TEST_F(LimitedTest, AnExpiredOfferDoesNotBlockTheStageEventButBlocksTheQueue) {
    Start(kTen);
    LimitedKingdom& k = AddKingdom();
    k.Clear(StageDifficulty::Normal, 5);
    ASSERT_EQ(limited->OffersList().size(), 1u);
    // One second more than the 24-hour limit; the frame that follows runs the check which moves
    // the offer to the expired list.
    SetNow(kTen + days(1) + seconds(1));
    RunFrames(1);
    ASSERT_EQ(limited->OffersExpired().size(), 1u);
    EventManager::ON_STAGE_COMPLETED(4);
    EXPECT_EQ(limited->OffersList().size(), 1u) << "the event does not look at the expired list";
    // The second offer was made about a day after the first, so three days after the start it is
    // past its own 24 hours too, and the expired list holds stage 5 twice.
    SetNow(kTen + days(3));
    RunFrames(1);
    ASSERT_EQ(limited->OffersExpired().size(), 2u);
    // Stage 5 is the only campaign trigger cleared here, and it is in the expired list, so a
    // direct call finds nothing to add.
    limited->QueueOffer();
    EXPECT_TRUE(limited->OffersList().empty()) << "the queue does not offer an expired trigger";
}

// One moment at which a paid offer is checked. The offset counts from the time the offer was made
// and may be negative, for a clock set back; the flag says whether the offer must still be in the
// live list.
struct ExpiryCase {
    const char* name;
    Ticks after;
    bool live;
};
// GoogleTest finds this overload by the argument's type and prints the case's name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const ExpiryCase& c, std::ostream* os) { *os << c.name; }

class Expiry : public LimitedTest, public testing::WithParamInterface<ExpiryCase> {};

TEST_P(Expiry, APaidOfferLivesItsTimeLimitToTheTick) {
    Start(kTen);
    AddKingdom().Clear(StageDifficulty::Normal, 5);
    ASSERT_EQ(limited->OffersList().size(), 1u);
    // To the tick: the offer was made at ten.
    auto& live = const_cast<LimitedOffer&>(limited->OffersList()[0]);
    // The accessor returns the manager's own list as const, so the cast changes the stored offer
    // itself. This has to come before the clock moves: with the time fixed at exactly ten, the
    // cases can test the limit without an allowance for start-up.
    live.Time = Campaign(0, StageDifficulty::Normal, 5, kTen).Time;
    SetNow(kTen + GetParam().after);
    changes = 0;
    RunFrames(1);
    EXPECT_EQ(limited->OffersList().size(), GetParam().live ? 1u : 0u);
    EXPECT_EQ(limited->OffersExpired().size(), GetParam().live ? 0u : 1u);
    // Moving an offer to the expired list raises exactly one change; a check that leaves it alive
    // raises none.
    EXPECT_EQ(changes, GetParam().live ? 0 : 1);
}

// The limit itself is already too late: at 24 hours minus a second the offer lives, at exactly 24
// hours nothing is left and it expires. With the clock 30 hours back the elapsed time is negative,
// which must not count as expired.
INSTANTIATE_TEST_SUITE_P(Limited, Expiry,
                         testing::Values(ExpiryCase{"a_second_before", hours(24) - seconds(1),
                                                    true},
                                         ExpiryCase{"at_the_limit", hours(24), false},
                                         ExpiryCase{"clock_set_back", -hours(30), true}),
                         [](const auto& param) { return std::string(param.param.name); });

// TimeLeft is the limit minus the elapsed time, held between zero and 24 hours. One hour on gives
// 23 hours, or 1380 minutes; five hours back would give 29 hours but is cut to 24, or 1440
// minutes; 25 hours on would be minus one and gives 0. The offer need not be in the manager's
// lists.
TEST_F(LimitedTest, TheTimeLeftNeverExceedsTheLimitWhenTheClockGoesBack) {
    Start(kTen);
    const LimitedOffer o = Campaign(0, StageDifficulty::Normal, 5, kTen);
    SetNow(kTen + hours(1));
    EXPECT_EQ(duration_cast<minutes>(LM::TimeLeft(o)).count(), 23 * 60);
    SetNow(kTen - hours(5));
    EXPECT_EQ(duration_cast<minutes>(LM::TimeLeft(o)).count(), 24 * 60);
    SetNow(kTen + hours(25));
    EXPECT_EQ(LM::TimeLeft(o).count(), 0);
}

// A failed offer goes from the live list to the failed list and returns at the next check as a
// free claim. With a failing before b, the live list afterwards reads b, a.
TEST_F(LimitedTest, FailedPurchasesComeBackFreeInReverseOrderAndNeverExpire) {
    Start(kTen);
    LimitedKingdom& k = AddKingdom();
    k.Clear(StageDifficulty::Normal, 10);
    ASSERT_EQ(limited->OffersList().size(), 2u);
    // Copies, not references: OfferFailed takes the offer out of the list, so a reference to its
    // element would no longer name the same offer.
    const LimitedOffer a = limited->OffersList()[0], b = limited->OffersList()[1];
    // The second argument is the size that was being bought. It must come back with the claim, so
    // a returns with Size 2 and b with Size 0.
    LM::OfferFailed(a, 2, "A failed");
    LM::OfferFailed(b, 0, "B failed");
    ASSERT_EQ(limited->OffersFailed().size(), 2u);
    EXPECT_TRUE(limited->OffersList().empty());
    RunFrames(1);
    EXPECT_TRUE(limited->OffersFailed().empty()) << "the next check re-issues them";
    ASSERT_EQ(limited->OffersList().size(), 2u);
    EXPECT_EQ(limited->OffersList()[0].Stage, b.Stage);
    EXPECT_EQ(limited->OffersList()[1].Stage, a.Stage);
    for (const LimitedOffer& o : limited->OffersList()) {
        EXPECT_TRUE(o.Free);
        // A free claim carries the minimum time. By the clock it would be long expired, so the
        // check must leave out the time limit for unclaimed free offers.
        EXPECT_EQ(o.Time, platform::DateTime::Min());
    }
    EXPECT_EQ(limited->OffersList()[0].Size, 0);
    EXPECT_EQ(limited->OffersList()[1].Size, 2);
    SetNow(kTen + days(30));
    RunFrames(1);
    EXPECT_EQ(Visible(), 2u) << "free claims wait however long it takes";
    // Claiming uses the same call as buying. A paid offer stays on after it to block its trigger
    // until the limit, but a claimed free one has no running time and goes at the next check.
    LM::OfferBought(limited->OffersList()[0]);
    RunFrames(1);
    EXPECT_EQ(limited->OffersList().size(), 1u) << "a claimed free offer expires at the next check";
    EXPECT_EQ(limited->OffersExpired().back().Stage, b.Stage);
}

// Looks at the state between the failure and the check: the size, the message and the offer are
// held together in the failed list, and the live list is already without the offer.
TEST_F(LimitedTest, AFailureIsKeptAsRecordedUntilTheNextCheck) {
    Start(kTen);
    AddKingdom().Clear(StageDifficulty::Normal, 5);
    const LimitedOffer a = limited->OffersList()[0];
    LM::OfferFailed(a, 1, "declined by the bank");
    ASSERT_EQ(limited->OffersFailed().size(), 1u);
    EXPECT_EQ(limited->OffersFailed()[0].Size, 1);
    EXPECT_EQ(limited->OffersFailed()[0].Message, "declined by the bank");
    EXPECT_EQ(*limited->OffersFailed()[0].Offer, a);
    EXPECT_TRUE(limited->OffersList().empty());
    // Called directly, so no frame is needed: this is the step that turns failures into free
    // claims.
    limited->ValidateOffers();
    EXPECT_TRUE(limited->OffersFailed().empty());
    EXPECT_TRUE(limited->OffersList()[0].Free);
}

// Tomb events carry the level as it is, unlike stage events: 4 is no trigger and 5 gives Stage 5.
// The second event for level 5 finds the first offer alive and adds nothing, so one offer remains,
// for the faction set at that moment.
TEST_F(LimitedTest, ATombLevelMakesAnOfferForTheCurrentFactionOnly) {
    Start(kTen);
    tombs->Faction(RaceType::Ethereal);
    EventManager::ON_TOMB_STAGE_COMPLETED(4);
    EXPECT_TRUE(limited->OffersList().empty());
    EventManager::ON_TOMB_STAGE_COMPLETED(5);
    EventManager::ON_TOMB_STAGE_COMPLETED(5);
    ASSERT_EQ(limited->OffersList().size(), 1u);
    EXPECT_TRUE(limited->OffersList()[0].Tomb);
    EXPECT_EQ(limited->OffersList()[0].Faction, RaceType::Ethereal);
    EXPECT_EQ(limited->OffersList()[0].Stage, 5);
}

// One state of progress and the single offer the queue must make from it. Kingdom and difficulty
// are compared only for a campaign offer and faction only for a tomb offer, so the other values in
// a row are fillers.
struct QueueCase {
    const char* name;
    int normalCleared;  // kingdom 0, Normal
    int hardCleared;    // kingdom 0, Hard
    int secondNormal;   // kingdom 1, Normal (-1: no second kingdom)
    int zombieTomb, vampiricTomb;
    std::vector<LimitedOffer> expired;  // trigger stages already offered and gone
    bool tomb;
    int kingdom;
    StageDifficulty difficulty;
    int stage;
    RaceType faction;
};
// Shows a failed case by its name.
void PrintTo(const QueueCase& c, std::ostream* os) { *os << c.name; }

class Queue : public LimitedTest, public testing::WithParamInterface<QueueCase> {};

// Progress and the stored record must be in place before Start. With the manager already running,
// the clears would make offers through the stage event and the queue's choice could not be told
// apart.
TEST_P(Queue, TheQueueOffersTheFirstTriggerNotOfferedYet) {
    const QueueCase& c = GetParam();
    // Progress made before the manager runs, as by an earlier version of the game.
    LimitedKingdom& k0 = AddKingdom();
    k0.Clear(StageDifficulty::Normal, c.normalCleared);
    k0.Clear(StageDifficulty::Hard, c.hardCleared);
    if (c.secondNormal >= 0) AddKingdom().Clear(StageDifficulty::Normal, c.secondNormal);
    // These two factions stay below every trigger in all cases, so a tomb offer can come only from
    // the two levels the case sets.
    tombs->save.Skeletal = tombs->save.Ethereal = 0;
    tombs->save.Zombie = c.zombieTomb;
    tombs->save.Vampiric = c.vampiricTomb;
    LimitedSaveFile saved;
    saved.OffersExpired = c.expired;
    // Puts a saved record under the manager's key, so that it starts with these triggers already
    // expired.
    DataManager::Enqueue(LM::StaticKey, platform::Object(std::make_shared<LimitedSaveFile>(saved)));
    Start(kTen);
    // One offer per opening of the queue, even where the progress covers several triggers, as with
    // stages 5 and 10 in the first case.
    ASSERT_EQ(limited->OffersList().size(), 1u);
    const LimitedOffer& o = limited->OffersList()[0];
    EXPECT_EQ(o.Tomb, c.tomb);
    EXPECT_EQ(o.Stage, c.stage);
    if (c.tomb) {
        EXPECT_EQ(o.Faction, c.faction);
    } else {
        EXPECT_EQ(o.Kingdom, c.kingdom);
        EXPECT_EQ(o.Difficulty, c.difficulty);
    }
    // Making the offer at 10:00 on 3 March closes the queue until 04:00 the next day.
    EXPECT_EQ(limited->OfferQueueResetTime(), Utc(2090y / March / 4, 4));
}

const auto N = StageDifficulty::Normal;
const auto H = StageDifficulty::Hard;

// The search goes through Normal, then Hard of a kingdom, then the next kingdom, and last the
// tombs. It passes triggers that have expired but leaves a kingdom at the first one not cleared.
// With 7 Normal stages cleared and stage 5 expired, stage 10 ends kingdom 0 and kingdom 1 gives
// its stage 5. In the tombs, Zombie at level 3 is below the trigger 5, so Vampiric at level 7 gets
// the offer.
INSTANTIATE_TEST_SUITE_P(
    Limited, Queue,
    testing::Values(QueueCase{"first_trigger", 10, 0, -1, 0, 0, {}, false, 0, N, 5, RaceType::All},
                    QueueCase{"next_stage_of_kingdom",
                              10,
                              0,
                              -1,
                              0,
                              0,
                              {Campaign(0, N, 5, kTen)},
                              false,
                              0,
                              N,
                              10,
                              RaceType::All},
                    QueueCase{"hard_after_all_of_normal",
                              10,
                              5,
                              -1,
                              0,
                              0,
                              {Campaign(0, N, 5, kTen), Campaign(0, N, 10, kTen)},
                              false,
                              0,
                              H,
                              5,
                              RaceType::All},
                    // Stage 10 not cleared in Normal: Hard of the same kingdom is not looked at.
                    QueueCase{"uncleared_trigger_leaves_the_kingdom",
                              7,
                              10,
                              5,
                              0,
                              0,
                              {Campaign(0, N, 5, kTen)},
                              false,
                              1,
                              N,
                              5,
                              RaceType::All},
                    QueueCase{"tombs_once_no_campaign_trigger_is_left",
                              7,
                              0,
                              -1,
                              12,
                              0,
                              {Campaign(0, N, 5, kTen)},
                              true,
                              0,
                              N,
                              5,
                              RaceType::Zombie},
                    QueueCase{"a_faction_below_the_level_is_passed",
                              0,
                              0,
                              -1,
                              3,
                              7,
                              {},
                              true,
                              0,
                              N,
                              5,
                              RaceType::Vampiric}),
    [](const auto& param) { return std::string(param.param.name); });

// A start time and how long after it the queue must open again.
struct GateCase {
    const char* name;
    DateTime at;
    Ticks reopensAfter;
};
void PrintTo(const GateCase& c, std::ostream* os) { *os << c.name; }

class Gate : public LimitedTest, public testing::WithParamInterface<GateCase> {};

// Two triggers are cleared before the start, so a second offer is available all along and only the
// gate can hold it back.
TEST_P(Gate, TheQueueClosesUntilTheNextDailyReset) {
    AddKingdom().Clear(StageDifficulty::Normal, 10);
    Start(GetParam().at);
    ASSERT_EQ(limited->OffersList().size(), 1u);
    EXPECT_EQ(limited->OfferQueueResetTime() - GetParam().at, GetParam().reopensAfter);
    // Closed: a restart before the reset offers nothing more (the first may have expired).
    const auto made = [this] {
        // Counts live and expired offers together. In the 26-hour case the first offer has passed
        // its 24 hours before the gate opens, and the live list alone would read 1 instead of 2.
        return limited->OffersList().size() + limited->OffersExpired().size();
    };
    Restart(GetParam().at + GetParam().reopensAfter - minutes(1));
    EXPECT_EQ(made(), 1u);
    // The gate opens at the reset time itself, not after it: one minute earlier the count is still
    // 1.
    Restart(GetParam().at + GetParam().reopensAfter);
    EXPECT_EQ(made(), 2u) << "open again at the reset";
}

// The reset is at 04:00 on the following calendar day, even when 04:00 today is still to come.
// From 02:00 on 3 March it is 26 hours to 04:00 on 4 March, not 2; from 05:00 it is 23.
INSTANTIATE_TEST_SUITE_P(
    Limited, Gate,
    testing::Values(GateCase{"two_o_clock", Utc(2090y / March / 3, 2), hours(26)},
                    GateCase{"five_o_clock", Utc(2090y / March / 3, 5), hours(23)}),
    [](const auto& param) { return std::string(param.param.name); });

// Brings the list into a mixed state before the restart, with a bought offer and a failed one
// re-issued as a free claim, so the comparison covers the flags as well as the triggers.
TEST_F(LimitedTest, TheOffersAndTheGateSurviveARestart) {
    Start(kTen);
    LimitedKingdom& k = AddKingdom();
    k.Clear(StageDifficulty::Normal, 10);
    const size_t made = limited->OffersList().size();
    ASSERT_GE(made, 2u);
    LM::OfferSeen(limited->OffersList()[0]);
    LM::OfferBought(limited->OffersList()[1]);
    LM::OfferFailed(limited->OffersList()[0], 2, "gone");
    // Lets the check turn the failure into a free claim, so the list compared below is the settled
    // one.
    RunFrames(1);
    const DateTime gate = limited->OfferQueueResetTime();
    // A copy, since the list is read again from the manager after the restart. Five minutes is far
    // below the 24-hour limit, so nothing expires in between and the lists must be equal in
    // content and order.
    const std::vector<LimitedOffer> before = limited->OffersList();
    Restart(kTen + minutes(5));
    EXPECT_EQ(limited->OffersList(), before);
    EXPECT_EQ(limited->OfferQueueResetTime(), gate);
}

// With no record and no progress the start finds no trigger, and the gate stays at tick 0. That
// lies before any current time, so the queue is still open: only an offer made closes it.
TEST_F(LimitedTest, NoRecordStartsEmptyWithAnOpenQueue) {
    Start(kTen);
    EXPECT_TRUE(limited->OffersList().empty());
    EXPECT_TRUE(limited->OffersExpired().empty());
    EXPECT_EQ(limited->OfferQueueResetTime(), DateTimeManager::FromTicks(0));
    EXPECT_EQ(Visible(), 0u);
}

}  // namespace
}  // namespace dusk::test

namespace dusk::test {
namespace {

// The entry button with its popup and list, as the home screen wires them.
class LimitedEntryTest : public LimitedTest {
  protected:
    // Builds the objects and links them by hand. The tests call it before Start, so the entry is
    // there when the manager comes up.
    void Wire() {
        engine::SceneObject& p = engine::Scenes::Active()->CreateObject("LimitedPurchasePopup");
        p.SetActive(false);
        popup = &p.AddComponent<LimitedPurchasePopupView>();
        list = &engine::Scenes::Active()->CreateObject("LimitedOffersList");
        list->SetActive(false);
        content = &list->CreateChild("Content");
        engine::SceneObject& holder = engine::Scenes::Active()->CreateObject("LimitedOffers");
        // The visible button is a child of the object that carries the component, so it can be
        // hidden while there is no offer without switching the component off.
        entry = &holder.CreateChild("Button");
        entry->SetActive(false);
        button = &holder.AddComponent<VladLimitedOffersButton>();
        button->Button = entry;
        button->LimitedPurchasePopup = popup;
        button->LimitedOffersParent = list;
        button->LimitedOffersContent = content;
        button->TimeTMP = &holder.CreateChild("Time").AddComponent<engine::ui::Label>();
        // Builds one row under the parent it is given. It captures nothing, so it can be called
        // after Wire has returned.
        button->LimitedOfferTemplate = [](engine::SceneObject& parent) -> engine::SceneObject& {
            engine::SceneObject& o = parent.CreateChild("Offer");
            o.AddComponent<engine::ui::Button>();
            o.AddComponent<LimitedOfferView>();
            return o;
        };
    }
    // A record holding these offers before the manager starts.
    static void Stored(std::vector<LimitedOffer> offers) {
        // Has to run before Start, as the manager takes its lists from the record when it starts.
        LimitedSaveFile saved;
        saved.OffersList = std::move(offers);
        DataManager::Enqueue(LM::StaticKey,
                             platform::Object(std::make_shared<LimitedSaveFile>(saved)));
    }
    // Plain pointers to objects held by the scene; they are null until Wire has run.
    LimitedPurchasePopupView* popup = nullptr;
    engine::SceneObject *list = nullptr, *content = nullptr, *entry = nullptr;
    VladLimitedOffersButton* button = nullptr;
};

TEST_F(LimitedEntryTest, AtStartOnlyTheFirstUnseenOfferOpensAndTheOthersAreMarkedSeen) {
    Stored({Campaign(0, StageDifficulty::Normal, 5, kTen),
            Campaign(0, StageDifficulty::Normal, 10, kTen),
            Campaign(1, StageDifficulty::Hard, 5, kTen)});
    Wire();
    // One hour into the offers' 24, so all three are still alive when the entry first looks at
    // them.
    Start(kTen + hours(1));
    RunFrames(3);
    ASSERT_TRUE(popup->object().activeSelf()) << "no tutorial runs here: opened by itself";
    // Stage and kingdom together pick out the first offer: the second has stage 10 and the third
    // has kingdom 1.
    EXPECT_EQ(popup->Model.Stage, 5);
    EXPECT_EQ(popup->Model.Kingdom, 0);
    for (const LimitedOffer& o : limited->OffersList()) EXPECT_TRUE(o.Seen);
    EXPECT_TRUE(entry->activeSelf());
    EXPECT_EQ(content->children().size(), 3u) << "three offers: the list has one entry each";
    EXPECT_EQ(button->TimeTMP->text,
              NumberFilter::Duration(
                  platform::TimeSpan{LM::TimeLeft(limited->OffersList()[0]).count()}, 3));
}

// What a press does depends on how many offers are visible: one goes straight to its popup, two
// open the list, and a further press closes the list again.
TEST_F(LimitedEntryTest, OneOfferOpensThePopupAndTwoToggleTheList) {
    Wire();
    Start(kTen);
    RunFrames(3);  // the entry's start-up is over: later offers do not open by themselves
    EXPECT_FALSE(entry->activeSelf()) << "no offer, no entry";
    LimitedKingdom& k = AddKingdom();
    k.Clear(StageDifficulty::Normal, 5);
    RunFrames(1);
    ASSERT_TRUE(entry->activeSelf());
    // Closed by hand first, so that an active popup afterwards can only come from the press.
    popup->object().SetActive(false);
    button->PressedButton();
    EXPECT_TRUE(popup->object().activeSelf()) << "exactly one: the popup at once";
    popup->object().SetActive(false);
    // Stage 5 still has a live offer, so clearing up to stage 10 adds just the one for stage 10.
    k.Clear(StageDifficulty::Normal, 10);
    RunFrames(1);
    button->PressedButton();
    EXPECT_FALSE(popup->object().activeSelf());
    EXPECT_TRUE(list->activeSelf()) << "two: the list";
    button->PressedButton();
    EXPECT_FALSE(list->activeSelf());
}

// A free claim has no time running out, so the entry shows a word in place of the countdown. The
// failure is what makes the only offer free, once a check has re-issued it.
TEST_F(LimitedEntryTest, TheEntryReadsFreeWhenEveryOfferIsFree) {
    Wire();
    Start(kTen);
    AddKingdom().Clear(StageDifficulty::Normal, 5);
    LM::OfferFailed(limited->OffersList()[0], 2, "declined");
    RunFrames(2);
    ASSERT_EQ(Visible(), 1u);
    EXPECT_EQ(button->TimeTMP->text, "Free");
}

}  // namespace
}  // namespace dusk::test
