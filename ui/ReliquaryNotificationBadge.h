#pragma once
// The base of the notification dots on the reliquary's tabs (ReliquaryBoosterNotificationView,
// ReliquaryUpgradesNotificationView). Leaving a tab (or closing it with the tab open) marks
// its dot seen for the rest of the application's run: the mark is the real time since start-up,
// kept in the preferences, so a mark from an earlier run, larger than the new run's clock, is
// dropped at the next start.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine::ui {
class Toggle;
}  // namespace dusk::engine::ui

namespace dusk {

// What both dots share; the subclasses say when to notify and what seeing records.
class ReliquaryNotificationBadge : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Toggle> Toggle;
    engine::Ref<engine::SceneObject> Notification;

    virtual bool ShouldNotify() = 0;
    virtual void Seen(bool updatePrefs);
    bool IsSeen() const { return _seen; }
    // What the upgrades dot remembers of the affordable upgrades when seen, and its reset when
    // that count changed; the other dot has neither.
    virtual int UpgradeCount() const { return 0; }
    virtual void Clear() {}

    void OnCreate() override;
    void OnTick() override;
    void OnDisable() override;

  protected:
    explicit ReliquaryNotificationBadge(std::string timestampKey)
        : _timestampKey(std::move(timestampKey)) {}
    void Init();
    void EnsureInit() {
        if (!_init) Init();
    }

    bool _init = false;
    bool _seen = false;
    const std::string _timestampKey;

  private:
    void OnToggleChanged(bool isOn);
};

}  // namespace dusk
