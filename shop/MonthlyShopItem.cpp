#include "shop/MonthlyShopItem.h"

#include <array>
#include <charconv>
#include <string_view>

#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "platform/Preferences.h"
#include "shop/ShopItemView.h"

namespace dusk {

namespace {
constexpr std::array<std::string_view, 3> kMonthlyTags{"Luxury Pack", "Selection Chest",
                                                       "Extravagant Chest"};

// The reset instant a record lasts until; nothing for no record or one that does not read.
std::optional<DateTime> BoughtUntil(const std::string& key) {
    if (!platform::Preferences::Has(key)) return std::nullopt;
    const std::string text = platform::Preferences::GetString(key);
    int64_t ticks = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return DateTimeManager::FromTicks(ticks);
}
}  // namespace

std::string MonthlyShopItem::PrefsKey(const std::string& tag) { return "monthlyBought_" + tag; }

bool MonthlyShopItem::Monthly(const std::string& tag) {
    for (std::string_view t : kMonthlyTags)
        if (t == tag) return true;
    return false;
}

bool MonthlyShopItem::BoughtThisMonth(const std::string& tag) {
    const std::optional<DateTime> until = BoughtUntil(PrefsKey(tag));
    return until && DateTimeManager::UtcNow() < *until;
}

void MonthlyShopItem::Purchased(const std::string& tag, DateTime now) {
    const DateTime until = DateTimeManager::MonthlyResetAfter(now);
    platform::Preferences::SetString(PrefsKey(tag),
                                     std::to_string(DateTimeManager::ToTicks(until)));
    // On disk with the purchase: a restart does not sell the month again.
    platform::Preferences::Flush();
}

void MonthlyShopItem::OnCreate() { _shopItemView = object().GetComponent<ShopItemView>(); }

void MonthlyShopItem::OnEnable() {
    EventManager::SHOP_ITEM_PURCHASED.Add(this, &MonthlyShopItem::OnPurchased);
}
void MonthlyShopItem::OnDisable() {
    EventManager::SHOP_ITEM_PURCHASED.Remove(this, &MonthlyShopItem::OnPurchased);
}

void MonthlyShopItem::OnPurchased(const EventSender&, Product& product) {
    const ShopItemView* view = _shopItemView.get();
    if (!view || !Monthly(Tag) || product.id != view->ProductID()) return;
    Purchased(Tag, DateTimeManager::UtcNow());
}

void MonthlyShopItem::OnTick() {
    const ShopItemView* view = _shopItemView.get();
    if (!view || !Monthly(Tag) || !DateTimeManager::IsReady()) return;
    if (engine::ui::Button* button = view->Button.get())
        button->interactable = !BoughtThisMonth(Tag);
}

}  // namespace dusk
