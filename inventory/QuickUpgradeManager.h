#pragma once
// Stand-in for the quick-upgrade scan until it is built: it only holds the fodder it reserved,
// a bag per card ID.
#include <map>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Reset.h"
#include "inventory/BagObject.h"

namespace dusk {

class QuickUpgradeManager : public engine::Behaviour {
  public:
    std::map<std::string, engine::Ref<BagObject>> fodder;

    static QuickUpgradeManager* Instance() { return instance->get(); }
    // The reserved fodder by card ID; empty without a manager.
    static const std::map<std::string, engine::Ref<BagObject>>& Fodder() {
        static const std::map<std::string, engine::Ref<BagObject>> none;
        QuickUpgradeManager* m = Instance();
        return m ? m->fodder : none;
    }

    void OnCreate() override { *instance = this; }

  private:
    static inline engine::ProcessValue<engine::Ref<QuickUpgradeManager>> instance;
};

}  // namespace dusk
