// The mailbox pays into the idle economy's wallet and the necromancer's wardrobe.
#include "economy/IdleManager.h"
#include "inventory/CharacterController.h"
#include "online/IMailboxRewards.h"

namespace dusk {

namespace {

class MailboxRewards final : public IMailboxRewards {
  public:
    MailboxRewards() { Register(this); }

    bool Ready() override { return IdleManager::IsReady(); }
    void AddCurrency(CurrencyType type, double amount) override {
        IdleManager::AddCurrencyWithAnimation(type, amount);
    }
    void AddSkin(EquipmentType type, int id) override {
        CharacterController::AddSkin(type, id);
        CharacterController* c = CharacterController::Instance();
        if (!c) return;
        // Shown once the reward's celebration has had its moment.
        constexpr float kShowDelay = 2.2f;
        switch (type) {
            case EquipmentType::Head:
            case EquipmentType::Body:
            case EquipmentType::Staff:
            case EquipmentType::OffHand:
                c->UpdateSprite(type, id, kShowDelay);
                break;
            default:
                break;
        }
    }
};

MailboxRewards rewards;

}  // namespace

}  // namespace dusk
