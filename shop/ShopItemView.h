#pragma once
// One purchasable entry of the shop screens. A currency entry asks, then charges and pays in
// one step (the balance is checked again at the confirm). A money entry holds a store purchase
// component on its object: the store's completion pays what the product carries, once per
// transaction: the id is credited on disk before paying, the saves are written, and only then
// is the transaction finished, so a completion cut short comes again and is not paid twice. An
// entry without a product id takes the store's re-deliveries of owned products (restore).
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/rewards/RewardConfig.h"
#include "core/types/CurrencyType.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "platform/store/Store.h"

namespace dusk::engine {
class SceneObject;
}
namespace dusk::engine::ui {
class Button;
class Label;
}  // namespace dusk::engine::ui
namespace dusk::platform {
class StorePurchaseButton;
}

namespace dusk {

class ShopItemView : public engine::Behaviour {
  public:
    std::string LocalizationString;
    // A silent entry: no frame refresh, no failure dialog.
    bool Blocked = false;
    bool DoNotTranslate = false;
    RewardConfig Reward;
    bool PayWithCurrency = false;
    // The product id when there is no store component.
    std::string ID;
    std::string Title;
    CurrencyType Currency = CurrencyType::Blood;
    double Price = 0;
    engine::Ref<engine::ui::Label> TitleTMP;
    engine::Ref<engine::ui::Label> AmountTMP;
    engine::Ref<engine::ui::Label> PriceText;
    // The catalogue value badge's label; its parent is the badge, hidden without a value.
    engine::Ref<engine::ui::Label> ValueTMP;
    engine::Ref<engine::SceneObject> Collected;
    engine::Ref<engine::ui::Button> Button;
    // Called once a confirmed currency purchase is charged and paid.
    std::function<void()> onConfirm;

    // The store component's product, else ID.
    std::string ProductID() const;

    void PressedButton();
    // Charges and pays a currency purchase; nothing when the balance no longer covers it.
    void PressedConfirm();
    // Pays the reward of a currency purchase and reports where the entry sits.
    void Payout();

    // The store's answers.
    void OnPurchaseComplete(const platform::StorePurchase& purchase);
    void OnPurchaseFailed(const platform::StoreProduct& product,
                          platform::PurchaseFailureReason reason);
    // The price as a product in kuna shows it: "{kuna}kn / {euro}€", the euro amount the kuna
    // one divided by the fixed conversion rate, unrounded.
    static std::string KunaPriceText(const platform::Decimal& price);
    // The product-id effects and the payout table; the blood multiplier applies to "blood".
    static void ApplyPayouts(const platform::StoreProduct& product,
                             const std::vector<platform::StorePayout>& payouts);
    // Called at each step of a delivery, from the store's answer to the store finishing it, so
    // a test can end the process there as a kill would.
    static inline std::function<void(std::string_view step)> DeliveryStep;
    // A transaction already credited is finished (again); true when it was credited.
    static bool FinishIfCredited(const std::string& transactionId);
    // After the payout is in memory: the credit mark and the queued saves reach the disk in one
    // write, then the saves' own files, then the store finishes the transaction.
    static void Commit(const std::string& transactionId);

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTick() override;

  protected:
    virtual void FrameUpdate();

  private:
    engine::Routine<> Complete(platform::StorePurchase purchase);
    void Restored(const platform::StoreProduct& product);
    void ReportPlace();
    void SetPriceText();
    void TranslateTitle();
    void TranslateValue();
    // The three label updates, again after a change of language.
    void Relabel();
    // The store's price text of the product, or the kuna and euro text for a price in kuna.
    std::string StorePriceText();
    engine::Ref<platform::StorePurchaseButton> iapButton;
    std::string _price, _value;
    bool followingLanguage_ = false;
    // The store's product, looked up once.
    std::optional<platform::StoreProduct> storeProduct_;
};

}  // namespace dusk
