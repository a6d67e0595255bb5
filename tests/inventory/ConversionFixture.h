/*
 * Puts old progress in the store before any manager starts, then drives frames until the
 * conversion has let all four managers become ready. `Begin` joins the two halves: `Write` turns
 * an `OldSave` into three records under the managers' keys, and `Managers` starts the managers
 * over them and passes the rules to `StartConversion`. A test that wants to start from what the
 * store already holds calls `Managers` by itself. The three staging bags are made once in `SetUp`
 * and shared by the conversion and the dialog, so the dialog shows what the conversion staged.
 */
#pragma once
// Older progress for the conversion tests: the three old saves written from a small
// description, the four managers started over them, a conversion over staging bags of the test
// inventory, and its dialog.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/save/DataManager.h"
#include "economy/Generators.h"
#include "economy/IdleManager.h"
#include "economy/IdleSaveFile.h"
#include "economy/LevelManager.h"
#include "engine/Prefabs.h"
#include "engine/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "inventory/CharacterController.h"
#include "inventory/CharacterSaveFile.h"
#include "inventory/ConversionManager.h"
#include "inventory/ConversionPopupView.h"
#include "inventory/InventorySaveFile.h"
#include "inventory/ProgressConversionMinion.h"
#include "tests/inventory/InventoryFixture.h"

namespace dusk::test {

using Definition = ConversionManager::ConversionDefinition;
using ItemDef = Definition::ItemDefinition;

// `SetUp` registers the row under this name and `Dialog` asks for it by the same one.
inline constexpr const char* kRow = "TestConversionRow";

// An older player's progress as the three saves hold it.
struct OldSave {
    // The defaults describe a fresh player, so a test names only what it wants to differ.
    int necromancer = 1;
    // Types left out get no entry in the saved table, which is not the same as an entry of 1.
    std::map<GeneratorType, int> levels;
    // Generators in list order, with tiers.
    std::vector<std::pair<GeneratorType, int>> generators;
    int head = 1, body = 1, staff = 1, offHand = 1;
};

template <class G>
inline GeneratorRef Made(int tier) {
    auto g = std::make_shared<G>(nullptr);
    g->SetTier(tier);
    return GeneratorRef(g);
}

// Types not listed fall to the default and become battle necromancers, so a new type needs a case
// of its own here.
inline GeneratorRef MakeGenerator(GeneratorType type, int tier) {
    switch (type) {
        case GeneratorType::Zombie:
            return Made<ZombieGenerator>(tier);
        case GeneratorType::Skeleton:
            return Made<SkeletonGenerator>(tier);
        case GeneratorType::Ghost:
            return Made<GhostGenerator>(tier);
        default:
            return Made<BattleNecromancerGenerator>(tier);
    }
}

class ConversionTest : public InventoryTest {
  protected:
    void SetUp() override {
        InventoryTest::SetUp();
        // As the game does before its saves load.
        RegisterGenerators();
        // Builds the dialog's row in code. Only zombies are given a portrait; other types have no
        // entry in `Sprites`.
        engine::Prefabs::Register(kRow, [](engine::SceneObject& root) {
            auto& row = root.AddComponent<ProgressConversionMinion>();
            row.Sprites = {{GeneratorType::Zombie, "portrait-zombie"}};
            row.Portrait = &root.CreateChild("Portrait").AddComponent<engine::ui::Image>();
            row.TierText = &root.CreateChild("Tier").AddComponent<engine::ui::Label>();
            row.LevelText = &root.CreateChild("Level").AddComponent<engine::ui::Label>();
        });
        // Each staging bag is made over the item collection of its kind, so staged items are the
        // same ones `Frag` and `MiscItem` return.
        fragments = &assets.NewBag("StagedFragments", assets.fragments.get());
        misc = &assets.NewBag("StagedMisc", assets.misc.get());
        equipment = &assets.NewBag("StagedEquipment", assets.equipment.get());
        for (BagObject* b : {fragments, misc, equipment}) b->OnEnable();
    }

    void Write(const OldSave& old) {
        LevelSaveFile levels;
        levels.NecromancerLevel = old.necromancer;
        // The table has to be set before it is filled through `*`. It is written even when
        // `levels` is empty, as an empty table and not a missing one.
        levels.MinionLevel = LevelManager::Table{};
        for (auto [type, level] : old.levels) (*levels.MinionLevel)[type] = level;
        WriteRecord(LevelManager::StaticKey, levels);
        auto idle = std::make_shared<IdleSaveFile>();
        // Set for the same reason before the first `push_back`. Order and duplicates of
        // `old.generators` are kept.
        idle->Generators = std::vector<GeneratorRef>{};
        for (auto [type, tier] : old.generators)
            idle->Generators->push_back(MakeGenerator(type, tier));
        WriteRecord(IdleManager::StaticKey, idle);
        CharacterSaveFile character;
        // The worn tier and the shown tier are saved equal.
        character.HeadTier = character.HeadTierVisual = old.head;
        character.BodyTier = character.BodyTierVisual = old.body;
        character.StaffTier = character.StaffTierVisual = old.staff;
        character.OffHandTier = character.OffHandTierVisual = old.offHand;
        WriteRecord(CharacterController::StaticKey, character);
    }

    // The four managers over the store, then the conversion with `rules`, run to its end.
    void Begin(const OldSave& old, const std::vector<Definition>& levelRules,
               const std::vector<Definition>& tierRules,
               const std::vector<Definition>& equipmentRules) {
        Write(old);
        Managers(levelRules, tierRules, equipmentRules);
    }

    // The four managers over what the store holds, then the conversion.
    void Managers(const std::vector<Definition>& levelRules,
                  const std::vector<Definition>& tierRules,
                  const std::vector<Definition>& equipmentRules) {
        // The inventory comes first, and the store must be filled by now, since the managers load
        // from it as they start.
        inventory = &Start();
        engine::Scene& scene = *engine::Scenes::Active();
        scene.CreateObject("LevelManager").AddComponent<LevelManager>();
        scene.CreateObject("IdleManager").AddComponent<IdleManager>();
        scene.CreateObject("CharacterController").AddComponent<CharacterController>().maxTiers = 10;
        StartConversion(levelRules, tierRules, equipmentRules);
    }

    ConversionManager& StartConversion(const std::vector<Definition>& levelRules,
                                       const std::vector<Definition>& tierRules,
                                       const std::vector<Definition>& equipmentRules) {
        auto& m =
            engine::Scenes::Active()->CreateObject("Conversion").AddComponent<ConversionManager>();
        // Bags and rules are assigned before the first frame below, on which the routine starts
        // and reads them.
        m.FragmentsBag = fragments;
        m.MiscBag = misc;
        m.EquipmentBag = equipment;
        m.LevelConversions = levelRules;
        m.TierConversions = tierRules;
        m.EquipmentConversions = equipmentRules;
        // Its routine starts on its first frame and stages once the managers are ready.
        RunFrames(2);
        // Stops as soon as the managers are ready and gives up after 30 more frames, so a
        // conversion that hangs fails the check below instead of blocking the run.
        for (int i = 0; i < 30 && !Converted(); ++i) RunFrames(1);
        RunFrames(1);
        EXPECT_TRUE(Converted());
        return m;
    }

    // Readiness of all four managers is what the fixture takes as the end of the conversion.
    static bool Converted() {
        return LevelManager::IsReady() && IdleManager::IsReady() &&
               CharacterController::IsReady() && InventoryManager::IsReady();
    }

    // Only builds and wires the view; opening it is left to the test. The scene holds the object,
    // so the reference is good while the scene lives.
    ConversionPopupView& Dialog() {
        engine::SceneObject& root = engine::Scenes::Active()->CreateObject("ConversionDialog");
        auto& view = root.AddComponent<ConversionPopupView>();
        view.FragmentsBag = fragments;
        view.MiscBag = misc;
        view.EquipmentBag = equipment;
        view.MinionTemplate = kRow;
        view.Popup = &root.CreateChild("Popup");
        view.MinionsContent = &view.Popup->CreateChild("Content");
        view.HeadSprites = {"hood-1", "hood-2", "hood-3"};
        view.Head = &view.Popup->CreateChild("Head").AddComponent<engine::ui::Image>();
        return view;
    }

    // Dust in the inventory record on disk.
    int DustOnDisk() const {
        // Read from the file and not from the manager, so it tells what was really saved. No
        // record counts as 0, empty slots are skipped, and stacks add up over all bags: 3 in one
        // and 4 in another give 7.
        const auto onDisk = FileRecord<InventorySaveFile>(InventoryManager::StaticKey);
        int n = 0;
        if (onDisk)
            for (const auto& [path, bag] : onDisk->Bags)
                for (const auto& slot : bag.Items)
                    if (slot && slot->Item && slot->Item->ID == "misc-dust") n += slot->Amount;
        return n;
    }

    // Items by their index in the test collections, for use in rules and in checks on the bags.
    ItemObject* Frag(int i) const { return assets.fragments->GetItem(i); }
    ItemObject* MiscItem(int i) const { return assets.misc->GetItem(i); }

    // Null until `Managers` has run.
    InventoryManager* inventory = nullptr;
    BagObject *fragments = nullptr, *misc = nullptr, *equipment = nullptr;
};

// Shortens the rule lists in tests; the items are moved into the definition.
inline Definition Rule(int requirement, std::vector<ItemDef> items) {
    return {requirement, std::move(items)};
}

}  // namespace dusk::test
