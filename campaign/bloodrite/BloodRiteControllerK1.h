#pragma once
// The first kingdom's blood rite ("blood_rite" in the shop). The earlier offline-earnings
// purchase includes it: a player who owns that finds the track bought.
#include "campaign/bloodrite/BloodRiteController.h"
#include "core/save/SaveProviders.h"
#include "engine/Reset.h"

namespace dusk {

class BloodRiteControllerK1 : public BloodRiteController {
  public:
    static constexpr const char* StaticKey = "bloodrite.save";
    static BloodRiteControllerK1* Instance() { return instance->get(); }
    std::string Key() const override { return StaticKey; }
    // Unset, the config is the authored "Campaign/BloodRiteConfigK1".
    void OnCreate() override;

  protected:
    void AfterLoad() override;

  private:
    static inline engine::ProcessValue<engine::Ref<BloodRiteControllerK1>> instance;
};
DUSK_SAVE_PROVIDER(BloodRiteControllerK1, BloodRiteSave)

}  // namespace dusk
