// The necromancer's gear: tiers, modifiers, skins, the figure's labels, the record (also when
// the remote values or the record are broken) and the older tier toggles.
#include <gtest/gtest.h>

#include <boost/describe/enum_to_string.hpp>
#include <nlohmann/json.hpp>

#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/anim/SpriteLibraryAsset.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "inventory/ArmoryEquipmentButton_Deprecated.h"
#include "inventory/CharacterController.h"
#include "inventory/EquipmentPowerLabel.h"
#include "online/AnalyticsManager.h"
#include "platform/Nrbf.h"
#include "tests/inventory/WardrobeFixture.h"
#include "tests/support/RecordingAnalytics.h"

namespace dusk {
// The slot parameters print by name (found beside the enum, where the printer looks).
static void PrintTo(EquipmentType e, std::ostream* os) {
    *os << boost::describe::enum_to_string(e, "?");
}
}  // namespace dusk

namespace dusk::test {
namespace {

using ET = EquipmentType;

// Hood steps 0.1 and 0.2, a robe of three steps, the other slots without steps; labels "T1" to
// "T3" and the founder skin's.
constexpr const char* kEquipment = R"({"powerModifiers": {"hood": [0.1, 0.2],
    "robe": [0.5, 0.5, 0.5]},
  "T1": {"face": "T1", "robe": "T1", "staff": "T1", "offhand": "T1"},
  "T2": {"face": "T2", "robe": "T2", "staff": "T2"},
  "T3": {"face": "T3", "robe": "T3", "staff": "T3"}})";
// Has a single entry, S1. Its label F is the fourth label that SetUp gives each part, so a sprite
// ending in F can come only from this skin.
constexpr const char* kSkins = R"({"S1": {"skin_name": "Necromancer Founder", "face": "F",
  "robe": "F", "staff": "F"}})";

// SetUp builds a sprite library whose names tell part and label, and Start builds a controller on
// top of it. Most checks then read the controller's static getters, the sprites of its parts, the
// save queue and the recorded analytics calls. Anything the controller must find while starting,
// such as a stored record, has to be in place before Start.
class CharacterTest : public WardrobeTest {
  protected:
    class TestCharacter : public CharacterController {
      public:
        // Public, so that a test can replace either value before the controller is activated and
        // reads it.
        std::string equipment = kEquipment, skins = kSkins;

      protected:
        std::string RemoteValue(std::string_view key) const override {
            // Any key other than the equipment key gets the skins text.
            return key == kEquipmentKey ? equipment : skins;
        }
    };

    void SetUp() override {
        WardrobeTest::SetUp();
        LoadEmptyScene();
        nlohmann::json cats = nlohmann::json::array();
        for (std::string_view part : CharacterController::kPartNames) {
            nlohmann::json labels = nlohmann::json::array();
            // Each sprite is named after its part and label, for example Robe-T2. One string
            // comparison thus checks both that the right part changed and that it got the right
            // label.
            for (std::string label : {"T1", "T2", "T3", "F"})
                labels.push_back({{"name", label}, {"sprite", std::string(part) + "-" + label}});
            cats.push_back({{"name", std::string(part)}, {"labels", labels}});
        }
        library.Bind(nlohmann::json{{"categories", cats}}.dump());
    }

    // Starts the controller (inactive first, so `before` can set it up) and runs it until ready.
    template <class F>
    TestCharacter& Start(F&& before) {
        // Loads the store first, so a record written by the test before this call is what the
        // controller finds when it starts.
        Store().Load();
        RecordingAnalytics::StartHub();
        analytics = std::make_unique<RecordingAnalytics>();
        engine::SceneObject& o = engine::Scenes::Active()->CreateObject("CharacterController");
        o.SetActive(false);
        TestCharacter& c = o.AddComponent<TestCharacter>();
        // Three tiers match T1 to T3 in kEquipment. The two limits also set the range of shown
        // tiers: skin ids -1 and -2 follow the tiers as 4 and 5.
        c.maxTiers = 3;
        c.maxSkins = 2;
        c.library = &library;
        c.halloweenSkin = Skin(Who::Necromancer, "Halloween");
        c.christmasSkin = Skin(Who::Necromancer, "Christmas");
        // Slot i of parts gets the object named by entry i of kPartNames. Sprite looks parts up by
        // that pairing, so the two orders must agree.
        for (size_t i = 0; i < c.parts.size(); ++i)
            c.parts[i] = &o.CreateChild(std::string(CharacterController::kPartNames[i]))
                              .AddComponent<engine::ui::Image>();
        // Runs after the defaults are set and before activation, so a test can override any of
        // them and the controller starts with the result.
        before(c);
        o.SetActive(true);
        RunFrames(3);
        EXPECT_TRUE(CharacterController::IsReady());
        // Starting may queue saves and report events of its own. Both are dropped, so that Saved
        // and the analytics checks see only what the test itself causes.
        DataManager::DiscardQueue();
        analytics->calls.clear();
        return c;
    }
    TestCharacter& Start() {
        return Start([](TestCharacter&) {});
    }
    std::unique_ptr<RecordingAnalytics> analytics;

    static std::string Sprite(const CharacterController& c, std::string_view part) {
        for (size_t i = 0; i < c.parts.size(); ++i)
            if (CharacterController::kPartNames[i] == part) return c.parts[i]->sprite();
        // An unknown part gives a question mark rather than an empty string, because empty means
        // that the part has no sprite yet; a misspelled name cannot pass for that.
        return "?";
    }
    // Looks for a waiting save under the controller's key. It stays true until the queue is
    // discarded, so a test that checks two calls discards in between.
    static bool Saved() { return DataManager::Queue().contains(CharacterController::StaticKey); }

    // The controller keeps a pointer to this, so it belongs to the fixture and not to Start, where
    // it would be gone on return.
    engine::SpriteLibraryAsset library;
};

// A record with different numbers for its slots: body and staff at 2, the off hand at 1, the head
// as asked. Only the head has a skin list, which covers stored lists and null lists in one record.
CharacterSaveFile Record(int headTier, int headVisual) {
    CharacterSaveFile r;
    r.HeadTier = headTier;
    r.HeadTierVisual = headVisual;
    r.BodyTier = r.BodyTierVisual = r.StaffTier = r.StaffTierVisual = 2;
    r.OffHandTier = r.OffHandTierVisual = 1;
    r.HeadSkins = std::vector<int32_t>{-1};
    return r;  // the other skin lists stored as null
}

// Hood modifiers by owned tier from the steps 0.1 and 0.2; tiers past the steps keep the last.
struct ModifierCase {
    const char* name;
    int tier;
    // Tier n multiplies 1 + step over the first n - 1 steps. Tier 1 uses none and gives 1, tier 2
    // gives 1.1, and tier 3 gives 1.1 * 1.2 = 1.32. Tier 9 finds no more steps and stays at 1.32.
    double modifier;
};
void PrintTo(const ModifierCase& c, std::ostream* os) { *os << c.name; }
class CharacterModifierTest : public CharacterTest,
                              public ::testing::WithParamInterface<ModifierCase> {};

TEST_P(CharacterModifierTest, HoodModifierFollowsTheOwnedTier) {
    TestCharacter& c = Start();
    // Writes the slot directly, past SetHeadTier, so nothing is reported or delayed.
    c.slot(ET::Head).tier = GetParam().tier;
    EXPECT_NEAR(CharacterController::HeadModifier(), GetParam().modifier, 1e-12);
    EXPECT_EQ(CharacterController::StaffModifier(), 1) << "a slot without steps";
    // The other slots add a factor of 1: the robe has steps but is still at tier 1. The whole
    // modifier therefore equals the hood's.
    EXPECT_NEAR(CharacterController::EquipmentModifier(), GetParam().modifier, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Tiers, CharacterModifierTest,
                         ::testing::Values(ModifierCase{"Tier0", 0, 1}, ModifierCase{"Tier1", 1, 1},
                                           ModifierCase{"Tier2", 2, 1.1},
                                           ModifierCase{"Tier3", 3, 1.32},
                                           ModifierCase{"Tier9", 9, 1.32}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(CharacterTest, DifferenceIsTheGainOverTheOwnedTierAndNeverNegative) {
    TestCharacter& c = Start();
    // The gain is the ratio of the two modifiers minus 1, not their difference. From tier 2 to 3
    // it is 1.32 / 1.1 - 1 = 0.2, where subtracting would give 0.22. Owning tier 4 uses up the
    // same steps as tier 3, so the gain is 0.
    const std::vector<std::pair<int, double>> byOwned = {{1, 0.32}, {2, 0.2}, {3, 0}, {4, 0}};
    for (auto [owned, gain] : byOwned) {
        c.slot(ET::Head).tier = owned;
        EXPECT_NEAR(CharacterController::CalculateDifference(ET::Head, 3), gain, 1e-12) << owned;
    }
    c.slot(ET::Head).tier = 1;
    EXPECT_EQ(CharacterController::CalculateDifference(ET::Head, 1), 0);
    EXPECT_EQ(CharacterController::CalculateDifference(ET::Staff, 5), 0) << "no steps";
    // Set stands for several slots and has no steps of its own, so asking for its gain is an error
    // and not a 0.
    EXPECT_THROW(CharacterController::CalculateDifference(ET::Set, 2), std::invalid_argument);
}

TEST_F(CharacterTest, APowerLabelShowsTheTiersWholeGainAndNothingAtOrBelowTheOwnedTiers) {
    TestCharacter& c = Start();
    engine::SceneObject& o = engine::Scenes::Active()->CreateObject("PowerLabel");
    auto& label = o.AddComponent<engine::ui::Label>();
    engine::SceneObject& icon = o.CreateChild("Icon");
    auto& power = o.AddComponent<EquipmentPowerLabel>();
    power.DescriptionText = "+{0}% power";
    power.DescriptionLabel = &label;
    power.iconText = &icon.AddComponent<engine::ui::Image>();
    power.Tier = 3;
    for (ET slot : {ET::Head, ET::Body, ET::Staff, ET::OffHand}) c.slot(slot).tier = 1;
    RunFrames(1);
    // Head and body are enough for the sum, as the staff and the off hand have no steps. The hood
    // gives 0.32 and the robe 1.5 * 1.5 - 1 = 1.25, together about 1.57.
    const double gain = CharacterController::CalculateDifference(ET::Head, 3) +
                        CharacterController::CalculateDifference(ET::Body, 3);
    ASSERT_GT(gain, 0);
    // The percentage is cut off, not rounded, and a sum near 157 may fall just below it. Computing
    // the text with the same cast keeps the test free of that last digit.
    EXPECT_EQ(label.text, "+" + std::to_string(static_cast<int>(gain * 100)) + "% power");
    EXPECT_TRUE(power.iconText->enabled());
    // Staff and off hand stay at tier 1, below the label's tier. Having no steps they gain
    // nothing, so the label is empty all the same.
    for (ET slot : {ET::Head, ET::Body}) c.slot(slot).tier = 3;
    RunFrames(1);
    EXPECT_EQ(label.text, "");
    EXPECT_FALSE(power.iconText->enabled());
}

TEST_F(CharacterTest, ANonForcedTierAtOrBelowTheOwnedOneChangesNothing) {
    TestCharacter& c = Start();
    c.slot(ET::Body).tier = 3;
    c.SetBodyTier(3, false);
    c.SetBodyTier(2, false);
    // Longer than the delay after which a tier is shown, which the next test puts between 120 and
    // 140 frames, so a change still on its way would have arrived.
    RunFrames(200);
    EXPECT_TRUE(analytics->calls.empty());
    EXPECT_FALSE(Saved());
    EXPECT_EQ(Sprite(c, "Robe"), "") << "a new player's figure keeps the look it was made with";
}

TEST_F(CharacterTest, AForcedTierLowersReportsSavesAndShowsLater) {
    TestCharacter& c = Start();
    // Owned and shown tiers differ from each other and from the target 1, so each check below can
    // tell which of them has moved.
    c.slot(ET::Body).tier = 5;
    c.slot(ET::Body).tierVisual = 3;
    c.SetBodyTier(1, true);
    // The owned tier, the report and the save follow at once; only the shown tier waits.
    EXPECT_EQ(CharacterController::BodyTier(), 1);
    EXPECT_EQ(analytics->Args("EquipmentBought"), (std::vector<std::string>{"Robe,1"}));
    EXPECT_TRUE(Saved());
    RunFrames(120);  // two seconds
    EXPECT_EQ(CharacterController::BodyTierVisual(), 3);
    EXPECT_EQ(Sprite(c, "Robe"), "");
    // At 120 frames the old tier was still shown, and at 140 the new one must be. The delay may
    // end anywhere between, so the test does not hang on a single frame.
    RunFrames(20);
    EXPECT_EQ(CharacterController::BodyTierVisual(), 1);
    EXPECT_EQ(Sprite(c, "Robe"), "Robe-T1");
    EXPECT_EQ(Sprite(c, "BackPalm"), "") << "an empty label has no sprite: the part stays";
    EXPECT_EQ(Sprite(c, "Face"), "") << "the hood is not the robe's";
}

TEST_F(CharacterTest, AddSkinRecordsEachIdOnceUnlocksItsSkinAndAlwaysSaves) {
    Start();
    // Set records the id in all four slots, and the id also unlocks the matching wardrobe skin: -2
    // is Christmas and -1, further down, Halloween.
    CharacterController::AddSkin(ET::Set, -2);
    for (ET t : {ET::Head, ET::Body, ET::Staff, ET::OffHand})
        EXPECT_EQ(CharacterController::Skins(t), std::vector<int32_t>{-2});
    EXPECT_FALSE(WardrobeManager::IsSkinLocked(Skin(Who::Necromancer, "Christmas")));
    EXPECT_TRUE(Saved());
    // Without this the save of the first call would still be queued and would hide whether the
    // second call saves.
    DataManager::DiscardQueue();
    CharacterController::AddSkin(ET::Set, -2);
    EXPECT_EQ(CharacterController::Skins(ET::Staff), std::vector<int32_t>{-2});
    EXPECT_TRUE(Saved()) << "a second identical call saves again";

    DataManager::DiscardQueue();
    // None is no slot, so the lists keep their -2 and nothing is added. The wardrobe skin is
    // unlocked and the record saved nonetheless.
    CharacterController::AddSkin(ET::None, -1);
    EXPECT_EQ(CharacterController::Skins(ET::Head), std::vector<int32_t>{-2});
    EXPECT_FALSE(WardrobeManager::IsSkinLocked(Skin(Who::Necromancer, "Halloween")));
    EXPECT_TRUE(Saved());
}

// Shown tiers on load: 0 takes the owned tier, one above the last tier shows tier 1.
struct LoadCase {
    const char* name;
    int headVisual;
    // The owned head tier is 2 in all cases. A stored 0 becomes 2, and 3 stays 3 although it is
    // not owned. The last valid number is 3 tiers plus 2 skins, 5, so 11 falls back to 1.
    int shown;
};
void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }
class CharacterLoadTest : public CharacterTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(CharacterLoadTest, StoredShownTiersAreDrawnOnLoad) {
    // Written before Start, which loads the store.
    WriteRecord(CharacterController::StaticKey, Record(2, GetParam().headVisual));
    TestCharacter& c = Start();
    RunFrames(1);
    EXPECT_EQ(CharacterController::HeadTier(), 2);
    EXPECT_EQ(CharacterController::HeadTierVisual(), GetParam().shown);
    EXPECT_EQ(Sprite(c, "Face"), "Face-T" + std::to_string(GetParam().shown));
    EXPECT_EQ(Sprite(c, "Robe"), "Robe-T2");
    EXPECT_EQ(CharacterController::Skins(ET::Head), std::vector<int32_t>{-1});
    EXPECT_TRUE(CharacterController::Skins(ET::Body).empty()) << "a null list stays empty";
    EXPECT_FALSE(WardrobeManager::IsSkinLocked(Skin(Who::Necromancer, "Halloween")))
        << "a legacy id unlocks its wardrobe skin";
}

INSTANTIATE_TEST_SUITE_P(Shown, CharacterLoadTest,
                         ::testing::Values(LoadCase{"Zero", 0, 2}, LoadCase{"AboveMax", 11, 1},
                                           LoadCase{"Stored", 3, 3}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(CharacterTest, TheOffHandStoresItsTierWithoutASprite) {
    TestCharacter& c = Start();
    // With 0 as the second argument the tier is there after a single frame, without the two-second
    // wait of the bought tiers.
    c.UpdateOffHandSprite(3, 0);
    RunFrames(1);
    EXPECT_EQ(CharacterController::OffHandTierVisual(), 3);
    EXPECT_TRUE(Saved());
    for (size_t i = 0; i < c.parts.size(); ++i) EXPECT_EQ(c.parts[i]->sprite(), "") << i;
}

TEST_F(CharacterTest, TheFigureWearsTheNecromancersSkinOnlyWhenHisChanges) {
    WardrobeManager::UnlockSkin(Skin(Who::Necromancer, "Founder"), true);
    // A skin of another character, unlocked so that selecting it really succeeds; otherwise the
    // unchanged figure below would prove nothing.
    WardrobeManager::UnlockSkin(Skin(Who::Didozo, "Halloween"), true);
    TestCharacter& c = Start();
    c.SetStaffTierVisual(2);
    RunFrames(1);
    // Gives the staff a known sprite first, so that a wrong redraw by the other character's skin
    // would be visible.
    ASSERT_EQ(Sprite(c, "Staff"), "Staff-T2");
    WardrobeManager::SelectSkin(Skin(Who::Didozo, "Halloween"));
    RunFrames(1);
    EXPECT_EQ(Sprite(c, "Staff"), "Staff-T2");
    EXPECT_EQ(Sprite(c, "Face"), "");
    // This skin is listed in kSkins as "Necromancer Founder", with the label F for face, robe and
    // staff, hence the three sprites below.
    WardrobeManager::SelectSkin(Skin(Who::Necromancer, "Founder"));
    RunFrames(1);
    EXPECT_EQ(Sprite(c, "Staff"), "Staff-F");
    EXPECT_EQ(Sprite(c, "Face"), "Face-F");
    EXPECT_EQ(Sprite(c, "Robe"), "Robe-F");
    // The skin is drawn over the figure but does not replace the stored tier, which is still the 2
    // set above.
    EXPECT_EQ(CharacterController::StaffTierVisual(), 2);
}

// Broken "Equipment" or "Skins" values: logged, read as absent, and the controller is ready.
struct BrokenCase {
    const char* name;
    const char* equipment;
    const char* skins;
};
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }
class CharacterBrokenRemoteTest : public CharacterTest,
                                  public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(CharacterBrokenRemoteTest, IsReadyWithModifiersOfOne) {
    // The broken texts go in before activation. Start itself expects the controller to be ready,
    // so that half of the test's claim is checked there.
    TestCharacter& c = Start([](TestCharacter& setup) {
        setup.equipment = GetParam().equipment;
        setup.skins = GetParam().skins;
    });
    // With good values tier 3 would give the hood 1.32 and the robe 2.25. A modifier of 1 at this
    // tier therefore shows that the steps count as absent.
    c.slot(ET::Head).tier = c.slot(ET::Body).tier = 3;
    EXPECT_EQ(CharacterController::EquipmentModifier(), 1);
    EXPECT_EQ(CharacterController::CalculateDifference(ET::Head, 3), 0);
    // There is still one entry for each of the three tiers, with empty labels, so code that looks
    // up a tier finds it.
    EXPECT_EQ(c.equipmentDetails.size(), 3u);
    EXPECT_GE(CountLines("CharacterController: "), 1);
    c.UpdateHeadSprite(1, 0);  // empty labels: nothing to draw, nothing thrown
    RunFrames(1);
    EXPECT_EQ(CharacterController::HeadTierVisual(), 1);
}

// The cases fail at different depths: text cut short, valid JSON that is no object, an object
// whose members have the wrong type, and steps that are not numbers. The last one's skin is well
// formed except for its missing name.
INSTANTIATE_TEST_SUITE_P(
    Values, CharacterBrokenRemoteTest,
    ::testing::Values(
        BrokenCase{"Malformed", "{\"powerModifiers\": [", "{"},
        BrokenCase{"NotAnObject", "[1, 2]", "\"S1\""},
        BrokenCase{"ModifiersNotAnObject", R"({"powerModifiers": 3})", R"({"S1": 4})"},
        BrokenCase{"StepsNotNumbers", R"({"powerModifiers": {"hood": ["x"], "robe": {"a": 1}}})",
                   R"({"S1": {"face": "F"}})"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(CharacterTest, RepeatedOrMissingSkinNamesKeepTheFirstAndSkipTheNameless) {
    TestCharacter& c = Start([](TestCharacter& setup) {
        // The default of two would stop before S3, and its missing name would not be noticed.
        setup.maxSkins = 3;
        setup.skins = R"({"S1": {"skin_name": "A", "face": "one"}, "S2": {"skin_name": "A",
            "face": "two"}, "S3": {"face": "three"}})";
    });
    // S1 and S2 share the name A and S3 has none, which leaves one entry. It has to be the one
    // from S1, as its face shows.
    ASSERT_EQ(c.skinDetails.size(), 1u);
    EXPECT_EQ(c.skinDetails.at("A").Face, "one");
    EXPECT_EQ(CountLines("repeats \"A\""), 1);
    EXPECT_EQ(CountLines("S3 has no \"skin_name\""), 1);
}

TEST_F(CharacterTest, ARecordOfAnotherClassGivesANewReadyController) {
    // A record of a different class stored under the controller's own key. The controller must
    // start as for a new player, at tier 1, and not fail on it.
    WriteRecord(CharacterController::StaticKey, NoteSave{5, "not gear", {}});
    Start();
    EXPECT_EQ(CharacterController::HeadTier(), 1);
    EXPECT_EQ(CharacterController::EquipmentModifier(), 1);
}

TEST_F(CharacterTest, TheRecordRoundTripsThroughTheSaveStream) {
    TestCharacter& c = Start();
    // Not forced, but above the starting tier of 1, so it is accepted.
    c.SetHeadTier(3, false);
    CharacterController::AddSkin(ET::Staff, -1);
    const auto saved = c.CreateSaveData();
    EXPECT_EQ(saved->HeadTier, 3);
    const CharacterSaveFile back =
        platform::nrbf::Read<CharacterSaveFile>(platform::nrbf::Write(*saved));
    EXPECT_EQ(back, *saved);
    // Three of its skin lists are null. They have to come back as null and not as empty lists for
    // the two records to be equal.
    const CharacterSaveFile nulls = Record(4, 4);
    EXPECT_EQ(platform::nrbf::Read<CharacterSaveFile>(platform::nrbf::Write(nulls)), nulls);
}

// The older tier toggle on its own object with an icon; `raised` counts the toggle's changes.
class GearToggleTest : public CharacterTest {
  protected:
    // Unlike the controller's object, this one is active from the start. The fields are set before
    // the next frame runs, and that frame is what the tests use to let the button read them.
    ArmoryEquipmentButton_Deprecated& MakeToggle(ET type, int tier) {
        engine::SceneObject& o = engine::Scenes::Active()->CreateObject("TierToggle");
        toggle = &o.AddComponent<engine::ui::Toggle>();
        toggle->onValueChanged.AddLambda([this](bool) { ++raised; });
        auto& button = o.AddComponent<ArmoryEquipmentButton_Deprecated>();
        button.Icon = &o.CreateChild("Icon").AddComponent<engine::ui::Image>();
        button.Type = type;
        button.Tier = tier;
        return button;
    }
    // Points to the toggle made last. After a second MakeToggle the earlier toggle lives on in the
    // scene but is no longer reached through this.
    engine::ui::Toggle* toggle = nullptr;
    int raised = 0;
};

// The gear runs three tiers, so skin ids -1 and -2 are shown as tiers 4 and 5.
struct GearToggleCase {
    const char* name;
    ET type;
    // From 1 up this is a tier; 0 and below is a skin id. An id is shown as 3 - id: -1 as 4, -2 as
    // 5, and 0 as 3, the same number as the third tier.
    int tier;  // the toggle's
    int owned, shown;
    std::vector<int32_t> skins;
    // The two are independent: on follows what is shown, usable what is owned. For a tier, owning
    // a higher one is enough; a skin id must be in the slot's own list.
    bool on, usable;  // usable: interactable with a white icon
};
void PrintTo(const GearToggleCase& c, std::ostream* os) { *os << c.name; }
class GearToggleStateTest : public GearToggleTest,
                            public ::testing::WithParamInterface<GearToggleCase> {};

TEST_P(GearToggleStateTest, FollowsTheShownAndOwnedTierOrSkinWithoutRaisingItsChange) {
    const GearToggleCase& p = GetParam();
    TestCharacter& c = Start();
    c.slot(p.type).tier = p.owned;
    c.slot(p.type).tierVisual = p.shown;
    c.slot(p.type).skins = p.skins;
    ArmoryEquipmentButton_Deprecated& button = MakeToggle(p.type, p.tier);
    // State, interactability and color all start as something other than the expected result, so
    // the test passes only if the button sets each of them.
    toggle->SetIsOnWithoutNotify(!p.on);
    toggle->interactable = !p.usable;
    button.Icon->color = engine::Color{1, 0, 0, 0.5f};
    RunFrames(1);
    EXPECT_EQ(toggle->isOn(), p.on);
    EXPECT_EQ(toggle->interactable, p.usable);
    EXPECT_EQ(button.Icon->color, p.usable ? engine::Color::White() : engine::Color::Black());
    // The button must move its toggle without a notification. A raised change would be taken for a
    // press and pick the tier.
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(c.slot(p.type).tierVisual, p.shown) << "showing the state picks nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Slots, GearToggleStateTest,
    ::testing::Values(
        GearToggleCase{"TierShownAndOwned", ET::Head, 2, 2, 2, {}, true, true},
        GearToggleCase{"TierOwnedAboveButNotShown", ET::Body, 2, 3, 1, {}, false, true},
        GearToggleCase{"TierShownButNotOwned", ET::Staff, 3, 2, 3, {}, true, false},
        GearToggleCase{"FirstTierOfTheOffHand", ET::OffHand, 1, 1, 1, {}, true, true},
        GearToggleCase{"SkinMinus1ShownPastTheTiers", ET::Head, -1, 1, 4, {-1}, true, true},
        GearToggleCase{"SkinMinus2ShownNotOwned", ET::Body, -2, 3, 5, {-1}, true, false},
        GearToggleCase{"SkinIsNotTheTierOfItsNumber", ET::Head, -1, 3, 1, {}, false, false},
        GearToggleCase{"ZeroIsASkinIdNotATier", ET::OffHand, 0, 3, 3, {}, true, false},
        GearToggleCase{"SkinZeroOwned", ET::OffHand, 0, 1, 1, {0}, false, true}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(GearToggleTest, ASkinOwnedOnAnotherSlotDoesNotCount) {
    TestCharacter& c = Start();
    // The same id, but on the head. The staff's toggle has to look in the staff's list, which is
    // empty.
    c.slot(ET::Head).skins = {-1};
    MakeToggle(ET::Staff, -1);
    RunFrames(1);
    EXPECT_FALSE(toggle->interactable);
}

// Before the gear is ready, or for a type that is no slot, the toggle is left as it is and
// turning it on picks nothing.
struct GearToggleIdleCase {
    const char* name;
    bool ready;
    ET type;
};
void PrintTo(const GearToggleIdleCase& c, std::ostream* os) { *os << c.name; }
class GearToggleIdleTest : public GearToggleTest,
                           public ::testing::WithParamInterface<GearToggleIdleCase> {};

TEST_P(GearToggleIdleTest, LeavesTheToggleAndTheGearAlone) {
    // In the other case there is no controller in the scene at all, and the button has to run its
    // frame without one.
    if (GetParam().ready) Start();
    ArmoryEquipmentButton_Deprecated& button = MakeToggle(GetParam().type, 1);
    toggle->interactable = false;
    const engine::Color red{1, 0, 0, 1};
    button.Icon->color = red;
    RunFrames(1);
    // A button that did act would turn this toggle on, since the tier is the default one; staying
    // off shows that it was left alone.
    EXPECT_FALSE(toggle->isOn()) << "tier 1 is shown and owned by default";
    EXPECT_FALSE(toggle->interactable);
    EXPECT_EQ(button.Icon->color, red);
    // The change does reach the button, which has no gear or no slot to apply it to and must
    // ignore it without throwing.
    EXPECT_NO_THROW(toggle->SetIsOn(true));
    RunFrames(1);
    // The getter answers 1 without a controller too, so one loop serves all cases.
    for (ET slot : {ET::Head, ET::Body, ET::Staff, ET::OffHand})
        EXPECT_EQ(CharacterController::TierVisual(slot), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, GearToggleIdleTest,
                         ::testing::Values(GearToggleIdleCase{"GearNotReady", false, ET::Head},
                                           GearToggleIdleCase{"SetIsNoSlot", true, ET::Set},
                                           GearToggleIdleCase{"NoneIsNoSlot", true, ET::None},
                                           GearToggleIdleCase{"RandomIsNoSlot", true, ET::Random}),
                         [](const auto& p) { return std::string(p.param.name); });

class GearTogglePickTest : public GearToggleTest, public ::testing::WithParamInterface<ET> {};

TEST_P(GearTogglePickTest, TurningItOnShowsItsTierAndTurningItOffDoesNothing) {
    const ET type = GetParam();
    TestCharacter& c = Start();
    c.slot(type).tier = 1;  // showing is not limited to the owned tier
    MakeToggle(type, 2);
    // Raises the change, as a press would, and that is what makes the button show its tier.
    toggle->SetIsOn(true);
    RunFrames(1);
    EXPECT_EQ(CharacterController::TierVisual(type), 2);
    toggle->SetIsOn(false);
    RunFrames(1);
    EXPECT_EQ(CharacterController::TierVisual(type), 2);
    EXPECT_TRUE(toggle->isOn()) << "the shown tier turns it back on";
    // A second toggle on the same slot, for a tier that is not shown.
    MakeToggle(type, 3);
    // Turned on silently, so that the next line is a real change from on to off while turning it
    // on has picked nothing.
    toggle->SetIsOnWithoutNotify(true);
    toggle->SetIsOn(false);
    RunFrames(1);
    EXPECT_EQ(CharacterController::TierVisual(type), 2) << "turning tier 3 off picks nothing";
    // The pick must stay within its slot: the other three still show the starting tier 1.
    for (ET other : {ET::Head, ET::Body, ET::Staff, ET::OffHand})
        if (other != type) {
            EXPECT_EQ(CharacterController::TierVisual(other), 1);
        }
}

INSTANTIATE_TEST_SUITE_P(Slots, GearTogglePickTest,
                         ::testing::Values(ET::Head, ET::Body, ET::Staff, ET::OffHand),
                         [](const auto& p) {
                             return std::string(boost::describe::enum_to_string(p.param, "?"));
                         });

}  // namespace
}  // namespace dusk::test
