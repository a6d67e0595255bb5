/*
 * Parses the JSON strings below into item databases and settings, makes bags over them and passes
 * plain pointers to an InventoryManager. InventoryTest first seeds the random generator and
 * narrows the loaded battle data to a small roster. Start then creates the manager on an inactive
 * object, wires it through Equip, lets the test adjust it, and activates it, so that it
 * initialises against finished references. The databases, settings and bags belong to
 * InventoryAssets, which has to live as long as the manager uses them. The roster helpers edit
 * loaded resources in place, so their effect is not confined to the fixture object.
 */
#pragma once
// A small inventory built in code for the inventory tests: item databases bound from JSON, the
// nineteen bags, equipment and upgrade settings, and the released minions and highest ranks for the
// battle manager. InventoryTest starts an InventoryManager over them on a save store of the test's
// own.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/flow/BattleManager.h"
#include "core/events/EventManager.h"
#include "core/units/RankModifiersReference.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "inventory/ChestObject.h"
#include "inventory/EquipmentObject.h"
#include "inventory/EquipmentSettingsReference.h"
#include "inventory/InventoryManager.h"
#include "inventory/InventoryView.h"
#include "inventory/MinionBaseValuesReference.h"
#include "inventory/MinionCardObject.h"
#include "inventory/MinionFragmentObject.h"
#include "inventory/MinionUpgradeConfigReference.h"
#include "inventory/MiscObject.h"
#include "tests/core/SaveStoreTest.h"

namespace dusk::test {

// The five minion types here are the same five that UseTestRoster releases, so the two lists have
// to change together. Uncommon has two cards while Rare, Epic and Legendary have one each, so a
// draw limited to one of those three has a single possible card. Generic has type None and serves
// as the fallback.
inline constexpr const char* kCardsJson = R"({"Kind": "MinionCard", "Fallback": "Generic",
  "Items": [
    {"name": "Generic", "ID": "card-generic", "GeneratorType": "None"},
    {"name": "Zombie", "ID": "card-zombie", "GeneratorType": "Zombie", "ItemRarity": "Uncommon"},
    {"name": "Skeleton", "ID": "card-skeleton", "GeneratorType": "Skeleton",
     "ItemRarity": "Uncommon"},
    {"name": "Ghost", "ID": "card-ghost", "GeneratorType": "Ghost", "ItemRarity": "Rare"},
    {"name": "Wraith", "ID": "card-wraith", "GeneratorType": "Wraith", "ItemRarity": "Epic"},
    {"name": "Drinker", "ID": "card-drinker", "GeneratorType": "Drinker",
     "ItemRarity": "Legendary"}]})";

// Zombie and Ghost are fragments of one minion type. Undead names no GeneratorType, only a race,
// and shares the race Zombie with the first entry, so a search by race alone finds two entries.
// Skeleton, Wraith and Drinker have no fragment of their own here.
inline constexpr const char* kFragmentsJson = R"({"Kind": "MinionFragment", "Fallback": "Zombie",
  "Items": [
    {"name": "Zombie", "ID": "frag-zombie", "ItemType": "MinionFragment",
     "GeneratorType": "Zombie", "RaceType": "Zombie", "ItemRarity": "Uncommon"},
    {"name": "Ghost", "ID": "frag-ghost", "ItemType": "MinionFragment", "GeneratorType": "Ghost",
     "RaceType": "Ethereal", "ItemRarity": "Rare"},
    {"name": "Undead", "ID": "frag-undead", "ItemType": "MinionFragment",
     "RaceType": "Zombie"}]})";

// Potion and Hearts both list the currency Hearts; only the Consumable flag tells the potion from
// the item that holds the currency. Any Tome has no ID or currency of its own and refers to Tome E
// and Tome Z by name, so renaming one of them means changing this list too.
inline constexpr const char* kMiscJson = R"({"Kind": "Misc", "Fallback": "Hearts",
  "Items": [
    {"name": "Potion", "ID": "misc-potion", "Consumable": true, "Hours": 2,
     "Currencies": ["Hearts"]},
    {"name": "Hearts", "ID": "misc-hearts", "Currencies": ["Hearts"]},
    {"name": "Dust", "ID": "misc-dust", "Currencies": ["Dust"]},
    {"name": "Tome E", "ID": "tome-e", "Currencies": ["TomesEthereal"]},
    {"name": "Tome N", "ID": "tome-n", "Currencies": ["TomesNecromancer"]},
    {"name": "Tome S", "ID": "tome-s", "Currencies": ["TomesSkeletal"]},
    {"name": "Tome V", "ID": "tome-v", "Currencies": ["TomesVampiric"]},
    {"name": "Tome Z", "ID": "tome-z", "Currencies": ["TomesZombie"]},
    {"name": "Any Tome", "Random": true, "RandomObjects": ["Tome E", "Tome Z"]}]})";

// Bone guarantees 2 Rare cards of no set type out of 5, which leaves 3, and its rates give weight
// to Uncommon alone. Crypt guarantees 2 Drinker cards although its total is 1, the case where the
// guarantee is larger than the total. Choice is a selection chest and has neither an ID nor a
// payout ID.
inline constexpr const char* kChestsJson = R"({"Kind": "Chest", "Fallback": "Bone",
  "Items": [
    {"name": "Bone", "ID": "chest-bone", "PayoutID": "chest_bone", "TotalCards": 5,
     "GuaranteedCards": [{"MinionType": "None", "Rarity": "Rare", "Amount": 2}],
     "RarityRates": [{"Rarity": "Uncommon", "Rate": 1}, {"Rarity": "Rare", "Rate": 0},
                     {"Rarity": "Epic", "Rate": 0}, {"Rarity": "Legendary", "Rate": 0}]},
    {"name": "Crypt", "ID": "chest-crypt", "PayoutID": "chest_crypt", "TotalCards": 1,
     "GuaranteedCards": [{"MinionType": "Drinker", "Amount": 2}]},
    {"name": "Choice", "Selection": true, "TotalCards": 1}]})";

// Hood covers the shapes a sprite list can take: two sprites for rarity 1, one for rarity 2, an
// empty list for rarity 3, and no entry for rarity 4. Robe has no sprite lists at all. Any is of
// type Random and points at the other two by name.
inline constexpr const char* kEquipmentJson = R"({"Kind": "Equipment", "Fallback": "Hood",
  "Items": [
    {"name": "Hood", "ID": "eq-hood", "EquipmentType": "Head",
     "EquipmentSprites": [{"Rarity": 1, "Sprites": ["hood-1a", "hood-1b"]},
                          {"Rarity": 2, "Sprites": ["hood-2a"]},
                          {"Rarity": 3, "Sprites": []}]},
    {"name": "Robe", "ID": "eq-robe", "EquipmentType": "Body"},
    {"name": "Any", "EquipmentType": "Random", "RandomObjects": ["Hood", "Robe"]}]})";

inline constexpr const char* kNecromancerJson = R"({"Kind": "Necromancer",
  "Items": [{"name": "Necromancer", "ID": "necromancer"}], "Fallback": "Necromancer"})";

// Tables for ranks 1 to 15, linear in the rank; up to three stats.
inline constexpr const char* kEquipmentSettingsJson = R"({
  "Health": [10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150],
  "Damage": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15],
  "AttackSpeed": [0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1, 1.1, 1.2, 1.3, 1.4, 1.5],
  "CritRate": [0.01, 0.02, 0.03, 0.04, 0.05, 0.06, 0.07, 0.08, 0.09, 0.1, 0.11, 0.12, 0.13, 0.14, 0.15],
  "CritDamage": [0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1, 1.1, 1.2, 1.3, 1.4, 1.5],
  "HealthPercent": [0.01, 0.02, 0.03, 0.04, 0.05, 0.06, 0.07, 0.08, 0.09, 0.1, 0.11, 0.12, 0.13, 0.14, 0.15],
  "DamagePercent": [0.01, 0.02, 0.03, 0.04, 0.05, 0.06, 0.07, 0.08, 0.09, 0.1, 0.11, 0.12, 0.13, 0.14, 0.15],
  "StatRange": 0.1, "NecromancerModifier": 2, "RaceModifier": 1.5, "GlobalModifier": 1,
  "SlotModifiers": [{"Type": "Head", "Modifier": 1}, {"Type": "Body", "Modifier": 1.2},
                    {"Type": "Staff", "Modifier": 1}, {"Type": "OffHand", "Modifier": 1}],
  "EquipmentSlots": [{"Rarity": "Uncommon", "Amount": 2}, {"Rarity": "Rare", "Amount": 3},
                     {"Rarity": "Epic", "Amount": 3}]})";

// Both lists have two entries, with level caps of 10 and 20, so a test that goes past the second
// entry needs longer lists. The rank-up requirements are not set here.
inline constexpr const char* kMinionUpgradeJson = R"({"baseLevelUpgradeCost": 10,
  "levelUpgradeCostGrowth": 2, "maxLevel": [10, 20], "levelGateCost": [100, 500]})";

// How often `event` is raised while `act` runs.
inline int Count(engine::StaticEvent<const EventSender&>& event, const std::function<void()>& act) {
    int n = 0;
    auto h = event.AddLambda([&](const EventSender&) { ++n; });
    act();
    // The handler holds a reference to the local n, so it has to leave the event before the
    // function returns; a later raise would otherwise write to a variable that is gone.
    event.Remove(h);
    return n;
}

// Owns the assets the inventory is made of.
struct InventoryAssets {
    // The manager and the bags refer to these by plain pointer. Members are destroyed in reverse
    // order of declaration, so the bags below go before the databases they point to.
    std::unique_ptr<ItemDatabaseObject> cards, fragments, misc, chests, equipment, necromancer;
    std::unique_ptr<EquipmentSettingsReference> equipmentSettings;
    std::unique_ptr<MinionUpgradeConfigReference> minionUpgrade;
    std::vector<std::unique_ptr<BagObject>> bags;

    InventoryAssets() {
        cards = Database(kCardsJson);
        fragments = Database(kFragmentsJson);
        misc = Database(kMiscJson);
        chests = Database(kChestsJson);
        equipment = Database(kEquipmentJson);
        necromancer = Database(kNecromancerJson);
        equipmentSettings = std::make_unique<EquipmentSettingsReference>();
        // The reference binds a document that holds the table under "data", so the bare table is
        // wrapped by joining strings, and the last brace closes the outer object.
        equipmentSettings->Bind(std::string(R"({"useRemote": false, "data": )") +
                                kEquipmentSettingsJson + "}");
        minionUpgrade = std::make_unique<MinionUpgradeConfigReference>();
        minionUpgrade->Bind(std::string(R"({"useRemote": false, "data": )") + kMinionUpgradeJson +
                            "}");
    }

    // Static, so that a fixture can bind JSON of its own without going through the databases made
    // in the constructor; ListsTest does this for its cards and misc items.
    static std::unique_ptr<ItemDatabaseObject> Database(const char* json) {
        auto db = std::make_unique<ItemDatabaseObject>();
        db->Bind(json);
        return db;
    }

    // A bag as its asset would make it (not yet enabled).
    BagObject& NewBag(const std::string& name, ItemDatabaseObject* database,
                      bool fillEmptySlots = false, int size = 64) {
        auto bag = std::make_unique<BagObject>();
        bag->name = name;
        // The path comes from the name alone, so two bags of the same name on one store would
        // share a save path. Keep the names distinct.
        bag->SavePath = "/Saves/Bags/" + name + ".bag";
        bag->Database = database;
        bag->FillEmptySlots = fillEmptySlots;
        bag->Container.Size = size;
        // The vector takes ownership, but the bag itself stays where it is on the heap, so
        // references returned earlier remain valid when the vector grows.
        bags.push_back(std::move(bag));
        return *bags.back();
    }

    // The nineteen bags on `m`, children first so a parent's initialising sees them.
    void Equip(InventoryManager& m) {
        m.cardsDatabase = cards.get();
        m.fragmentsDatabase = fragments.get();
        m.miscDatabase = misc.get();
        m.chestsDatabase = chests.get();
        m.equipmentDatabase = equipment.get();
        m.necromancerDatabase = necromancer.get();
        m.equipmentSettings = equipmentSettings.get();
        m.minionUpgrade = minionUpgrade.get();
        m.teamBag = &NewBag("TeamBag", cards.get());
        m.endlessTeamBag = &NewBag("EndlessTeamBag", cards.get());
        m.tombsTeamBagSkeleton = &NewBag("TombsTeamBagSkeleton", cards.get());
        m.tombsTeamBagVampiric = &NewBag("TombsTeamBagVampiric", cards.get());
        m.tombsTeamBagEthereal = &NewBag("TombsTeamBagEthereal", cards.get());
        m.tombsTeamBagZombie = &NewBag("TombsTeamBagZombie", cards.get());
        m.equippedBag = &NewBag("EquippedBag", equipment.get());
        // Size 0 is only the starting value: the real sizes come from the manager's remote bag
        // settings, which in TestInventory give 50 for cards and 30 for fragments. The fragments
        // bag below is made the same way.
        m.cardsBag = &NewBag("CardsBag", cards.get(), true, 0);
        for (auto* child :
             {&m.teamBag, &m.endlessTeamBag, &m.tombsTeamBagSkeleton, &m.tombsTeamBagVampiric,
              &m.tombsTeamBagEthereal, &m.tombsTeamBagZombie})
            m.cardsBag->ChildBags.push_back(*child);
        m.equipmentBag = &NewBag("EquipmentBag", equipment.get());
        m.equipmentBag->ChildBags.push_back(m.equippedBag);
        m.necromancerBag = &NewBag("NecromancerBag", necromancer.get());
        m.miscBag = &NewBag("MiscBag", misc.get());
        m.fragmentsBag = &NewBag("FragmentsBag", fragments.get(), true, 0);
        m.chestsBag = &NewBag("ChestsBag", chests.get());
        m.minionRewardBag = &NewBag("MinionRewardBag", cards.get());
        m.quickUpgradeBag = &NewBag("QuickUpgradeBag", cards.get());
        m.oddsBag = &NewBag("OddsBag", cards.get());
        m.gachaOddsBag = &NewBag("GachaOddsBag", cards.get());
        m.selectionBag = &NewBag("SelectionBag", cards.get());
        // The one bag without a database, so code that walks the bags has to allow for a null
        // Database.
        m.tempBag = &NewBag("TempBag", nullptr);
        // Enabling waits until the child links are set, and follows the order of creation, so
        // TeamBag is enabled before CardsBag and EquippedBag before EquipmentBag. Call Equip once
        // per InventoryAssets: a second call would add another set of bags and enable the first
        // set again.
        for (auto& bag : bags) bag->OnEnable();
    }
};

// Moves a minion type's release date into the far future (or back to the past).
inline void SetReleased(GeneratorType type, bool released) {
    auto& values = engine::Resources::Load<MinionBaseValuesReference>("battle/MinionBaseValues");
    // UnitBase gives const access only, so the cast is what lets the date be edited in the loaded
    // values themselves. A copy would leave the battle manager's data unchanged.
    auto* base = const_cast<MinionBase*>(values.UnitBase(type));
    // A fatal assertion returns from this function only; the caller carries on with its next
    // statement.
    ASSERT_NE(base, nullptr) << "no base values for the minion type";
    base->releaseDate = released ? DateFormat{} : DateFormat{1, 1, 9999};
}

// Only the minions of the test cards are released, with the highest ranks of their rarities, in
// the data the battle manager's minion models read.
inline void UseTestRoster() {
    // The pointer is needed for the check alone. Asking for the manager first ends the function
    // with a clear message before the loaded values are edited.
    battle::BattleManager* b = battle::BattleManager::Instance();
    ASSERT_NE(b, nullptr) << "assets/Managers/BattleManager.json is missing";
    const std::vector<GeneratorType> released = {GeneratorType::Zombie, GeneratorType::Skeleton,
                                                 GeneratorType::Ghost, GeneratorType::Wraith,
                                                 GeneratorType::Drinker};
    // Visits each entry instead of just the five wanted ones, so a type that an earlier test
    // released is pushed back into the future. Only dates change while the loop runs, not the
    // number of entries, so the iteration stays valid.
    for (const MinionBase& base :
         engine::Resources::Load<MinionBaseValuesReference>("battle/MinionBaseValues").Values())
        SetReleased(base.Type(),
                    std::find(released.begin(), released.end(), base.Type()) != released.end());
    auto& table = engine::Resources::Load<RankModifiersReference>("battle/RankModifiers");
    // Works on a copy and then puts it back, so that the table's other modifiers survive and only
    // the highest ranks are replaced.
    RankModifiers value = table.Value();
    value.maxRanks = {{ItemRarity::Uncommon, 10},
                      {ItemRarity::Rare, 15},
                      {ItemRarity::Epic, 20},
                      {ItemRarity::Legendary, 25}};
    table.SetValue(value);
    // The remote copy gets the same value, so a reader sees these ranks whichever of the two it
    // uses.
    table.remoteData = value;
}

// An inventory manager over InventoryAssets, started and ready, on a save store of its own.
class InventoryTest : public SaveStoreTest {
  protected:
    // The remote value the manager reads at load.
    class TestInventory : public InventoryManager {
      public:
        // Public, so that a test can replace it in the callback given to Start, which runs before
        // the manager is activated. Changing it after the manager has loaded comes too late for
        // that load.
        std::string remoteBags = R"({"cards": {"size": 50, "growth": 10, "cost": 100, "max": 2},
            "fragments": {"size": 30, "summonRequirements": [10, 20, 30, 40, 50],
                          "summonRates": [1, 0, 0, 0]}})";

      protected:
        // The key is ignored: a request for a different remote value through this method would get
        // the bag settings as well.
        std::string RemoteValue(std::string_view) const override { return remoteBags; }
    };

    void SetUp() override {
        SaveStoreTest::SetUp();
        // With a fixed seed the random draws repeat from run to run. An extra draw ahead of a
        // test's own shifts the results that follow it, so expectations on exact cards depend on
        // the order of calls.
        engine::Random::Seed(7);
        LoadEmptyScene();
        UseTestRoster();
    }

    // Makes the manager (inactive, so its references are ours before it is created) and runs
    // it until it is ready. `before` may change it or the store first.
    template <class F>
    TestInventory& Start(F&& before) {
        // Loaded ahead of the callback, so that what the callback puts into the store is not
        // replaced by this load and is in place when the manager starts.
        Store().Load();
        engine::SceneObject& o = engine::Scenes::Active()->CreateObject("Inventory");
        o.SetActive(false);
        TestInventory& m = o.AddComponent<TestInventory>();
        assets.Equip(m);
        before(m);
        o.SetActive(true);
        // Readiness is not expected straight after activation; the manager gets three frames to
        // finish starting.
        RunFrames(3);
        // A fatal assertion cannot be used here, as it needs a function returning void. A manager
        // that is not ready is reported, and the test still continues with it.
        EXPECT_TRUE(InventoryManager::IsReady());
        return m;
    }
    TestInventory& Start() {
        return Start([](TestInventory&) {});
    }

    // A result popup on the inventory screen, for the chest openings to tick.
    RewardPopupView& AddRewardPopup(InventoryManager& m) {
        engine::SceneObject& screen = engine::Scenes::Active()->CreateObject("Inventory Screen");
        auto& view = screen.AddComponent<InventoryView>();
        // Closed, as the screen builds it: the first card opens it.
        engine::SceneObject& closed = screen.CreateChild("Reward Popup");
        // Deactivated before the popup component is added, so the popup never sits on an active
        // object while it is being set up.
        closed.SetActive(false);
        auto& popup = closed.AddComponent<RewardPopupView>();
        view.RewardPopupView = &popup;
        // The popup hangs off the view and the view off the manager, so both links are needed to
        // reach it. The manager has to exist already, so call this after Start and before opening
        // a chest.
        m.inventoryView = &view;
        return popup;
    }

    // The amounts of a bag's real slots by item ID.
    static std::map<std::string, int> Amounts(const BagObject& bag) {
        std::map<std::string, int> out;
        // Slots with the same ID are added together: two slots of 2 and 3 potions give one entry
        // of 5. Each slot has to hold an item, since it is read without a check.
        for (const auto& s : bag.Slots()) out[s->Item->ID] += s->Amount;
        return out;
    }

    // A member of the fixture, which the test framework makes anew for each test, so databases and
    // bags are not shared between tests.
    InventoryAssets assets;
};

}  // namespace dusk::test
