#pragma once
// How the save store copes with files it cannot write or read. A key whose write failed waits
// kRetryFirst seconds before the pump tries it again, doubled after each further failure up to
// kRetryLimit, so one unwritable file never holds up the others; its record stays queued. A
// file found damaged at the load goes on from the copy its last write replaced
// ("<key>.previous"); with no such copy the record is lost, and the cloud then counts this
// device as having no save.
#include <optional>
#include <string>

namespace dusk::save_health {

inline constexpr double kRetryFirst = 1.0;
inline constexpr double kRetryLimit = 60.0;

// The key the save pump writes next: the first queued one not waiting after a failed write.
std::optional<std::string> NextWritableKey();
// Whether a record was lost at the load (see above) and no cloud copy has replaced the
// entries since.
bool LostARecordAtLoad();

}  // namespace dusk::save_health
