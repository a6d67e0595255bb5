#pragma once
// The quick-upgrade scan: in the background, one frame per examined card, it finds every card of
// the cards bag that can rank up with copies of itself the bag holds, and reserves those copies
// as its fodder, a bag per card ID. Every change of the cards bag starts the scan again.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Reset.h"
#include "engine/Routine.h"
#include "inventory/BagObject.h"
#include "inventory/Item.h"

namespace dusk {

class MinionUpgradeConfigReference;
struct MinionUpgradeConfig;

class QuickUpgradeManager : public engine::Behaviour {
  public:
    // The ranks a card may be quick-upgraded to (11 is not one).
    std::array<int, 13> processedRanks{2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15};
    engine::Ref<MinionUpgradeConfigReference> minionUpgrade;  // the inventory's when unset
    engine::Ref<BagObject> cardsBag;                          // the inventory's when unset
    std::vector<std::shared_ptr<Item>> cards;
    std::map<std::string, engine::Ref<BagObject>> fodder;
    bool initialized = false;

    static QuickUpgradeManager* Instance() { return instance->get(); }
    static bool IsReady();
    static const MinionUpgradeConfig& MinionUpgrade();
    static const std::vector<std::shared_ptr<Item>>& Cards();
    // The reserved fodder by card ID; empty without a manager.
    static const std::map<std::string, engine::Ref<BagObject>>& Fodder();
    // Stops the running scan and starts a new one; nothing without a manager.
    static void Process();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

  private:
    engine::Routine<> Start();
    engine::Routine<> Scan();
    void OnCardsChanged(BagObject& bag, const BagObject::ItemsEventArgs* args);
    BagObject& NewFodderBag(const BagObject& cards);
    BagObject* CardsBag() const;

    engine::RoutineHandle processRoutine;
    engine::Ref<BagObject> watched;
    // The run-time fodder bags of the last scan (never saved).
    std::vector<std::unique_ptr<BagObject>> bags;
    static inline engine::ProcessValue<engine::Ref<QuickUpgradeManager>> instance;
};

}  // namespace dusk
