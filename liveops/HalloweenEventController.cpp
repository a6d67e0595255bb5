#include "liveops/HalloweenEventController.h"

#include "core/rewards/ISeasonalEvent.h"

namespace dusk {

void HalloweenEventController::PayMilestone(const MilestoneConfig& c) {
    if (c.ChestReward) return;
    if (c.HeartsReward >= 1)
        PayEventCurrency(CurrencyType::Hearts, c.HeartsReward);
    else if (c.ItemReward)
        PayEventSkin(c.ItemReward->Type, c.ItemReward->Id);
}

std::string HalloweenEventController::Deadline() {
    return EventIsActive() ? TimeLeftString() : kEventClosed;
}

std::shared_ptr<HalloweenEventController::SaveRecord> HalloweenEventController::CreateSaveData() {
    auto save = std::make_shared<SaveRecord>();
    FillSaveData(*save);
    save->Pumpkins = RoundedTotal();
    return save;
}

void HalloweenEventController::LoadSaveData(std::shared_ptr<SaveRecord> save) {
    if (!save) save = std::make_shared<SaveRecord>();
    TakeSaveData(*save, save->Pumpkins);
}

engine::Routine<> HalloweenEventController::Initialize(bool /*loadedSaveFile*/) {
    SetUpEvent();
    SetWardrobeContext(EventIsActive());
    co_await engine::NextFrame();
}

// Loot, bursts and the shop reach the event through this. It registers when the program starts
// and forwards to the statics above; they are defined here so that a program that reads the
// total or unlocks the skins links the registration too.
namespace {

class HalloweenEvent final : public ISeasonalEvent {
  public:
    HalloweenEvent() { RegisterHalloween(this); }
    void AddCurrency(double amount) override { HalloweenEventController::AddPumpkins(amount); }
    void UnlockSkins() override { HalloweenEventController::UnlockSkins(); }
    void OnBundleBought(int index) override { HalloweenEventController::OnBundleBought(index); }
};

HalloweenEvent halloweenEvent;

}  // namespace

}  // namespace dusk
