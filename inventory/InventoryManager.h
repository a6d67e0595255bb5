#pragma once
// The single owner of the player's inventory: the six item databases and nineteen bags, the
// lookups from minion type to card and fragment definitions, the "inventory.save" record of
// fifteen bags, item-held currencies (amounts of misc items), every grant, the card draw and
// chest opening, and the refund of levelling costs when cards leave the cards bag.
//
// A scene manager with a save record (PersistantManager). References left unset when it is
// created are filled from the authored assets under assets/Inventory/ and assets/Config/.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/PersistantManager.h"
#include "core/save/SaveProviders.h"
#include "core/types/CurrencyType.h"
#include "core/types/EquipmentType.h"
#include "core/types/GeneratorType.h"
#include "core/types/ItemRarity.h"
#include "core/types/ItemType.h"
#include "core/types/RaceType.h"
#include "engine/Ref.h"
#include "engine/Reset.h"
#include "engine/Routine.h"
#include "inventory/BagObject.h"
#include "inventory/InventorySaveFile.h"
#include "inventory/ItemDatabaseObject.h"
#include "platform/Values.h"

namespace dusk {

class ChestObject;
struct EventSender;
class EquipmentSettingsReference;
class InventoryView;
class ItemObject;
class MinionFragmentObject;
class MiscObject;
class MinionUpgradeConfigReference;
struct EquipmentSettings;
struct MinionUpgradeConfig;

class InventoryManager : public PersistantManager<InventoryManager, InventorySaveFile> {
  public:
    static constexpr const char* StaticKey = "inventory.save";
    // The remote configuration value of the cards and fragments bag settings.
    static constexpr const char* kBagsRemoteKey = "inventory_bags";

    // The item-held currency view over the misc bag: per currency, the slot that holds it,
    // checked at most once a frame.
    class BagCurrency {
      public:
        std::shared_ptr<dusk::BagSlot> BagSlot(CurrencyType type);
        // That slot's amount, else 0.
        int Amount(CurrencyType type);
        void UpdateCurrencyType(CurrencyType type);
        // The misc bag's slot of the first non-consumable misc definition listing `type`.
        static std::shared_ptr<dusk::BagSlot> GetBagSlot(CurrencyType type);

      private:
        std::map<CurrencyType, std::shared_ptr<dusk::BagSlot>> slots_;
        std::map<CurrencyType, uint64_t> checkedFrame_;
    };

    // --- settings (the scene's) ---
    engine::Ref<BagObject> starterBag;
    engine::Ref<ItemObject> starterItemObject;
    engine::Ref<MinionUpgradeConfigReference> minionUpgrade;
    engine::Ref<EquipmentSettingsReference> equipmentSettings;
    engine::Ref<ItemDatabaseObject> necromancerDatabase, cardsDatabase, miscDatabase,
        fragmentsDatabase, chestsDatabase, equipmentDatabase;
    engine::Ref<BagObject> necromancerBag, cardsBag, miscBag, fragmentsBag, chestsBag, equipmentBag,
        equippedBag, teamBag, endlessTeamBag, tombsTeamBagSkeleton, tombsTeamBagVampiric,
        tombsTeamBagEthereal, tombsTeamBagZombie, minionRewardBag, quickUpgradeBag, oddsBag,
        gachaOddsBag, selectionBag, tempBag;
    // The inventory screen, whose result popup chest openings tick.
    engine::Ref<dusk::InventoryView> inventoryView;

    // --- state ---
    std::map<GeneratorType, int> fragmentsLookup;
    std::map<GeneratorType, int> cardsLookup;
    // The reward bag's slots the cards bag refused at the last move, with the amount refused.
    std::map<std::string, int, std::less<>> heldRewards;
    std::map<RaceType, std::vector<GeneratorType>> raceLookup;
    BagCurrency miscBagCurrency;
    int cardsBagSizeBase = 0;
    int cardsBagSizeGrowth = 0;
    int cardsBagUpgradeCost = 0;
    int cardsBagUpgradeMax = 0;
    int cardsBagLevel = 0;
    int fragmentsBagSize = 0;
    // Fragments per summon by rarity (Common first), and summon weights (Uncommon first).
    std::vector<int32_t> fragmentsSummonRequirements;
    std::vector<float> fragmentsSummonRates;
    // A chest opening is running; openings run one after another.
    static engine::ProcessValue<bool> openingChest;

    std::string SAVE_FILE() const override { return StaticKey; }

    // --- accessors of the instance (null or empty without one, unless said) ---
    static BagObject* NecromancerBag();
    static BagObject* CardsBag();
    static BagObject* MiscBag();
    static BagObject* FragmentsBag();
    static BagObject* ChestsBag();
    static BagObject* EquipmentBag();
    static BagObject* EquippedBag();
    static BagObject* TeamBag();
    static BagObject* EndlessTeamBag();
    static BagObject* OddsBag();
    static BagObject* GachaOddsBag();
    static BagObject* MinionRewardBag();
    static BagObject* SelectionBag();
    static BagObject* QuickUpgradeBag();
    static BagObject* TempBag();
    static ItemDatabaseObject* NecromancerDatabase();
    static ItemDatabaseObject* CardsDatabase();
    static ItemDatabaseObject* MiscDatabase();
    static ItemDatabaseObject* FragmentsDatabase();
    static ItemDatabaseObject* ChestsDatabase();
    static ItemDatabaseObject* EquipmentDatabase();
    static BagCurrency* MiscBagCurrency();
    // These need an instance (std::logic_error without one).
    static const dusk::MinionUpgradeConfig& MinionUpgrade();
    static const dusk::EquipmentSettings& EquipmentSettings();
    static const std::map<GeneratorType, int>& FragmentsLookup();
    static const std::map<GeneratorType, int>& CardsLookup();
    static const std::map<RaceType, std::vector<GeneratorType>>& RaceLookup();
    static int CardsBagSize();
    static int CardsBagUpgradeSize();
    static int CardsBagUpgradeCost();
    static bool CardsBagUpgradeMaxed();
    static int FragmentsBagSize();

    // The database or bag of an item family; null for Skin.
    static ItemDatabaseObject* Database(dusk::ItemType type);
    static BagObject* Bag(dusk::ItemType type);
    // 0 for a rarity beyond the remote list.
    static int FragmentsSummonRequirement(ItemRarity rarity);
    static float FragmentsSummonRate(ItemRarity rarity);

    // Takes no payment: the upgrade button charges first.
    static void UpgradeCardsBagSize();

    // --- grants; false when the bag took nothing ---
    static bool AddMisc(const MiscObject& itemObject, int amount, int rank, int level);
    static bool AddFragments(GeneratorType type, int amount, int rank, int level);
    static bool AddFragments(const MinionFragmentObject& itemObject, int amount, int rank,
                             int level);
    // One card into the minion reward bag.
    static bool AddCardReward(GeneratorType type, int rank, int level);
    // The cards database has a card of the type (AddCardReward throws for one without).
    static bool HasCard(GeneratorType type);
    static std::shared_ptr<Item> AddCardRewardAndReturnItem(GeneratorType type, int rank,
                                                            int level);
    // The same, then straight into the cards bag.
    static bool AddCard(GeneratorType type, int rank, int level);
    static std::shared_ptr<Item> AddCardAndReturnItem(GeneratorType type, int rank, int level);
    // Draws one card of the race into the minion reward bag: rarity Common rolls one with the
    // weights (default: the fragments summon rates). Always ends; when no card can be drawn
    // it falls back to the first released minion of the race (then of any race), and gives
    // nothing (false) only when no minion is released at all. Yields once before it ends.
    static engine::Routine<bool> AddCardReward(RaceType race, ItemRarity rarity, int rank,
                                               int level,
                                               std::optional<std::vector<float>> rarityRates);
    // The same draw at once, without the yield.
    static bool DrawCardReward(RaceType race, ItemRarity rarity, int rank, int level,
                               std::optional<std::vector<float>> rarityRates);
    // Moves the minion reward bag's cards to the cards bag with the summon events. Cards the
    // cards bag refuses (full) stay in the reward bag, saved there, until it has room.
    static void ProcessMinionRewardBag();
    // The reward bag holds cards the result popup has yet to show: cards that came after the
    // last move, or cards the full cards bag refused that now fit. Cards still refused do not
    // count, so a full bag does not hold the popup open.
    static bool HasRewardsToShow();
    // Some cards of the reward bag wait for room in the cards bag.
    static bool RewardsWaitForRoom();

    // Each drawn tome type with its count, in the order first drawn.
    static platform::Dictionary<CurrencyType, int> ConvertTomes(double amount);
    // Adds (negative: spends) an item-held currency; throws std::runtime_error for a
    // currency no misc definition holds.
    static void AddCurrency(CurrencyType type, int amount);
    // One rolled item of the first definition of the slot, added `amount` times.
    static void AddEquipment(EquipmentType type, int rank, int amount);
    static void AddPayoutChest(std::string_view payoutID, int amount);
    // Grants the chest's cards into the minion reward bag, guaranteed cards first; one
    // opening at a time.
    static engine::Routine<> OpenChest(const ChestObject& itemObject, int rank,
                                       std::optional<std::vector<float>> rates);
    static void QuickSave();
    // Pays back what levelling `amount` such cards from level 1 cost (a card leaving the bag).
    static void RefundLevelUpgrades(const Item& card, int amount);
    static void DeleteAllBags();

    // Reads the "inventory_bags" value; a value that would break the bags (a negative size or
    // count, a requirement of 0 or less, a negative weight) is refused and logged, and the
    // previous settings stay. False when refused.
    bool ReadBagSettings(std::string_view json);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

  protected:
    std::shared_ptr<InventorySaveFile> CreateSaveData() override;
    void LoadSaveData(std::shared_ptr<InventorySaveFile> save) override;
    engine::Routine<> Initialize(bool loadedSaveFile) override;
    // The remote configuration text of a key ("{}" when it has none).
    virtual std::string RemoteValue(std::string_view key) const;

  private:
    static InventoryManager& Require();
    void UpdateBagSize();
    engine::Routine<> QuickUpgradeSwitches();
    void OnSaveEvent(const EventSender& sender);
    void OnBagChanged(BagObject& bag, const BagObject::ItemsEventArgs* args);
    void OnCardsRemoved(BagObject& bag, const BagObject::ItemsEventArgs* args);
    // The bags saved, in the order of the save record.
    std::vector<BagObject*> SavedBags() const;
    void UseAuthoredAssets();
};
DUSK_SAVE_PROVIDER(InventoryManager, InventorySaveFile)

}  // namespace dusk
