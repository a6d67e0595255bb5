/*
 * Runs one entry of the shop, from its labels to the delivery of what was bought. A press goes
 * either to the store button, for real money, or through a confirming question to a charge in game
 * currency that is paid out on the spot. Store answers come back through the button's callbacks:
 * Complete waits for the managers it needs, applies the payouts, records the purchase and lets
 * Commit save everything before the transaction is finished. A transaction already marked credited
 * is only finished, never paid again. Entries without a product id listen to the store's general
 * completion event instead.
 */
#include "shop/ShopItemView.h"

#include <array>
#include <charconv>
#include <utility>

#include <fmt/format.h>
#include <boost/multiprecision/cpp_dec_float.hpp>

#include "campaign/bloodrite/BloodRiteControllerK1.h"
#include "campaign/bloodrite/BloodRiteControllerK2.h"
#include "core/audio/AudioManager.h"
#include "core/config/CatalogReference.h"
#include "core/events/EventManager.h"
#include "core/rewards/ISeasonalEvent.h"
#include "core/save/DataManager.h"
#include "core/settings/SettingsManager.h"
#include "core/text/NumberFilter.h"
#include "core/text/TextReplace.h"
#include "economy/IdleManager.h"
#include "economy/IncomeBoostController.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "inventory/BagSlot.h"
#include "inventory/ChestPopupView.h"
#include "inventory/InventoryManager.h"
#include "inventory/ItemObject.h"
#include "online/AnalyticsManager.h"
#include "platform/Preferences.h"
#include "platform/app/AppInfo.h"
#include "platform/localization/Localization.h"
#include "platform/store/StorePurchaseButton.h"
#include "shop/BattlePassManager.h"
#include "shop/PiggyBankManager.h"
#include "shop/PurchaseView.h"
#include "shop/ShopView.h"
#include "shop/VladSpecialOffersManager.h"
#include "ui/GUIManager.h"
#include "ui/LoadingController.h"
#include "ui/StyleGuide.h"

namespace dusk {

namespace {

using platform::PayoutKind;
using platform::StorePayout;

// Only membership matters here, not position: buying any of these packs can trigger the first
// purchase bonus in ApplyPayouts.
constexpr std::array<std::string_view, 6> kBloodPacks{"small_blod_dose",     "small_blod_vial",
                                                      "pack_of_blood_vials", "royal_blood",
                                                      "royal_blood_pack",    "blood_bath"};

// The product's name after the application prefix; empty for another application's id.
std::string_view Name(std::string_view id) {
    const std::string_view app = platform::AppInfo::Identifier();
    // The dot must follow the prefix directly. For an application "a.b", the id "a.b.royal_blood"
    // gives "royal_blood", while "a.bc.royal_blood" and the bare "a.b." both give an empty name,
    // which matches none of the product names tested here.
    if (id.size() <= app.size() + 1 || !id.starts_with(app) || id[app.size()] != '.') return {};
    return id.substr(app.size() + 1);
}

template <size_t N>
int IndexOf(const std::array<std::string_view, N>& names, std::string_view name) {
    for (size_t i = 0; i < N; ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

constexpr std::array<std::pair<std::string_view, CurrencyType>, 15> kCurrencies{{
    {"nether", CurrencyType::Nether},
    {"soul", CurrencyType::Souls},
    {"blood", CurrencyType::Blood},
    {"heart", CurrencyType::Hearts},
    {"pumpkin", CurrencyType::Pumpkins},
    {"cookie", CurrencyType::Cookies},
    {"coffin_normal", CurrencyType::CoffinsNormal},
    {"coffin_faction", CurrencyType::CoffinsFaction},
    {"pages", CurrencyType::Pages},
    {"scrolls", CurrencyType::Scrolls},
    {"tomes_necromancer", CurrencyType::TomesNecromancer},
    {"tomes_zombie", CurrencyType::TomesZombie},
    {"tomes_skeletal", CurrencyType::TomesSkeletal},
    {"tomes_ethereal", CurrencyType::TomesEthereal},
    {"tomes_vampiric", CurrencyType::TomesVampiric},
}};

constexpr std::array<std::pair<std::string_view, EquipmentType>, 4> kEquipment{{
    {"hood", EquipmentType::Head},
    {"robe", EquipmentType::Body},
    {"staff", EquipmentType::Staff},
    {"offhand", EquipmentType::OffHand},
}};

constexpr std::array<std::string_view, 7> kChests{
    "chest_small",     "chest_medium",    "chest_big",        "chest_huge",
    "chest_legendary", "chest_selection", "chest_extravagant"};

template <class T, size_t N>
const T* Lookup(const std::array<std::pair<std::string_view, T>, N>& table, std::string_view key) {
    // Bound by reference on purpose: the returned pointer leads into the table itself, which
    // outlives the call. A copy made for the loop would be gone by then.
    for (const auto& [name, value] : table)
        if (name == key) return &value;
    return nullptr;
}

// Permanent unlocks rather than goods. ApplyPayouts comes here even for a product that is already
// owned, so any branch may run again for the same player. A subtype not listed does nothing, and
// so does one whose controller or event is absent.
void ApplyOther(const std::string& subtype) {
    if (subtype == "remove_ads") {
        SettingsManager::SetRemoveAds(true);
    } else if (subtype == "extend_offline_earnings") {
        SettingsManager::SetExtendOfflineEarnings(true);
    } else if (subtype == "reliquary_premium") {
        IncomeBoostController::UnlockPremmium();
    } else if (subtype == "blood_rite") {
        if (auto* rite = BloodRiteControllerK1::Instance()) rite->Unlock();
    } else if (subtype == "blood_sacrament") {
        if (auto* rite = BloodRiteControllerK2::Instance()) rite->Unlock();
    } else if (subtype == "halloween_vlad" || subtype == "halloween_didozo") {
        if (ISeasonalEvent* halloween = ISeasonalEvent::Halloween()) halloween->UnlockSkins();
    } else if (subtype == "christmas_vlad" || subtype == "christmas_didozo") {
        if (ISeasonalEvent* christmas = ISeasonalEvent::Christmas()) christmas->UnlockSkins();
    }
}

void ApplyPayout(const StorePayout& p, double bloodMultiplier) {
    // The inventory counts whole pieces.
    const int whole = static_cast<int>(p.quantity);
    if (p.kind == PayoutKind::Other) return ApplyOther(p.subtype);
    if (p.kind == PayoutKind::Currency) {
        const CurrencyType* c = Lookup(kCurrencies, p.subtype);
        if (!c) return;
        // In the wallet at once: the purchase is finished only after its payout is saved.
        const double amount = *c == CurrencyType::Blood ? bloodMultiplier * p.quantity : p.quantity;
        IdleManager::AddAny(*c, amount);
        return;
    }
    if (p.kind != PayoutKind::Item) return;
    // The subtype decides between equipment, where the payout's data holds the rank, and a chest,
    // which is passed on by its name. A subtype in neither table adds nothing.
    if (const EquipmentType* e = Lookup(kEquipment, p.subtype)) {
        int rank = 0;
        // The catalogue refuses a rank that is not a whole number.
        std::from_chars(p.data.data(), p.data.data() + p.data.size(), rank);
        InventoryManager::AddEquipment(*e, rank, whole);
    } else if (IndexOf(kChests, p.subtype) >= 0) {
        InventoryManager::AddPayoutChest(p.subtype, whole);
    }
}

std::string Translate(const std::string& term) {
    // A term without a translation is shown as it stands.
    return platform::Localization::GetTranslation(term).value_or(term);
}

void ShowFailure(const std::string& questionKey, const platform::StoreProduct& product,
                 std::optional<Question::Pairs> questionKeys) {
    Question q;
    q.titleKey = "Value";
    q.titleReplaceKeys = Question::Pairs{{"value", product.title}};
    q.questionKey = questionKey;
    q.questionReplaceKeys = std::move(questionKeys);
    q.yesKey = "Okay";
    q.centered = true;
    GUIManager::ShowQuestion(q);
}

}  // namespace

std::string ShopItemView::ProductID() const {
    // The store button's id wins over the entry's own ID, so labels, value badge and purchase all
    // refer to the same product.
    if (const platform::StorePurchaseButton* b = iapButton.get()) return b->productId;
    return ID;
}

void ShopItemView::OnCreate() {
    iapButton = object().GetComponent<platform::StorePurchaseButton>();
    if (!Button) Button = object().GetComponent<engine::ui::Button>();
    if (platform::StorePurchaseButton* b = iapButton.get()) {
        b->onPurchaseComplete = [this](const platform::StorePurchase& p) { OnPurchaseComplete(p); };
        b->onPurchaseFailed = [this](const platform::StoreProduct& p,
                                     platform::PurchaseFailureReason r) { OnPurchaseFailed(p, r); };
    }
    if (engine::ui::Button* button = Button.get())
        button->onClick.Add(this, &ShopItemView::PressedButton);
}

void ShopItemView::OnEnable() {
    // An entry with no product id has no purchase of its own to wait for, so while enabled it
    // takes part in every completion the store announces. Entries with an id get theirs through
    // the button callbacks set in OnCreate.
    if (ProductID().empty())
        platform::Store::Instance().PurchaseCompleted.Add(this, &ShopItemView::Restored);
}
void ShopItemView::OnDisable() {
    platform::Store::Instance().PurchaseCompleted.Remove(this, &ShopItemView::Restored);
}

void ShopItemView::OnStart() {
    Relabel();
    // The flag keeps the handler from being added twice and tells OnDestroy whether there is one
    // to remove, since an object can be destroyed before it ever started.
    if (!followingLanguage_) {
        platform::Localization::OnLocalizeEvent.Add(this, &ShopItemView::Relabel);
        followingLanguage_ = true;
    }
    if (AmountTMP && Reward.type != RewardType::None)
        AmountTMP->text = NumberFilter::Format(Reward.amount, false);
}

void ShopItemView::OnDestroy() {
    if (followingLanguage_)
        platform::Localization::OnLocalizeEvent.Remove(this, &ShopItemView::Relabel);
    followingLanguage_ = false;
}

void ShopItemView::Relabel() {
    SetPriceText();
    TranslateTitle();
    TranslateValue();
}

void ShopItemView::SetPriceText() {
    engine::ui::Label* label = PriceText.get();
    // Only prices in game currency are written here. Store prices are filled in by FrameUpdate, so
    // the two never compete for the label.
    if (!label || !PayWithCurrency) return;
    const std::string amount =
        Price >= 10000 ? NumberFilter::Format(Price, true) : NumberFilter::Format(Price, false);
    _price = amount + " " + StyleGuide::CurrencyIconString(Currency, 150);
    label->text = _price;
}

void ShopItemView::TranslateTitle() {
    if (DoNotTranslate || !TitleTMP) return;
    TitleTMP->text = LocalizationString.empty() ? Title : Translate(LocalizationString);
}

void ShopItemView::TranslateValue() {
    engine::ui::Label* label = ValueTMP.get();
    if (!label) return;
    // The value comes from the shop's catalogue by product id. Zero or less means there is nothing
    // to advertise, so the label's parent, the badge around it, is hidden as well.
    const int32_t value = ShopView::Catalog().Value(ProductID());
    if (value <= 0) {
        if (engine::SceneObject* badge = label->object().parent()) badge->SetActive(false);
        return;
    }
    // Taken only once, before the first overwrite: on a later language change the label already
    // holds a translated text.
    if (_value.empty()) _value = label->text;
    label->text = TextReplace::ProcessDynamicText(Translate("Battlepass/Value"),
                                                  {{"amount", std::to_string(value)}});
}

std::string ShopItemView::KunaPriceText(const platform::Decimal& price) {
    using Exact = boost::multiprecision::cpp_dec_float_50;
    // The price goes in as text and is divided in decimal, so no binary rounding gets into the
    // result. At 7.5345 kuna to the euro, 15.069 kn comes out as exactly 2 €, where a double could
    // show a long tail of digits.
    const Exact kuna(price.ToString());
    const Exact euro = kuna / Exact("7.53450");
    // Whole digits as they are, no trailing zeros: 75.345 kn is exactly 10 €.
    auto text = [](const Exact& v) { return v.str(28, std::ios_base::fmtflags(0)); };
    return fmt::format("{0}kn / {1}\u20ac", text(kuna), text(euro));
}

std::string ShopItemView::StorePriceText() {
    const platform::StorePurchaseButton* b = iapButton.get();
    if (!b) return {};
    // Looked up once and then kept, because FrameUpdate asks for this text on each tick. While the
    // catalogue does not have the product, the button's own price text is used and the next call
    // looks again.
    if (!storeProduct_) {
        const platform::CatalogueProduct* p =
            platform::Store::Instance().Catalogue().Find(b->productId);
        if (!p) return b->PriceText();
        storeProduct_ = p->product;
    }
    if (storeProduct_->isoCurrency == "HRK") return KunaPriceText(storeProduct_->price);
    return b->PriceText();
}

void ShopItemView::OnTick() {
    if (!Blocked) FrameUpdate();
}

void ShopItemView::FrameUpdate() {
    const engine::ui::Button* button = Button.get();
    // A button that cannot be pressed stands for an entry already collected: its price is emptied
    // and the Collected mark shown. An entry without a button counts as available.
    const bool disabled = button && !button->interactable;
    if (engine::ui::Label* label = PriceText.get()) {
        if (disabled)
            label->text.clear();
        else if (const platform::StorePurchaseButton* b = iapButton.get();
                 b && !PayWithCurrency && b->enabled() && b->priceLabel) {
            // A price that cannot be shown keeps the last one.
            try {
                label->text = StorePriceText();
            } catch (const std::exception&) {
            }
        }
    }
    if (engine::SceneObject* c = Collected.get()) c->SetActive(disabled);
}

void ShopItemView::PressedButton() {
    platform::StorePurchaseButton* store = iapButton.get();
    // An enabled store button takes the press even when PayWithCurrency is set. The loading
    // overlay raised here stays up until the store answers; Complete or OnPurchaseFailed lowers
    // it.
    if (!PayWithCurrency || (store && store->enabled())) {
        if (!store) return;
        LoadingController::Activate();
        store->Press();
        return;
    }
    // Blood is checked against the premium balance and Nether against the soft one. An entry
    // priced in any other currency never counts as affordable.
    const bool affordable =
        (Currency == CurrencyType::Blood && Price <= IdleManager::PremiumCurrency()) ||
        (Currency == CurrencyType::Nether && Price <= IdleManager::SoftCurrency());
    const bool chest = Reward.type == RewardType::Item && Reward.itemType == ItemType::Chest;
    // A chest is shown in the chest popup, which decides whether it can be bought.
    if (chest && Price > 0) {
        ShopView* shop = ShopView::Instance();
        dusk::ChestPopupView* popup = shop ? shop->ChestPopupView.get() : nullptr;
        ItemObject* item = Reward.ItemObject();
        // If the popup or the item cannot be found, the chest goes on through the ordinary check
        // and question below.
        if (popup && item) {
            auto slot = std::make_shared<BagSlot>(item->ID, item->CreateItem(Reward.rank, 1),
                                                  Reward.amount);
            popup->SetData(std::move(slot), InventoryManager::ChestsBag(), this);
            popup->Show();
            return;
        }
    }
    if (!affordable) {
        // Too little blood leads to the blood pack offer for this price; too little of anything
        // else just ends the press.
        if (Currency == CurrencyType::Blood) GUIManager::ShowBloodPack(Price);
        return;
    }
    // A free entry needs no question. It also skips PressedConfirm, and with it the charge, the
    // confirm sound and onConfirm.
    if (Price <= 0) return Payout();
    Question q;
    q.titleKey = "Value";
    std::string title = TitleTMP ? TitleTMP->text : Title;
    // Titles may be broken over lines to fit the entry; in the question "Blood\nPack" has to read
    // "Blood Pack".
    for (char& c : title)
        if (c == '\n') c = ' ';
    q.titleReplaceKeys = Question::Pairs{{"value", title}};
    q.questionKey = "PurchaseRequest";
    q.yesKey = "Value";
    q.yesSheet = "Title";
    q.yesReplaceKeys = Question::Pairs{{"value", PriceText ? PriceText->text : ""}};
    q.centered = true;
    // The question can stay open longer than this entry lives, so the answer holds a Ref and
    // checks it instead of capturing the raw pointer.
    engine::Ref<ShopItemView> self = this;
    q.answer = [self](bool yes) {
        if (ShopItemView* v = self.get(); v && yes) v->PressedConfirm();
    };
    GUIManager::ShowQuestion(q);
}

void ShopItemView::PressedConfirm() {
    // Checked again here: the balance may have changed since the question was asked.
    const bool blood = Currency == CurrencyType::Blood;
    const bool nether = Currency == CurrencyType::Nether;
    if ((blood && Price > IdleManager::PremiumCurrency()) ||
        (nether && Price > IdleManager::SoftCurrency())) {
        if (blood) GUIManager::ShowBloodPack(Price);
        return;
    }
    if (blood) {
        // Charges are negative additions: a price of 500 adds -500 to the balance. The check above
        // has made sure that this does not take it below zero.
        IdleManager::AddPremiumCurrency(-Price, 0);
        AnalyticsManager::ShopItemBoughtWithBlood(TitleTMP ? TitleTMP->text : Title, Price);
    } else if (nether) {
        IdleManager::AddSoftCurrency(-Price);
    }
    Payout();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayShopConfirmSFX();
    if (onConfirm) onConfirm();
}

void ShopItemView::Payout() {
    // Paid in the same step as the charge, so nothing can come between them.
    if (Reward.type == RewardType::Currency) {
        IdleManager::AddAny(Reward.currencyType, Reward.amount);
    } else if (Reward.type == RewardType::Item) {
        if (ItemObject* item = Reward.ItemObject())
            if (BagObject* bag = InventoryManager::Bag(Reward.itemType))
                bag->AddItem(item->CreateItem(Reward.rank, Reward.level), Reward.amount, false);
    }
    // Where the entry sits in the scene tells which offer it belongs to: the parent's tag names
    // the kind, and for a deal the parent's position among its siblings names the deal.
    if (engine::SceneObject* parent = object().parent()) {
        if (parent->tag == "Deal") ShopView::PurchasedDeal(parent->siblingIndex());
        if (parent->tag == "Extravagant Chest")
            if (auto* offers = VladSpecialOffersManager::Instance())
                offers->PurchasedExtravagantChest();
    }
    EventManager::ON_SHOP_ITEM_PURCHASED_ANY();
}

// Shared by Complete and Restored. Both must call it before they record the product as owned,
// because the ownership test below decides whether goods are paid or just unlocks.
void ShopItemView::ApplyPayouts(const platform::StoreProduct& product,
                                const std::vector<platform::StorePayout>& payouts) {
    const std::string_view name = Name(product.id);
    double multiplier = 1;
    // The bonus is used up here, before the payouts run, so it applies to one purchase only. A
    // payout of 80 blood is then credited as 160, and the next pack pays its plain amount.
    if (IndexOf(kBloodPacks, name) >= 0 && !ShopView::HasFirstPurchase(CurrencyType::Blood)) {
        ShopView::FirstPurchase(CurrencyType::Blood);
        multiplier = 2;
    }
    constexpr std::array<std::string_view, 3> kHalloween{"small_halloween", "big_halloween",
                                                         "huge_halloween"};
    constexpr std::array<std::string_view, 3> kChristmas{"small_christmas", "big_christmas",
                                                         "extravagant_christmas"};
    // The position in the array is the bundle number passed to the event: small is 0, big is 1 and
    // huge is 2. Reordering the names would report the wrong bundle. The Christmas names below
    // work the same way.
    if (int i = IndexOf(kHalloween, name); i >= 0)
        if (ISeasonalEvent* halloween = ISeasonalEvent::Halloween()) halloween->OnBundleBought(i);
    if (int i = IndexOf(kChristmas, name); i >= 0)
        if (ISeasonalEvent* christmas = ISeasonalEvent::Christmas()) christmas->OnBundleBought(i);
    if (name == "piggy_bank")
        if (PiggyBankManager* bank = PiggyBankManager::Instance()) bank->OnCollected();
    if (name.starts_with("didozo_pass_")) battle_pass::BattlePassManager::UnlockPremium();
    // An owned product delivered again brings back its unlocks, never its goods.
    const bool owned = ShopView::HasNonConsumable(product.id);
    for (const StorePayout& p : payouts) {
        if (p.kind != PayoutKind::Other && owned) continue;
        // One payout the game cannot place does not stop the others.
        try {
            ApplyPayout(p, multiplier);
        } catch (const std::exception& e) {
            engine::Log::Error("Shop: payout {} of {} not paid ({})", p.subtype, product.id,
                               e.what());
        }
    }
}

void ShopItemView::ReportPlace() {
    VladSpecialOffersManager* offers = VladSpecialOffersManager::Instance();
    // The starter pack is recognised by this object's own tag, whereas the offers below go by the
    // parent's. Value packs and deals are reported to the shop even when there is no offers
    // manager.
    if (offers && object().tag == "Starter Pack") offers->PurchasedStarterPack();
    engine::SceneObject* parent = object().parent();
    if (!parent) return;
    if (offers) {
        // The Extravagant Chest is a store product too: bought for money, it is this month's.
        if (parent->tag == "Selection Chest") offers->PurchasedSelectionChest();
        if (parent->tag == "Luxury Pack") offers->PurchasedLuxuryPack();
        if (parent->tag == "Extravagant Chest") offers->PurchasedExtravagantChest();
    }
    if (parent->tag == "Value Pack") ShopView::PurchasedValuePack(parent->siblingIndex());
    if (parent->tag == "Deal") ShopView::PurchasedDeal(parent->siblingIndex());
}

namespace {

void Step(std::string_view step) {
    // An optional hook that hears how far a delivery has come: "answered", "paid", "committed",
    // "saved" for each stored entry, then "finished". Without a hook nothing happens.
    if (ShopItemView::DeliveryStep) ShopItemView::DeliveryStep(step);
}

// The features a product's payout goes to are there to take it.
bool PayoutReady(const platform::StoreProduct& product) {
    // ApplyPayouts passes over a missing piggy bank manager without a word, so Complete has to
    // wait here first or the purchase would be finished with nothing collected. All other products
    // are ready at once.
    const std::string_view name = Name(product.id);
    if (name == "piggy_bank" && !PiggyBankManager::IsReady()) return false;
    if (name.starts_with("didozo_pass_") && !battle_pass::BattlePassManager::Instance())
        return false;
    return true;
}

}  // namespace

bool ShopItemView::FinishIfCredited(const std::string& tx) {
    platform::Store& store = platform::Store::Instance();
    if (!store.Credited(tx)) return false;
    // Paid before the game could finish it: finishing is all that is left.
    try {
        store.FinishTransaction(tx);
    } catch (const std::exception& e) {
        engine::Log::Error("Shop: {} stays pending ({})", tx, e.what());
    }
    // True even if finishing failed: the answer means "already paid", and the caller must not pay
    // again. The transaction stays pending and can be finished another time.
    return true;
}

// Expects the payout to be applied in memory already and makes it last in three stages: one write
// of the saves together with the credit mark, then each save into its own place, and finally the
// release of the transaction.
void ShopItemView::Commit(const std::string& tx) {
    platform::Store& store = platform::Store::Instance();
    Step("paid");
    // Payout and credit mark reach the disk in one write: the queued saves go into the
    // preferences with the mark. A kill before it pays nothing (the purchase comes again); a
    // kill after it replays the saves at the next start, where the purchase is only finished.
    // (A failed write leaves the preferences changed, so the second flush tries it again.)
    store.NoteCredited(tx);
    DataManager::SaveQueue();
    if (!platform::Preferences::Flush()) {
        engine::Log::Error("Shop: {} could not be committed; marked credited on its own", tx);
        try {
            store.MarkCredited(tx);
        } catch (const std::exception& e) {
            engine::Log::Error("Shop: {} cannot be credited ({})", tx, e.what());
        }
    }
    Step("committed");
    // The payout is in its own files before the store forgets the transaction.
    bool saved = true;
    // Entries are written one by one and the loop ends at the first that fails. The transaction is
    // then left unfinished, and since it was noted as credited, its next delivery goes through
    // FinishIfCredited instead of paying twice.
    while (saved && DataManager::HasQueued()) {
        saved = DataManager::SaveQueuedEntry(*DataManager::NextQueuedKey());
        Step("saved");
    }
    if (saved) {
        try {
            // The store's own record keeps the credit once the preferences let go of it.
            store.MarkCredited(tx);
            store.FinishTransaction(tx);
        } catch (const std::exception& e) {
            engine::Log::Error("Shop: {} stays pending ({})", tx, e.what());
        }
        Step("finished");
    }
}

void ShopItemView::OnPurchaseComplete(const platform::StorePurchase& purchase) {
    // Run as a routine because the wait for the managers can last many frames.
    StartRoutine(Complete(purchase), "Complete");
}

// The purchase is taken by value: the routine goes on after the caller's reference has ended, and
// the wait condition below refers to the copy kept in the routine.
engine::Routine<> ShopItemView::Complete(platform::StorePurchase purchase) {
    Step("answered");
    // The special offers too, when there are any: a pack they sell is recorded with its payout.
    // Every manager the payout needs, too: until they are there the purchase stays open, and
    // pending, so a quit meanwhile brings it again at the next start.
    co_await engine::Until([&purchase] {
        const VladSpecialOffersManager* offers = VladSpecialOffersManager::Instance();
        return IdleManager::IsReady() && InventoryManager::IsReady() &&
               (!offers || offers->IsLoaded) && PayoutReady(purchase.product);
    });
    const std::string& tx = purchase.transactionId;
    // Tested after the wait and before any payout, so a repeated delivery causes no goods, no
    // analytics, no celebration and no purchase event.
    if (FinishIfCredited(tx)) {
        LoadingController::Deactivate();
        co_return;
    }
    const platform::StoreProduct& product = purchase.product;
    ApplyPayouts(product, purchase.payouts);
    ReportPlace();
    // Asked before the product is recorded just below; afterwards a first purchase would look like
    // an owned one and go unreported.
    if (!ShopView::HasNonConsumable(product.id)) AnalyticsManager::ShopItemBoughtWithMoney(product);
    if (product.type == platform::ProductType::NonConsumable)
        ShopView::PurchasedNonConsumable(product.id);
    // Comes after the payouts and the shop's records, so that the same write covers them all.
    Commit(tx);
    LoadingController::Deactivate();
    // Blocked silences only the sound and the celebration; the goods are already paid and the
    // event below is still sent.
    if (!Blocked)
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayShopConfirmSFX();
    if (!Blocked) PurchaseView::Show(product.title);
    platform::StoreProduct record = product;
    EventManager::ON_SHOP_ITEM_PURCHASED(record);
}

void ShopItemView::OnPurchaseFailed(const platform::StoreProduct& product,
                                    platform::PurchaseFailureReason reason) {
    using R = platform::PurchaseFailureReason;
    LoadingController::Deactivate();
    // A duplicate means the store still holds an earlier purchase of this product. If one is
    // pending and uncredited, it is sent through the normal completion, with the payouts taken
    // from the catalogue because the pending record is matched by product id alone.
    if (reason == R::DuplicateTransaction) {
        // Only a completion of this product that was never credited is paid.
        platform::Store& store = platform::Store::Instance();
        for (const platform::StoreCompletion& c : store.Pending()) {
            if (c.productId != product.id || store.Credited(c.transactionId)) continue;
            const platform::CatalogueProduct* p = store.Catalogue().Find(c.productId);
            if (!p) break;
            OnPurchaseComplete({p->product, p->payouts, c.transactionId});
            break;
        }
    }
    // A cancelled purchase was the player's own choice and needs no message. The check stands
    // after the recovery above, so a blocked entry still delivers a pending purchase.
    if (Blocked || reason == R::UserCancelled) return;
    if (reason == R::DuplicateTransaction)
        return ShowFailure("PurchaseFailedDuplicate", product, std::nullopt);
    // The message carries the failure reason as its number.
    ShowFailure("PurchaseFailedDefault", product,
                Question::Pairs{{"code", std::to_string(static_cast<int32_t>(reason))}});
}

void ShopItemView::Restored(const platform::StoreProduct& product) {
    // An owned product delivered again: its unlocks, the shop's record, and analytics once.
    const platform::CatalogueProduct* p = platform::Store::Instance().Catalogue().Find(product.id);
    // On a product's first delivery this pays goods and unlocks; once the shop has it on record,
    // only the unlocks are applied again. The record is therefore written last, after the payouts
    // and the analytics test.
    if (p) ApplyPayouts(product, p->payouts);
    if (!ShopView::HasNonConsumable(product.id)) AnalyticsManager::ShopItemBoughtWithMoney(product);
    if (product.type == platform::ProductType::NonConsumable)
        ShopView::PurchasedNonConsumable(product.id);
    LoadingController::Deactivate();
}

}  // namespace dusk
