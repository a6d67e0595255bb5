#pragma once
// The reliquary tab's dot while the income boost can be charged.
#include "ui/ReliquaryNotificationBadge.h"

namespace dusk {

class ReliquaryBoosterNotificationView : public ReliquaryNotificationBadge {
  public:
    ReliquaryBoosterNotificationView() : ReliquaryNotificationBadge("reliquaryBoosterTimestamp") {}
    // Not seen and the income boost can be charged.
    bool ShouldNotify() override;
};

}  // namespace dusk
