#pragma once
// One kingdom's blood rite: a bought reward track with a milestone per stage and difficulty,
// milestone n reached at n cleared stages of the kingdom. The shop's purchase unlocks it;
// each reached milestone of a bought track is collected once for the configured blood. Its
// record is read on the first frame, or at once when a purchase arrives before that.
#include <cstdint>
#include <memory>
#include <string>

#include "campaign/bloodrite/BloodRiteConfig.h"
#include "campaign/bloodrite/BloodRiteSave.h"
#include "campaign/bloodrite/BloodRiteView.h"
#include "core/save/IDataProvider.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Ref.h"

namespace dusk {

class Kingdom;

class BloodRiteController : public engine::Behaviour, public IDataProvider {
  public:
    int32_t kingdomIndex = 0;
    std::shared_ptr<BloodRiteSave> save = std::make_shared<BloodRiteSave>();
    engine::Ref<BloodRiteConfigReference> config;
    engine::Ref<BloodRiteView> view;
    bool updateInEditor = false;
    engine::Event<> OnChange;
    engine::Event<> OnUnlock;

    // The first kingdom's or the second's; none for any other index.
    static BloodRiteController* ForKingdom(int32_t kingdomIndex);

    const BloodRiteConfig& Config() const;
    bool Unlocked() const { return save->unlocked; }
    // Fewer milestones collected than stages cleared; bought or not.
    bool CanCollect() const;
    // Collects a reached milestone of a bought track, once; anything else is logged and
    // ignored, so nothing is paid twice.
    void Collect(int32_t stagesNeeded);
    // Applies the purchase; the record is read first when the first frame has not come yet.
    void Unlock();
    void Save() const;
    void UpdateView();
    // A new record in place of the live one; not saved.
    void ResetSave();
    // The stored record is in place (or a new one, without any).
    bool Loaded() const { return loaded_; }

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

  protected:
    // The stored record, or a new one; a record of another type is logged and set aside.
    void LoadSaveFile();
    // What runs after loading on the first frame (the first kingdom's offline-earnings rule).
    virtual void AfterLoad() {}
    // The authored config asset, when none was set.
    void UseConfigAsset(const char* name);

  private:
    dusk::Kingdom* TrackedKingdom() const;
    void KingdomChanged();
    bool loaded_ = false;
    dusk::Kingdom* subscribed_ = nullptr;
};

}  // namespace dusk
