// The conversion of older progress: what old levels, generator tiers and gear tiers stage, the
// dialog's showing and close, and the mends (the inventory on disk before the wipes, a second
// scene load, a minion type without a fragment, stored tiers outside the pictures).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "tests/inventory/ConversionFixture.h"

namespace dusk::test {
namespace {

// A level rule is met when the level reaches its requirement, yet level 1 meets neither rule 0 nor
// rule 1, so the first level that earns anything is 2. Level 0 is the odd case: it is staged for a
// requirement of 0 and for nothing higher.
TEST_F(ConversionTest, TheNecromancerLevelCountsFromTwoAndLevelZeroOnlyForRulesOfZero) {
    struct Case {
        int level, requirement;
        bool staged;
    };
    // Begin with empty rules puts the managers and staging bags in place without staging anything,
    // so each case below can set its own level and run the conversion again.
    Begin(OldSave{}, {}, {}, {});
    // The order matters to what is proved. {0, 0} stages a fragment and {0, 2} follows with an
    // expected count of 0, so a conversion must also drop what the one before it staged.
    for (const Case c : {Case{1, 0, false}, Case{1, 1, false}, Case{0, 0, true}, Case{0, 2, false},
                         Case{5, 5, true}, Case{4, 5, false}}) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " rule " << c.requirement);
        LevelManager::Instance()->necromancerLevel = c.level;
        // Level rules reach the necromancer through their item whatever its type.
        StartConversion({Rule(c.requirement, {{ItemDef::Type::Specific, Frag(2), 3, 1}})}, {}, {});
        EXPECT_EQ(fragments->Count(), c.staged ? 1 : 0);
    }
}

// Tier rules add up: a generator collects the items of each rule its tier reaches, where gear
// tiers keep only the last match. The battle necromancer has tier 9 here, so its exclusion cannot
// be mistaken for a tier that was too low.
TEST_F(ConversionTest, GeneratorsEarnTierItemsButNotTheBattleNecromancer) {
    OldSave old;
    old.levels = {{GeneratorType::Zombie, 1}};
    old.generators = {{GeneratorType::Zombie, 4},
                      {GeneratorType::Ghost, 2},
                      {GeneratorType::BattleNecromancer, 9}};
    Begin(old, {},
          {Rule(2, {{ItemDef::Type::Unspecific, MiscItem(2), 50, 1}}),
           Rule(4, {{ItemDef::Type::Unspecific, MiscItem(2), 100, 1}})},
          {});
    // Zombie: 50 + 100, Ghost: 50; the battle necromancer none.
    EXPECT_EQ(Amounts(*misc), (std::map<std::string, int>{{"misc-dust", 200}}));
}

TEST_F(ConversionTest, SpecificGivesEachMinionItsFragmentBesideTheNamedItem) {
    OldSave old;
    // Level rules also reach the necromancer. Level 0 misses the rule of 5, which leaves the four
    // generators as the only source of the expected amounts.
    old.necromancer = 0;
    // All four levels reach the rule of 5, with Ghost exactly on it. Zombie and Ghost get 5 of
    // their own fragment from the Specific item, and each of the four gets the 1 named fragment of
    // the Unspecific item, which makes 4 frag-undead. A missing own fragment therefore skips one
    // item and not the whole rule.
    old.levels = {{GeneratorType::Zombie, 6},
                  {GeneratorType::Ghost, 5},
                  {GeneratorType::BattleNecromancer, 7},
                  {GeneratorType::Skeleton, 9}};
    old.generators = {{GeneratorType::Zombie, 1},
                      {GeneratorType::Ghost, 1},
                      {GeneratorType::BattleNecromancer, 1},
                      {GeneratorType::Skeleton, 1}};
    Begin(old,
          {Rule(5, {{ItemDef::Type::Specific, Frag(2), 5, 1},
                    {ItemDef::Type::Unspecific, Frag(2), 1, 1}})},
          {}, {});
    // The battle necromancer and the skeleton have no fragment in this inventory: skipped with
    // a warning, and the rest still staged.
    EXPECT_EQ(Amounts(*fragments), (std::map<std::string, int>{
                                       {"frag-zombie", 5}, {"frag-ghost", 5}, {"frag-undead", 4}}));
    // One warning is due for each minion type without a fragment, here two. Counting them shows
    // that the skipped items are reported and not dropped in silence.
    int warnings = 0;
    for (const std::string& line : LogTexts())
        if (line.find("no fragment for minion type") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 2);
}

// For gear a later matching rule replaces an earlier one. Head tier 6 meets rules 2 and 5 and
// stages a single piece of rank 3, tier 3 meets only rule 2 and gets rank 1, and tier 1 meets
// none.
TEST_F(ConversionTest, GearTiersStageTheLastMatchingRankPerSlot) {
    struct Case {
        int head;
        int pieces;
        int rank;
    };
    // The rules leave the item empty because the slot decides it: the head slot yields eq-hood.
    // The last two numbers are the amount and the rank, so the rules differ only in rank 1 against
    // rank 3.
    const std::vector<Definition> rules = {Rule(2, {{ItemDef::Type::Unspecific, {}, 1, 1}}),
                                           Rule(5, {{ItemDef::Type::Unspecific, {}, 1, 3}})};
    Begin(OldSave{}, {}, {}, {});
    for (const Case c : {Case{6, 1, 3}, Case{3, 1, 1}, Case{1, 0, 0}}) {
        SCOPED_TRACE(::testing::Message() << "head tier " << c.head);
        CharacterController::Instance()->SetHeadTier(c.head, true);
        StartConversion({}, {}, rules);
        // This has to be an ASSERT, since the code below takes front() of the slot list, which is
        // undefined on an empty list.
        ASSERT_EQ(equipment->Count(), c.pieces);
        if (c.pieces) {
            const auto slot = equipment->SlotList().front();
            EXPECT_EQ(slot->Item->ID, "eq-hood");
            EXPECT_EQ(slot->Item->Rank, c.rank);
            EXPECT_EQ(slot->Amount, 1);
        }
    }
}

// Begin has already converted once when StartConversion runs over the same progress again. Zombie
// tier 3 meets the rule of 2, so staging that added to the earlier set would show 100 dust instead
// of 50.
TEST_F(ConversionTest, ASecondSceneLoadStagesOneSet) {
    OldSave old;
    old.generators = {{GeneratorType::Zombie, 3}};
    const std::vector<Definition> tiers = {
        Rule(2, {{ItemDef::Type::Unspecific, MiscItem(2), 50, 1}})};
    Begin(old, {}, tiers, {});
    StartConversion({}, tiers, {});
    EXPECT_EQ(Amounts(*misc), (std::map<std::string, int>{{"misc-dust", 50}}));
}

// With nothing staged the dialog must neither open nor build its rows. The few frames give it the
// chance to do so wrongly before the checks.
TEST_F(ConversionTest, EmptyStagingKeepsTheDialogHiddenAndUnbuilt) {
    Begin(OldSave{}, {Rule(2, {{ItemDef::Type::Specific, Frag(2), 5, 1}})}, {}, {});
    ConversionPopupView& view = Dialog();
    RunFrames(3);
    EXPECT_FALSE(view.Popup->activeSelf());
    EXPECT_EQ(view.MinionsContent->childCount(), 0u);
}

TEST_F(ConversionTest, TheCloseMovesTheItemsSavesThemFirstAndWipesTheOldProgress) {
    OldSave old;
    // Each part of the old progress earns something different: necromancer level 3 gives 5
    // frag-undead, the rule's own item, Zombie level 4 gives 5 frag-zombie, Zombie tier 2 gives 50
    // dust, and head tier 3 gives one rank 3 hood. The checks after the close can so tell the
    // sources apart.
    old.necromancer = 3;
    old.levels = {{GeneratorType::Zombie, 4}};
    old.generators = {{GeneratorType::Zombie, 2}, {GeneratorType::BattleNecromancer, 1}};
    old.head = 3;
    const std::vector<Definition> levels = {Rule(2, {{ItemDef::Type::Specific, Frag(2), 5, 1}})};
    const std::vector<Definition> tiers = {
        Rule(2, {{ItemDef::Type::Unspecific, MiscItem(2), 50, 1}})};
    const std::vector<Definition> gear = {Rule(2, {{ItemDef::Type::Unspecific, {}, 1, 3}})};
    Begin(old, levels, tiers, gear);
    ConversionPopupView& view = Dialog();
    RunFrames(2);
    ASSERT_TRUE(view.Popup->activeSelf());
    // One row per generator but the battle necromancer.
    ASSERT_EQ(view.MinionsContent->childCount(), 1u);
    // The row shows the stored tier and level of its generator, Zombie 2 and 4, and not the items
    // they were converted into.
    auto* row = view.MinionsContent->children().front()->GetComponent<ProgressConversionMinion>();
    EXPECT_EQ(row->TierText->text, "2");
    EXPECT_EQ(row->LevelText->text, "Lvl 4");
    EXPECT_EQ(view.Head->sprite(), "hood-3");

    // Whatever the idle manager had queued, the inventory reaches the disk before the wipes.
    IdleManager::Instance()->Save();
    // The pointer is kept before the close empties the staging bag, so that the search below can
    // compare identity and not merely the ID.
    const auto staged = fragments->SlotList().front()->Item;
    view.PressedClose();
    // The disk is read before any frame or pump runs, so the inventory must be written inside
    // PressedClose itself and not merely queued.
    EXPECT_EQ(DustOnDisk(), 50);
    EXPECT_EQ(Amounts(*inventory->fragmentsBag).at("frag-undead"), 5);
    EXPECT_EQ(Amounts(*inventory->fragmentsBag).at("frag-zombie"), 5);
    EXPECT_EQ(Amounts(*inventory->equipmentBag).at("eq-hood"), 1);
    // The same item objects, not copies.
    EXPECT_TRUE(std::ranges::any_of(inventory->fragmentsBag->Items(),
                                    [&](const auto& i) { return i == staged; }));
    EXPECT_EQ(fragments->Count() + misc->Count() + equipment->Count(), 0);
    // The wipe leaves values that meet none of these rules: necromancer level 0, no generators and
    // head tier 1 against rules of 2. The conversion at the end of this test relies on that to
    // stage nothing.
    EXPECT_EQ(LevelManager::Necromancer(), 0);
    EXPECT_TRUE(IdleManager::GeneratorsList().empty());
    EXPECT_EQ(CharacterController::HeadTier(), 1);
    // The dialog hides and clears its rows in a later update, so these two checks need frames
    // while those on the bags above do not.
    RunFrames(2);
    EXPECT_FALSE(view.Popup->activeSelf());
    EXPECT_EQ(view.MinionsContent->childCount(), 0u);
    // A new start stages nothing.
    StartConversion(levels, tiers, gear);
    EXPECT_EQ(fragments->Count() + misc->Count() + equipment->Count(), 0);
}

// A kill right after the close, or after the save pump has run: after a restart the items are in
// the inventory and nothing is staged again.
TEST_F(ConversionTest, AKillDuringTheCloseLosesNothing) {
    for (const bool pumped : {false, true}) {
        SCOPED_TRACE(pumped ? "after the pump" : "right after the close");
        OldSave old;
        old.generators = {{GeneratorType::Zombie, 2}};
        const std::vector<Definition> tiers = {
            Rule(2, {{ItemDef::Type::Unspecific, MiscItem(2), 50, 1}})};
        Write(old);
        // The first pass leaves 50 dust in the saved inventory. Emptying the record and writing
        // the old progress again lets the second pass start from the same state, otherwise its
        // dust could come from the pass before.
        WriteFile(InventoryManager::StaticKey, {});
        Begin(old, {}, tiers, {});
        ASSERT_EQ(misc->Count(), 1);
        Dialog().PressedClose();
        if (pumped) Pump();
        Restart();
        // The staging and inventory bags belong to the fixture and outlive the scene, so they are
        // emptied by hand. Whatever is found after the restart must then come from the files.
        for (BagObject* b : {fragments, misc, equipment}) b->Clear();  // memory is gone
        for (auto& bag : assets.bags) bag->Clear();
        LoadEmptyScene();
        UseTestRoster();
        inventory = nullptr;
        engine::Scene& scene = *engine::Scenes::Active();
        // The inventory and the other managers are made again in the new scene before the
        // conversion runs, because it reads the old progress from them and the rules alone would
        // stage nothing.
        inventory = &Start();
        scene.CreateObject("LevelManager").AddComponent<LevelManager>();
        scene.CreateObject("IdleManager").AddComponent<IdleManager>();
        scene.CreateObject("CharacterController").AddComponent<CharacterController>().maxTiers = 10;
        StartConversion({}, tiers, {});
        const auto held = Amounts(*inventory->miscBag);
        // Amounts has no entry for an item that is not held, and at() throws on a missing key,
        // hence the test with contains and 0 as the fallback.
        const int owned = held.contains("misc-dust") ? held.at("misc-dust") : 0;
        const int staged =
            Amounts(*misc).contains("misc-dust") ? Amounts(*misc).at("misc-dust") : 0;
        EXPECT_EQ(owned, 50);
        EXPECT_EQ(staged, 0) << "the wipes are written with the close";
        Restart();
        for (BagObject* b : {fragments, misc, equipment}) b->Clear();
        for (auto& bag : assets.bags) bag->Clear();
        LoadEmptyScene();
        UseTestRoster();
        inventory = nullptr;
    }
}

// A kill after each write of the close: the close's writes are replayed one by one over the
// files as they were before it, and each state restarts. The inventory is written first, so
// the dust is always owned or staged again, never lost.
TEST_F(ConversionTest, AKillAfterEachWriteOfTheCloseLosesNothing) {
    const std::vector<std::string> keys = {InventoryManager::StaticKey, LevelManager::StaticKey,
                                           IdleManager::StaticKey, CharacterController::StaticKey};
    // Takes the bytes of those records that exist at this moment. A record without a file gets no
    // entry, and the replay below uses that to delete the file instead of writing an empty one.
    const auto snapshot = [&] {
        std::map<std::string, std::vector<uint8_t>> files;
        for (const std::string& k : keys)
            if (std::filesystem::exists(SavePath(k))) files[k] = ReadFile(k);
        return files;
    };
    OldSave old;
    old.generators = {{GeneratorType::Zombie, 2}};
    const std::vector<Definition> tiers = {
        Rule(2, {{ItemDef::Type::Unspecific, MiscItem(2), 50, 1}})};
    Begin(old, {}, tiers, {});
    // Saves still waiting from Begin are written first. They then belong to the state before the
    // close and are not counted among the writes of the close.
    Pump();
    const auto before = snapshot();
    const size_t linesBefore = LogTexts().size();
    Dialog().PressedClose();
    const auto after = snapshot();
    std::vector<std::string> written;
    const auto lines = LogTexts();
    // The order of the writes is read from the log lines added since the close began, because the
    // files alone show what was written but not in which order.
    for (size_t i = linesBefore; i < lines.size(); ++i)
        for (const std::string& k : keys)
            if (lines[i].find("Saved " + k) != std::string::npos) written.push_back(k);
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(written.front(), InventoryManager::StaticKey) << "the items go to disk first";
    EXPECT_EQ(written.size(), keys.size()) << "the wipes are written with the close";

    // The range includes both ends: k = 0 is a kill before the first write and k = written.size()
    // one after the last, so four writes give five states to restart from.
    for (size_t k = 0; k <= written.size(); ++k) {
        SCOPED_TRACE(::testing::Message() << "killed after " << k << " writes");
        Restart();
        for (BagObject* b : {fragments, misc, equipment}) b->Clear();
        for (auto& bag : assets.bags) bag->Clear();
        for (const std::string& key : keys) {
            // A record counts as written if it is among the first k. For k = 1 the inventory comes
            // from after the close and the other three records from before it.
            const bool done =
                std::find(written.begin(), written.begin() + k, key) != written.begin() + k;
            const auto& files = done ? after : before;
            if (files.contains(key))
                WriteFile(key, files.at(key));
            else
                std::filesystem::remove(SavePath(key));
        }
        LoadEmptyScene();
        UseTestRoster();
        Managers({}, tiers, {});
        const auto held = Amounts(*inventory->miscBag);
        const auto staged = Amounts(*misc);
        const int dust = (held.contains("misc-dust") ? held.at("misc-dust") : 0) +
                         (staged.contains("misc-dust") ? staged.at("misc-dust") : 0);
        // At least 50 and not exactly 50: with the inventory written but the generators not yet
        // wiped, 50 dust are owned and the old tier stages another 50. That double is accepted, a
        // loss is not.
        EXPECT_GE(dust, 50);
    }
}

// The inventory cannot be written during the close: nothing is moved, the dialog stays, and the
// next start converts once, not on top of items already granted.
TEST_F(ConversionTest, AFailedInventoryWriteGrantsNothingTwice) {
    OldSave old;
    old.generators = {{GeneratorType::Zombie, 2}};
    const std::vector<Definition> tiers = {
        Rule(2, {{ItemDef::Type::Unspecific, MiscItem(2), 50, 1}})};
    Write(old);
    WriteFile(InventoryManager::StaticKey, {});
    Begin(old, {}, tiers, {});
    ASSERT_EQ(Amounts(*misc).at("misc-dust"), 50);
    // A directory in place of the file makes the write fail, since a file of that name can no
    // longer be opened for writing.
    std::filesystem::remove(SavePath(InventoryManager::StaticKey));
    std::filesystem::create_directory(SavePath(InventoryManager::StaticKey));
    ConversionPopupView& view = Dialog();
    view.PressedClose();
    EXPECT_EQ(Amounts(*misc).at("misc-dust"), 50) << "still staged";
    EXPECT_FALSE(Amounts(*inventory->miscBag).contains("misc-dust"));
    RunFrames(2);
    EXPECT_TRUE(view.Popup->activeSelf()) << "the dialog stays to be closed again";
    // The disk comes back; the game quits with its queue kept and starts again.
    std::filesystem::remove(SavePath(InventoryManager::StaticKey));
    // The queue is written out once the path is free again, as on an orderly quit, so saves held
    // back by the failure reach the disk before memory is emptied.
    DataManager::SaveQueue();
    Restart();
    for (BagObject* b : {fragments, misc, equipment}) b->Clear();
    for (auto& bag : assets.bags) bag->Clear();
    LoadEmptyScene();
    UseTestRoster();
    Managers({}, tiers, {});
    const auto held = Amounts(*inventory->miscBag);
    const auto staged = Amounts(*misc);
    const int owned = held.contains("misc-dust") ? held.at("misc-dust") : 0;
    const int again = staged.contains("misc-dust") ? staged.at("misc-dust") : 0;
    // The sum must be exactly 50, whichever side holds the dust. 100 would mean it was granted and
    // staged again, 0 that it was lost.
    EXPECT_EQ(owned + again, 50) << owned << " owned, " << again << " staged";
}

TEST_F(ConversionTest, StoredTiersOutsideThePicturesShowNone) {
    Begin(OldSave{}, {}, {}, {});
    ConversionPopupView& view = Dialog();
    // One tier below the pictures and one above them. The image must lose its sprite and also be
    // disabled, and the view picks up the changed tier within the two frames.
    for (int tier : {0, 11}) {
        SCOPED_TRACE(tier);
        CharacterController::Instance()->SetHeadTier(tier, true);
        RunFrames(2);
        EXPECT_EQ(view.Head->sprite(), "");
        EXPECT_FALSE(view.Head->enabled());
    }
}

TEST_F(ConversionTest, ARowWithoutAPortraitShowsNoneAndSaysSoOnce) {
    engine::SceneObject& row = engine::Prefabs::Instantiate(kRow, nullptr);
    auto* minion = row.GetComponent<ProgressConversionMinion>();
    // An old sprite is set first, so the check proves that a missing portrait clears the image and
    // does not leave the last one standing.
    minion->Portrait->SetSprite("old");
    minion->Type = GeneratorType::Ghost;
    minion->Tier = 3;
    minion->Level = 7;
    minion->UpdateVisuals();
    minion->UpdateVisuals();
    EXPECT_EQ(minion->Portrait->sprite(), "");
    EXPECT_EQ(minion->TierText->text, "3");
    EXPECT_EQ(minion->LevelText->text, "Lvl 7");
    int warnings = 0;
    for (const std::string& line : LogTexts())
        if (line.find("no portrait for minion type") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1);
    // The same row takes a type that has a portrait, which shows that the earlier miss does not
    // keep the image empty for good.
    minion->Type = GeneratorType::Zombie;
    minion->UpdateVisuals();
    EXPECT_EQ(minion->Portrait->sprite(), "portrait-zombie");
}

}  // namespace
}  // namespace dusk::test
