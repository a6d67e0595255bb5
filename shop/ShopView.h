#pragma once
// The shop page and the owner of the shop's saved state ("shop.save"): the daily deals (one
// offer a slot, drawn by weight, renewed at 04:00 UTC and refreshable a few times by an ad or
// blood), the weekend value packs (Friday to Sunday on the clock shifted back 4 hours), the
// bought one-time products and the first-purchase bonuses used. The static queries answer
// safely (false, nothing) without a live shop.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/rewards/RewardConfig.h"
#include "core/save/IDataProvider.h"
#include "core/time/DateTimeManager.h"
#include "core/types/CurrencyType.h"
#include "core/types/ItemType.h"
#include "engine/Behaviour.h"
#include "engine/Random.h"
#include "engine/Ref.h"
#include "platform/Record.h"
#include "ui/IGUIPage.h"

namespace dusk::engine {
class SceneObject;
}
namespace dusk::engine::ui {
class Button;
class Label;
class Toggle;
}  // namespace dusk::engine::ui

namespace dusk {

class CatalogConfiguration;
struct CatalogReference;
class ChestPopupView;
class ShopItemView;
struct ShopSaveFile;

class ShopView : public engine::Behaviour, public IDataProvider, public IGUIPage {
  public:
    static constexpr const char* StaticKey = "shop.save";
    std::string Key() const override { return StaticKey; }

    struct ShopDeal {
        // One possible offer of a deal slot.
        struct ShopPool {
            std::string Title;
            std::string LocalizationString;
            CurrencyType Currency = CurrencyType::Blood;
            double Price = 0;
            // Relative weight among the slot's pools.
            float Rate = 1;
            RewardConfig Content;
            std::string DealName;
            bool operator==(const ShopPool&) const = default;
        };
        std::string Name = "Default";
        std::vector<ShopPool> Pool;
    };
    // The entry template (a registered prefab) for rewards of an item type.
    struct ShopPrefab {
        dusk::ItemType Type = dusk::ItemType::Necromancer;
        std::string Prefab;
    };

    // Shows the value packs on every day.
    bool DebugEnabled = false;
    std::string DailyPrefab;
    std::string CurrencyPrefab;
    std::vector<ShopPrefab> ShopPrefabs;
    std::vector<ShopDeal> ShopDeals;
    // The bundle values the entries show; Catalog gives its current value.
    engine::Ref<dusk::CatalogConfiguration> CatalogConfiguration;
    engine::Ref<engine::ui::Toggle> ShopToggle;
    engine::Ref<engine::ui::Toggle> VladToggle;
    engine::Ref<engine::ui::Label> StockTMP;
    engine::Ref<engine::SceneObject> Notification, Purchases, Categories, VampireAnimation;
    engine::Ref<engine::ui::Button> DailyDealsRefreshBtn;
    engine::Ref<engine::ui::Label> DailyDealsRefreshText;
    engine::Ref<engine::SceneObject> StarterContent, ValueContent, DealsContent;
    // Where a chest bought in the shop is confirmed.
    engine::Ref<dusk::ChestPopupView> ChestPopupView;
    std::vector<std::string> ValueBundlePrefabs;

    std::string stockText = "{0}";
    DateTime resetDate{};
    std::vector<bool> dealsCollected;
    int refreshes = 0;
    std::vector<CurrencyType> firstPurchase;
    std::optional<std::vector<ShopDeal::ShopPool>> poolsAvailable;
    DateTime valueTime{};
    bool valuePack = false;
    std::vector<int32_t> valuePacksBought;
    std::vector<int32_t> excludedValuePacks;
    std::set<std::string> nonConsumablesBought;
    bool valueCategory = false, dealsCategory = false, packsCategory = false,
         equipmentCategory = false;
    int refreshLimit = 0;
    bool Initialized = false;
    bool waitingResult = false;
    bool waitingSetup = false;

    // The live shop (the latest created), or null.
    static ShopView* Instance();
    // The entry of the deal drawn for the slot "Common & Rare Equipment".
    static ShopItemView* CommonRareEquipment();
    // The live shop's catalogue values; none without a shop or a catalogue.
    static const CatalogReference& Catalog();

    // Starts the setup once (nothing when initialised).
    void Init();
    // GUIManager::ShowShop: the page shows and its tab switches on.
    void OpenPage() override;
    void ResetDailyDeals();
    void RefreshShop();
    void InitDeals(DateTime currentDate, bool resetRefreshes);
    void InstantiateDeals();
    std::string GetLocalizationString(const ShopDeal::ShopPool& pool) const;
    void OnFinishedAd();
    void OnFailedAd();
    // Reads "Shop Values" (a JSON text); a text that does not read leaves everything off.
    void ReadValues(const std::string& json);

    static bool DealCollected(int i);
    static void PurchasedDeal(int id);
    static void PurchasedValuePack(int siblingIndex);
    static bool HasNonConsumable(const std::string& id);
    // Records the id once; a first record counts for a running restore.
    static void PurchasedNonConsumable(const std::string& id);
    static bool HasFirstPurchase(CurrencyType type);
    static void FirstPurchase(CurrencyType type);

    // --- the rules, for the page and its tests
    // 04:00 UTC of the day after the draw's calendar date.
    static DateTime ResetDateFor(DateTime drawn);
    // Blood for a refresh after `refreshes` made since the daily reset.
    static int RefreshCost(int refreshes);
    // The index drawn from `pool` for r in [0, sum of rates]; -1 for an empty pool.
    static int DrawIndex(const std::vector<ShopDeal::ShopPool>& pool, float r);
    // Hours and minutes left as the countdown shows them (minutes rounded up, at most 59).
    static std::pair<int, int> CountdownParts(DateTime now, DateTime until);
    // The value-pack templates a new cycle offers: all but the excluded, or all when none is left
    // (the exclusions are then emptied).
    static std::vector<int> OfferedValuePacks(int count, std::vector<int32_t>& excluded);
    // Whether value packs show on the day of the shifted clock `shifted`.
    static bool ValueDay(DateTime shifted);

    bool LoadSaveFile();
    ShopSaveFile CreateSaveData() const;
    void Save();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTick() override;
    void OnDestroy() override;

  private:
    engine::Routine<> Setup();
    void DestroyChildren(engine::SceneObject* parent);
    void UpdateDeals(DateTime now);
    void UpdateRefreshButton(const std::string& countdown);
    void UpdateValuePacks(DateTime now);
    std::string CountdownText(DateTime now) const;
    // The deals' own generator: a copy of the shared one's state at the first draw, so the
    // first deals are those the shared one would give (a seeded run draws the same), and later
    // draws leave the shared sequence (and a seeded replay) as it was.
    std::optional<engine::RandomState> dealRandom_;
};
DUSK_RECORD(ShopView::ShopDeal::ShopPool, "ShopView+ShopDeal+ShopPool", (),
            (Title, LocalizationString, Currency, Price, Rate, Content, DealName))
DUSK_RECORD(ShopView::ShopDeal, "ShopView+ShopDeal", (), (Name, Pool))

}  // namespace dusk
