#pragma once
// The notification dots on the reliquary's tabs: one while the income boost can be charged, one
// while reliquary upgrades are affordable. Leaving a tab (or closing it with the tab open) marks
// its dot seen for the rest of the application's run: the mark is the real time since start-up,
// kept in the preferences, so a mark from an earlier run, larger than the new run's clock, is
// dropped at the next start.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine::ui {
class Label;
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

class ReliquaryBoosterNotificationView : public ReliquaryNotificationBadge {
  public:
    ReliquaryBoosterNotificationView() : ReliquaryNotificationBadge("reliquaryBoosterTimestamp") {}
    // Not seen and the income boost can be charged.
    bool ShouldNotify() override;
};

class ReliquaryUpgradesNotificationView : public ReliquaryNotificationBadge {
  public:
    ReliquaryUpgradesNotificationView()
        : ReliquaryNotificationBadge("reliquaryUpgradesTimestamp") {}
    // Not seen, an upgrade is affordable, and the Hard difficulty of the first kingdom is open.
    bool ShouldNotify() override;
    // Also records how many upgrades were affordable when seen.
    void Seen(bool updatePrefs) override;
    // The affordable count changed since it was seen: the dot may show again.
    void Clear();
    int UpgradeCount() const { return _count; }

  private:
    int _count = 0;
};

// The upgrades tab's toggle and its caption, taken at creation.
class ReliquaryUpgradesToggle : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Toggle> toggle;
    engine::Ref<engine::ui::Label> tmp;
    std::string toggleString;

    void OnCreate() override;
};

}  // namespace dusk
