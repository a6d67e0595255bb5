#pragma once
// Bags for the list tests: a card bag in a fixed order (one card of the necromancer's race), a
// fragment bag, a misc bag with chests and coffins, and the minion base values of the game.
#include <memory>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "inventory/ItemFaces.h"
#include "inventory/MinionBaseValuesReference.h"
#include "tests/inventory/InventoryFixture.h"

namespace dusk::test {

inline constexpr const char* kListCardsJson = R"({"Kind": "MinionCard", "Fallback": "Generic",
  "Items": [
    {"name": "Generic", "ID": "card-generic", "GeneratorType": "None"},
    {"name": "Zombie", "ID": "card-zombie", "GeneratorType": "Zombie", "ItemRarity": "Uncommon"},
    {"name": "Skeleton", "ID": "card-skeleton", "GeneratorType": "Skeleton",
     "ItemRarity": "Uncommon"},
    {"name": "Ghost", "ID": "card-ghost", "GeneratorType": "Ghost", "ItemRarity": "Rare"},
    {"name": "Wraith", "ID": "card-wraith", "GeneratorType": "Wraith", "ItemRarity": "Epic"},
    {"name": "Drinker", "ID": "card-drinker", "GeneratorType": "Drinker",
     "ItemRarity": "Legendary"},
    {"name": "Necro", "ID": "card-necro", "GeneratorType": "BattleNecromancer",
     "ItemRarity": "Epic"}]})";

inline constexpr const char* kListMiscJson = R"({"Kind": "Misc", "Fallback": "Hearts",
  "Items": [
    {"name": "Tome Z", "ID": "tome-z", "Currencies": ["TomesZombie"]},
    {"name": "Potion", "ID": "misc-potion", "Consumable": true, "Hours": 2,
     "Currencies": ["Hearts"]},
    {"name": "Hearts", "ID": "misc-hearts", "Currencies": ["Hearts"]},
    {"name": "Pages", "ID": "misc-pages", "Currencies": ["Pages"]},
    {"name": "Bone", "Kind": "Chest", "ID": "chest-bone", "TotalCards": 1},
    {"name": "Coffin", "ID": "misc-coffin", "Currencies": ["CoffinsNormal"]},
    {"name": "Tokens", "ID": "misc-tokens", "Currencies": ["TombsToken"]},
    {"name": "Elixir", "ID": "misc-elixir", "Consumable": true, "Hours": 1},
    {"name": "Crypt", "Kind": "Chest", "ID": "chest-crypt", "TotalCards": 1},
    {"name": "Faction Coffin", "ID": "misc-faction", "Currencies": ["CoffinsFaction"]}]})";

// A tile or cell of kind T under `parent` (the active scene when null), laid out by `layout` with
// its references filled, inactive.
template <class T>
T& MakeTile(engine::SceneObject& (*layout)(engine::SceneObject&), engine::SceneObject* parent) {
    engine::SceneObject& o =
        parent ? parent->CreateChild("Tile") : engine::Scenes::Active()->CreateObject("Tile");
    o.SetActive(false);
    layout(o);
    o.AddComponent<engine::ui::Image>();
    o.AddComponent<engine::ui::Button>();
    T& t = o.template AddComponent<T>();
    t.OnValidate();
    return t;
}

class ListsTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadEmptyScene();
        cards = InventoryAssets::Database(kListCardsJson);
        misc = InventoryAssets::Database(kListMiscJson);
        minionBase = &engine::Resources::Load<MinionBaseValuesReference>("battle/MinionBaseValues");
    }

    // A bag holding the items in this order (sorting off), one of each unless given.
    BagObject& Bag(const std::string& name, ItemDatabaseObject* database,
                   const std::vector<std::shared_ptr<Item>>& items) {
        BagObject& bag = assets.NewBag(name, database);
        bag.IgnoreSorting = true;
        bag.OnEnable();
        for (const auto& item : items) bag.AddItem(item, 1, true);
        return bag;
    }
    std::shared_ptr<Item> Card(const char* name, int rank = 1, int level = 1) {
        return cards->Find(name)->CreateItem(rank, level);
    }
    std::shared_ptr<Item> Misc(const char* name) { return misc->Find(name)->CreateItem(1, 1); }
    // The item IDs of slots or entries, in order.
    template <class Range>
    static std::vector<std::string> Ids(const Range& slots) {
        std::vector<std::string> out;
        for (const auto& s : slots) out.push_back(s->Item->ID);
        return out;
    }

    InventoryAssets assets;
    std::unique_ptr<ItemDatabaseObject> cards, misc;
    MinionBaseValuesReference* minionBase = nullptr;
};

}  // namespace dusk::test
