#pragma once
// The second kingdom's blood rite, the blood sacrament ("blood_sacrament" in the shop).
#include "campaign/bloodrite/BloodRiteController.h"
#include "core/save/SaveProviders.h"
#include "engine/Reset.h"

namespace dusk {

class BloodRiteControllerK2 : public BloodRiteController {
  public:
    static constexpr const char* StaticKey = "bloodrite_k2.save";
    BloodRiteControllerK2() { kingdomIndex = 1; }
    static BloodRiteControllerK2* Instance() { return instance->get(); }
    std::string Key() const override { return StaticKey; }
    // Unset, the config is the authored "Campaign/BloodRiteConfigK2".
    void OnCreate() override;

  private:
    static inline engine::ProcessValue<engine::Ref<BloodRiteControllerK2>> instance;
};
DUSK_SAVE_PROVIDER(BloodRiteControllerK2, BloodRiteSave)

}  // namespace dusk
