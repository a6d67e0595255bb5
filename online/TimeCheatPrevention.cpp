#include "online/TimeCheatPrevention.h"

#include "platform/backend/GameBackend.h"

namespace dusk::idle_analytics {

int64_t TimeCheatPrevention::GetDateTimeUTC() const { return platform::UtcNowDateTime().ticks; }

}  // namespace dusk::idle_analytics
