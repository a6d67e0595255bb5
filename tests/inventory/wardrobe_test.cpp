// The wardrobe's rules: default and event skins, choosing, unlocking, its record and the
// authored skins.
#include <gtest/gtest.h>

#include <set>

#include <chrono>
#include <cstdio>
#include <optional>

#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "inventory/WardrobeSkinView.h"
#include "platform/Nrbf.h"
#include "tests/inventory/WardrobeFixture.h"

namespace dusk::test {
namespace {

// Checks how the wardrobe settles which skin a character wears, from defaults, running events,
// unlocks and the player's choice. Most tests call WardrobeManager's static functions, then read
// back the worn skin, the saved UIDs and whether a save is waiting. The save queue is shared by
// all steps of a test, so DiscardQueue comes before a step whose own saving is in question. Other
// tests feed records in through a load, check the authored skins, work out release days from the
// clock, and draw skin tiles over a few frames.
TEST_F(WardrobeTest, ANewPlayerWearsTheDefaultsAndCanChooseNothing) {
    for (Who who : {Who::Necromancer, Who::Didozo, Who::Vlad}) {
        EXPECT_EQ(Title(WardrobeManager::GetActiveSkin(who)), Name(who) + " Default");
        EXPECT_TRUE(WardrobeManager::IsCharacterUsingDefault(who));
        EXPECT_TRUE(WardrobeManager::IsActiveSkinDefault(who));
        EXPECT_TRUE(WardrobeManager::IsSkinLocked(Skin(who, "Halloween")));
        // One available skin per character: no choice outside events.
        EXPECT_FALSE(WardrobeManager::CanSelect(Skin(who, "Default")));
        EXPECT_FALSE(WardrobeManager::CanSelect(Skin(who, "Christmas")));
    }
    EXPECT_FALSE(WardrobeManager::CanSelect(nullptr));
    // Wearing a default is the absence of a choice, so it leaves no UID in the record.
    EXPECT_TRUE(wardrobe->Data().ActiveSkins.empty());
    EXPECT_TRUE(wardrobe->Data().UnlockedSkins.empty());
}

// What each character wears during an event, with or without its event skin unlocked, and
// whether that skin can be chosen.
struct EventCase {
    const char* name;
    WardrobeManager::EventContext event;
    WardrobeCharacter who;
    bool unlocked;
    // The end of the expected title after the character's name, so "Default" for Vlad stands for
    // "Vlad Default".
    const char* wears;
    bool choosable;
};
void PrintTo(const EventCase& c, std::ostream* os) { *os << c.name; }

class WardrobeEventTest : public WardrobeTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(WardrobeEventTest, EventSkinsStandInForTheDefault) {
    const EventCase& c = GetParam();
    WardrobeManager::SetEventContext(c.event);
    // Any event other than Halloween is taken as Christmas here; cases for a further event need a
    // name of their own.
    const std::string look = c.event == Ctx::Halloween ? "Halloween" : "Christmas";
    if (c.unlocked) WardrobeManager::UnlockSkin(Skin(c.who, look), true);
    EXPECT_EQ(Title(WardrobeManager::GetActiveSkin(c.who)), Name(c.who) + " " + c.wears);
    EXPECT_EQ(WardrobeManager::CanSelect(Skin(c.who, look)), c.choosable);
    // Holds even while an event skin is worn: that skin stands in for the default and is not a
    // choice, unlocked or not.
    EXPECT_TRUE(WardrobeManager::IsCharacterUsingDefault(c.who));
}

// Didozo and the Necromancer wear the event skin while it is still locked. Vlad keeps his default,
// and can choose nothing, until his is unlocked.
INSTANTIATE_TEST_SUITE_P(
    Events, WardrobeEventTest,
    ::testing::Values(
        EventCase{"DidozoHalloweenLocked", Ctx::Halloween, Who::Didozo, false, "Halloween", true},
        EventCase{"NecromancerChristmasLocked", Ctx::Christmas, Who::Necromancer, false,
                  "Christmas", true},
        EventCase{"VladChristmasLocked", Ctx::Christmas, Who::Vlad, false, "Default", false},
        // Unlocked, Vlad has two skins to choose from.
        EventCase{"VladChristmasUnlocked", Ctx::Christmas, Who::Vlad, true, "Christmas", true},
        EventCase{"VladHalloweenLocked", Ctx::Halloween, Who::Vlad, false, "Default", false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(WardrobeTest, ChoosingTheRunningEventsSkinClearsTheChoiceAndStillTells) {
    WardrobeManager::UnlockSkin(Skin(Who::Didozo, "Christmas"), true);
    // Leaves a stored choice behind, so that the later call has something to clear.
    WardrobeManager::SelectSkin(Skin(Who::Didozo, "Christmas"));
    ASSERT_TRUE(WardrobeManager::IsSkinSelected(Skin(Who::Didozo, "Christmas")));
    WardrobeManager::SetEventContext(Ctx::Halloween);
    std::vector<Who> changed;
    // Added after the event is set, so the list records only what SelectSkin announces.
    auto h = WardrobeManager::OnActiveSkinChanged.AddLambda(
        [&](WardrobeManager&, Who who) { changed.push_back(who); });
    // Drops the saves asked for by the unlock and the first choice; otherwise Saved() below would
    // be true whatever the next call did.
    DataManager::DiscardQueue();

    // This skin was never unlocked. It can be chosen because the running event already puts it in
    // the default's place.
    WardrobeManager::SelectSkin(Skin(Who::Didozo, "Halloween"));
    // The event is static and outlives the test, while the lambda refers to a local vector, so it
    // has to be removed before the test ends.
    WardrobeManager::OnActiveSkinChanged.Remove(h);
    EXPECT_EQ(changed, std::vector{Who::Didozo});
    EXPECT_TRUE(Saved());
    EXPECT_TRUE(WardrobeManager::IsCharacterUsingDefault(Who::Didozo));
    EXPECT_EQ(Title(WardrobeManager::GetActiveSkin(Who::Didozo)), "Didozo Halloween");
    // The Christmas choice is gone and no Halloween UID replaced it. When the event ends, Didozo
    // falls back to his default.
    EXPECT_TRUE(wardrobe->Data().ActiveSkins.empty());
}

TEST_F(WardrobeTest, UnlockingAndChoosingWithoutASaveSaveOnlyWhatChanged) {
    WardrobeSkin* founder = Skin(Who::Necromancer, "Founder");
    WardrobeManager::UnlockSkin(founder, true);
    EXPECT_TRUE(Saved());
    EXPECT_FALSE(WardrobeManager::IsSkinLocked(founder));
    EXPECT_TRUE(WardrobeManager::CanSelect(founder));
    // Empties the queue so that the repeated unlock is judged alone; the same is done before the
    // repeated choice below.
    DataManager::DiscardQueue();
    WardrobeManager::UnlockSkin(founder, true);
    EXPECT_FALSE(Saved()) << "unlocking again saves nothing";

    int events = 0;
    auto h =
        WardrobeManager::OnActiveSkinChanged.AddLambda([&](WardrobeManager&, Who) { ++events; });
    WardrobeManager::SelectSkin(founder);
    EXPECT_EQ(events, 1);
    EXPECT_TRUE(Saved());
    EXPECT_FALSE(WardrobeManager::IsActiveSkinDefault(Who::Necromancer));
    DataManager::DiscardQueue();
    WardrobeManager::SelectSkin(founder);
    WardrobeManager::OnActiveSkinChanged.Remove(h);
    EXPECT_EQ(events, 1) << "choosing the chosen skin again tells nobody";
    EXPECT_FALSE(Saved());
    // The first list holds the chosen skins and the second the unlocked ones, both by UID.
    EXPECT_EQ(wardrobe->Data(),
              (WardrobeSave{{"uid-Necromancer-Founder"}, {"uid-Necromancer-Founder"}}));
}

TEST_F(WardrobeTest, ARecordWithTwoChoicesForOneCharacterLoadsTheLaterSkin) {
    // Christmas comes first in the record and Halloween last, so the result below shows that the
    // order of the skins decides and not the order of the record. "uid-gone" belongs to no skin
    // and sits in both lists, to show that each is filtered.
    WriteRecord(WardrobeManager::StaticKey,
                WardrobeSave{{"uid-Vlad-Christmas", "uid-gone", "uid-Vlad-Halloween"},
                             {"uid-Vlad-Halloween", "uid-gone"}});
    Store().Load();
    // Christmas stands later in the skins than Halloween.
    EXPECT_EQ(Title(WardrobeManager::GetActiveSkin(Who::Vlad)), "Vlad Christmas");
    EXPECT_FALSE(WardrobeManager::IsSkinLocked(Skin(Who::Vlad, "Halloween")));
    // The losing choice is dropped as well, which leaves one chosen skin for Vlad. Christmas stays
    // chosen although only Halloween is in the unlocked list.
    EXPECT_EQ(wardrobe->Data(), (WardrobeSave{{"uid-Vlad-Christmas"}, {"uid-Vlad-Halloween"}}))
        << "unknown UIDs are dropped";
}

TEST_F(WardrobeTest, ARecordOfAnotherClassIsLoggedAndReadAsNew) {
    // Gives the wardrobe some state first, so that the locked skin at the end proves the failed
    // load reset it.
    WardrobeManager::UnlockSkin(Skin(Who::Vlad, "Halloween"), true);
    DataManager::DiscardQueue();  // a pending record would stand over the file
    // Stored under the wardrobe's own key but with another class, so the record is found and read
    // and only its type is wrong.
    WriteRecord(WardrobeManager::StaticKey, NoteSave{3, "not a wardrobe", {}});
    int later = 0;
    auto h = DataManager::OnLoad.AddLambda([&] { ++later; });  // after the wardrobe's handler
    EXPECT_NO_THROW(Store().Load());
    DataManager::OnLoad.Remove(h);
    // An exception leaving the wardrobe's handler would have cut the call short before this one
    // ran.
    EXPECT_EQ(later, 1) << "the handlers after the wardrobe still hear the load";
    EXPECT_TRUE(WardrobeManager::IsSkinLocked(Skin(Who::Vlad, "Halloween")));
    EXPECT_EQ(CountLines("WardrobeManager: wardrobe does not hold a WardrobeSave"), 1);
}

TEST_F(WardrobeTest, TheRecordRoundTripsThroughTheSaveStream) {
    WardrobeManager::UnlockSkin(Skin(Who::Didozo, "Halloween"), true);
    WardrobeManager::UnlockSkin(Skin(Who::Necromancer, "Founder"), true);
    WardrobeManager::SelectSkin(Skin(Who::Didozo, "Halloween"));
    // A copy, so the reset below cannot touch the values compared and loaded later.
    const WardrobeSave saved = wardrobe->Data();
    EXPECT_EQ(platform::nrbf::Read<WardrobeSave>(platform::nrbf::Write(saved)), saved);

    // Null means that there is no record, and it puts every choice and unlock back to new. Without
    // this step the checks after the second load would pass on the old state.
    wardrobe->OnDataLoaded(nullptr);
    EXPECT_TRUE(WardrobeManager::IsCharacterUsingDefault(Who::Didozo));
    wardrobe->OnDataLoaded(&saved);
    EXPECT_TRUE(WardrobeManager::IsSkinSelected(Skin(Who::Didozo, "Halloween")));
    EXPECT_FALSE(WardrobeManager::IsSkinLocked(Skin(Who::Necromancer, "Founder")));
}

// Making a skin the default clears the flag on that character's former default and leaves other
// characters alone, as Didozo's unchanged flag shows.
TEST_F(WardrobeTest, SettingADefaultKeepsOnePerCharacterAndSaves) {
    wardrobe->SetDefaultSkin(Skin(Who::Vlad, "Halloween"));
    EXPECT_TRUE(Saved());
    EXPECT_FALSE(Skin(Who::Vlad, "Default")->IsDefault);
    EXPECT_EQ(Title(WardrobeManager::GetDefaultSkin(Who::Vlad)), "Vlad Halloween");
    EXPECT_TRUE(Skin(Who::Didozo, "Default")->IsDefault);
}

// The authored wardrobe: every character has exactly one default skin and, for each seasonal
// event, a skin of that event; UIDs are unique and the legacy skins are there.
TEST(WardrobeData, EveryCharacterHasOneDefaultAndASkinPerEvent) {
    // A manager of its own, filled from the shipped JSON and not from the fixture's made-up skins.
    WardrobeManager manager;
    manager.Bind(engine::Resources::ReadText("Managers/WardrobeManager.json"));
    std::set<std::string> uids;
    for (WardrobeCharacter who :
         {WardrobeCharacter::Necromancer, WardrobeCharacter::Didozo, WardrobeCharacter::Vlad}) {
        int defaults = 0, halloween = 0, christmas = 0;
        for (const auto& s : manager.skins) {
            ASSERT_TRUE(s);
            if (s->Character != who) continue;
            // Adds 1 when the comparison is true; the two lines below count in the same way.
            defaults += s->IsDefault;
            halloween += s->EventContext == WardrobeEventContext::Halloween;
            christmas += s->EventContext == WardrobeEventContext::Christmas;
            // A default has to be wearable from the start, so it cannot also be something to
            // unlock.
            EXPECT_FALSE(s->IsDefault && s->Unlockable) << s->Title;
            // Reads as "if it can be unlocked, it has a release date". Without one its tile would
            // stay hidden while locked.
            EXPECT_TRUE(!s->Unlockable || s->ReleaseDate) << s->Title << " has no release day";
        }
        EXPECT_EQ(defaults, 1) << static_cast<int>(who);
        EXPECT_GE(halloween, 1) << static_cast<int>(who);
        EXPECT_GE(christmas, 1) << static_cast<int>(who);
    }
    // insert reports false for a UID already in the set. This runs over all the skins together,
    // since a record stores bare UIDs with no character beside them.
    for (const auto& s : manager.skins) EXPECT_TRUE(uids.insert(s->UID).second) << s->UID;
}

// A locked skin's tile shows from midnight of its release day on the Eastern clock (UTC - 4);
// without a readable date it stays hidden.
struct ReleaseCase {
    const char* name;
    // Day, month, year, in that order; nullopt is a skin without a date.
    std::optional<DateFormat> release;
    const char* utcNow;  // yyyy-mm-dd hh (UTC)
    bool shown;
};
void PrintTo(const ReleaseCase& c, std::ostream* os) { *os << c.name; }
class WardrobeReleaseTest : public ::testing::TestWithParam<ReleaseCase> {};

TEST_P(WardrobeReleaseTest, ReleasedOnTheEasternDay) {
    WardrobeSkin skin;
    skin.ReleaseDate = GetParam().release;
    int y, m, d, h;
    // All four numbers must be read, or the date below would be built from unset variables.
    ASSERT_EQ(std::sscanf(GetParam().utcNow, "%d-%d-%d %d", &y, &m, &d, &h), 4);
    using namespace std::chrono;
    const auto utc =
        sys_days{year{y} / month{static_cast<unsigned>(m)} / day{static_cast<unsigned>(d)}} +
        hours{h};
    // A fixed four hours, with no daylight saving. 03:00 UTC on 15 October becomes 23:00 on the
    // 14th, and 04:00 becomes midnight on the 15th.
    const DateTime est = time_point_cast<Ticks>(utc - hours{4});
    EXPECT_EQ(WardrobeSkinView::Released(skin, est), GetParam().shown);
}

// The first two cases stand an hour apart on either side of the release. The last two give dates
// that do not exist, 31 February and month 13, and stay hidden however late it is.
INSTANTIATE_TEST_SUITE_P(
    Days, WardrobeReleaseTest,
    ::testing::Values(
        ReleaseCase{"DayBeforeInEastern", DateFormat{15, 10, 2024}, "2024-10-15 03", false},
        ReleaseCase{"ReleaseMidnightEastern", DateFormat{15, 10, 2024}, "2024-10-15 04", true},
        ReleaseCase{"LongAfter", DateFormat{15, 10, 2024}, "2026-01-01 00", true},
        ReleaseCase{"NoDate", std::nullopt, "2026-01-01 00", false},
        ReleaseCase{"InvalidDay", DateFormat{31, 2, 2024}, "2026-01-01 00", false},
        ReleaseCase{"InvalidMonth", DateFormat{1, 13, 2024}, "2026-01-01 00", false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(WardrobeTest, TilesDimLockedSkinsAndMarkTheWornOne) {
    LoadEmptyScene();
    // Builds a tile while its object is inactive, so that the skin and images are set before the
    // view wakes. The test never assigns the view's button, so the Button component has to be on
    // the object by then.
    auto tile = [&](WardrobeSkin* skin) -> WardrobeSkinView& {
        engine::SceneObject& o = engine::Scenes::Active()->CreateObject("Tile");
        o.SetActive(false);
        o.AddComponent<engine::ui::Button>();
        auto& view = o.AddComponent<WardrobeSkinView>();
        view.skin = skin;
        // Pairs the address of each image field with a child name, so one line can create the
        // child and store its image in the view.
        for (auto [ref, name] : {std::pair{&view.activeIMG, "Active"},
                                 {&view.selectableIMG, "Selectable"},
                                 {&view.skinImage, "Skin"}})
            *ref = &o.CreateChild(name).AddComponent<engine::ui::Image>();
        o.SetActive(true);
        return view;
    };
    WardrobeSkinView& worn = tile(Skin(Who::Vlad, "Default"));
    WardrobeSkinView& locked = tile(Skin(Who::Vlad, "Christmas"));
    RunFrames(1);
    EXPECT_EQ(locked.skinImage->color.a, 0.4f);
    EXPECT_FALSE(locked.activeIMG->object().activeSelf());
    EXPECT_FALSE(locked.selectableIMG->object().activeSelf());
    EXPECT_EQ(worn.skinImage->color.a, 1.f);
    EXPECT_TRUE(worn.activeIMG->object().activeSelf());
    // The object was created as "Tile"; the view renames it after its skin.
    EXPECT_EQ(worn.object().name, "Vlad Default");
    locked.button->Submit();
    EXPECT_TRUE(WardrobeManager::IsCharacterUsingDefault(Who::Vlad))
        << "a locked skin is not chosen";
    // No event is running, but Vlad now has two available skins, his default and this one, which
    // is what makes a choice possible.
    WardrobeManager::UnlockSkin(Skin(Who::Vlad, "Christmas"), true);
    RunFrames(1);
    EXPECT_EQ(locked.skinImage->color.a, 1.f);
    EXPECT_TRUE(locked.selectableIMG->object().activeSelf());
    locked.button->Submit();
    // The choice itself is made at once, but the images follow on the next frame.
    RunFrames(1);
    EXPECT_TRUE(WardrobeManager::IsSkinSelected(Skin(Who::Vlad, "Christmas")));
    EXPECT_TRUE(locked.activeIMG->object().activeSelf());
    // The mark on the tile that lost the skin is both faded and switched off.
    EXPECT_EQ(worn.activeIMG->color.a, 0.4f) << "no longer worn";
    EXPECT_FALSE(worn.activeIMG->object().activeSelf());
}

}  // namespace
}  // namespace dusk::test
