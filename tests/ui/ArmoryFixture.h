#pragma once
// The armory as the game builds it (its screen builder), over the test inventory with the authored
// level and rank prices, a wallet, and card definitions without IDs (each card its own item).
#include <memory>
#include <stdexcept>
#include <string>

#include "economy/IdleManager.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Button.h"
#include "inventory/ArmoryUpgradeView.h"
#include "inventory/ArmoryView.h"
#include "inventory/ItemTilePrefabs.h"
#include "inventory/MinionUpgradeConfigReference.h"
#include "inventory/QuickUpgradeManager.h"
#include "scenes/ArmoryScreen.h"
#include "tests/inventory/InventoryFixture.h"
#include "ui/LayoutHelpers.h"

namespace dusk::test {

class ArmoryTest : public InventoryTest {
  protected:
    // An object of the built screens by its path; a missing one fails the test loudly.
    static engine::SceneObject& Find(const char* path) {
        engine::SceneObject* o = engine::InputScript::FindPath(path);
        if (!o) throw std::runtime_error(std::string("no object ") + path);
        return *o;
    }
    void SetUp() override {
        InventoryTest::SetUp();
        for (auto& d : assets.cards->Items) d->ID.clear();
        auto& prices = engine::Resources::Load<MinionUpgradeConfigReference>(
            "Config/MinionUpgradeConfigReference");
        inventory = &Start([&](InventoryManager& m) { m.minionUpgrade = &prices; });
        ItemTilePrefabs::RegisterAll();
        engine::Scene& scene = *engine::Scenes::Active();
        scene.CreateObject("IdleManager").AddComponent<IdleManager>();
        engine::SceneObject& canvas = LayoutHelpers::AddCanvas(scene.CreateObject("Canvas"), 0);
        panel = &canvas.CreateChild("Pages")
                     .CreateChild("Content")
                     .CreateChild("ArmoryPage")
                     .CreateChild("MinionPanel");
        panel->CreateChild("UpgradeInventory").AddComponent<engine::ui::Button>();
        armory = &ArmoryScreen::Build(scene, canvas);
        view = armory->UpgradeView.get();
        RunFrames(2);
    }

    std::shared_ptr<Item> AddCard(const char* name, int rank, int level, bool locked = false) {
        auto card = assets.cards->Find(name)->CreateItem(rank, level);
        card->Locked = locked;
        inventory->cardsBag->AddItem(card, 1, false);
        return card;
    }
    void Open(const std::shared_ptr<Item>& card) {
        armory->ShowUpgradeView(card, inventory->cardsBag.get());
        RunFrames(1);
    }
    static void SetNether(double amount) {
        IdleManager::AddSoftCurrency(amount - IdleManager::SoftCurrency());
    }

    InventoryManager* inventory = nullptr;
    engine::SceneObject* panel = nullptr;
    ArmoryView* armory = nullptr;
    ArmoryUpgradeView* view = nullptr;
};

}  // namespace dusk::test
