#pragma once
// The popup that sells one limited offer: the player picks a size (Small, Big, Deluxe), picks
// exactly Max rewards from that size's list, and buys the size's store product; the picks are
// then paid out and the offer is bought. A free offer (a purchase that failed while paying out)
// opens on its size, locked, with a free claim button instead. Picks are kept per size until
// the popup closes; it opens again on Deluxe with nothing picked.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/config/LimitedPurchaseConfiguration.h"
#include "core/events/EventManager.h"
#include "engine/Ref.h"
#include "online/LimitedOffer.h"
#include "platform/store/Store.h"
#include "ui/Popup.h"

namespace dusk::engine {
class SceneObject;
}
namespace dusk::engine::ui {
class Button;
class Label;
class Toggle;
}  // namespace dusk::engine::ui

namespace dusk {

class LimitedPurchasePopupView : public Popup {
  public:
    enum class PurchaseSize : int32_t { Small = 0, Big = 1, Deluxe = 2 };
    // The size's name as analytics gets it ("Small", "Big", "Deluxe"); empty outside them.
    static std::string SizeName(int size);
    // Builds one row entry under a container; set with the scene.
    using Template = std::function<engine::SceneObject&(engine::SceneObject& parent)>;

    // Debug switch: every completion fails.
    bool FailPurchase = false;
    PurchaseSize Size = PurchaseSize::Big;
    int Max = 5;
    LimitedOffer Model;
    // Used only when no manager exists.
    engine::Ref<LimitedPurchaseConfiguration> Configuration;
    // An empty pick slot (a button); a reward choice (a RewardView and a
    // LimitedPurchaseRewardView, with a toggle); a picked reward (a button with a RewardView).
    Template EmptySlotTemplate, RewardTemplate, PickedTemplate;
    engine::Ref<engine::ui::Label> MessageTMP, TimeTMP, ValueTMP;
    engine::Ref<engine::ui::Toggle> SmallToggle, BigToggle, DeluxeToggle;
    // Each holds the store component of its size's product.
    engine::Ref<engine::ui::Button> SmallBuyButton, BigBuyButton, DeluxeBuyButton;
    engine::Ref<engine::ui::Button> FreeBuyButton, ConfirmButton;
    engine::Ref<engine::SceneObject> PurchaseContent, RewardsContent, RewardsParent;

    static LimitedPurchasePopupView* Instance();

    // The configuration in use: the manager's, else this popup's own.
    const LimitedPurchaseReference& Settings() const;
    void SetModel(const LimitedOffer& offer);
    void SetSize(PurchaseSize size);
    void UpdateData();
    bool IsMaxed() const;
    void AddPurchase(const RewardConfig& reward, int index);
    void RemovePurchase(int index);
    // The selected size's picks hold the reward entry at `index` of its list.
    bool ContainsPurchase(int index) const;
    std::vector<RewardConfig> Picks() const;
    // The selected size's buy button: keeps the picks, then asks the store.
    void PressedBuy();
    // The store's completion of a buy button.
    void OnPurchaseComplete(const platform::StorePurchase& purchase);
    void OnFreePurchaseComplete();
    void OnShopItemPurchased(const EventSender& sender, Product product);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTick() override;

  private:
    const LimitedPurchase* SizeRecord() const;
    engine::ui::Toggle* ToggleOf(PurchaseSize size) const;
    engine::ui::Button* BuyButtonOf(PurchaseSize size) const;
    void RefreshTime();
    void RebuildPicked();
    void RebuildChoices();
    void Failed(const std::string& message, bool free);
    // Picks per size: indices into the size's reward list, in pick order.
    std::map<PurchaseSize, std::vector<int>> _purchases;
    std::optional<std::string> _purchase;
    // The frame of the last refresh: one a frame however many callers ask.
    int64_t _updateFrame = -1;
};

}  // namespace dusk
