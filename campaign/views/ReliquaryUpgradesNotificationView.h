#pragma once
// The upgrades tab's dot while reliquary upgrades are affordable.
#include "ui/ReliquaryNotificationBadge.h"

namespace dusk {

class ReliquaryUpgradesNotificationView : public ReliquaryNotificationBadge {
  public:
    ReliquaryUpgradesNotificationView()
        : ReliquaryNotificationBadge("reliquaryUpgradesTimestamp") {}
    // Not seen, an upgrade is affordable, and the Hard difficulty of the first kingdom is open.
    bool ShouldNotify() override;
    // Also records how many upgrades were affordable when seen.
    void Seen(bool updatePrefs) override;
    // The affordable count changed since it was seen: the dot may show again.
    void Clear() override;
    int UpgradeCount() const override { return _count; }

  private:
    int _count = 0;
};

}  // namespace dusk
