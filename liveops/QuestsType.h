#pragma once
// Which list a collected quest belongs to; it decides the completion event a collect raises.
#include <cstdint>

#include "platform/Record.h"

namespace dusk::quest {

enum class QuestsType : int32_t { None = 0, Daily = 1, Weekly = 2, Achievement = 3 };
DUSK_ENUM(QuestsType, "_Quillmoss.Quest.QuestsType", None, Daily, Weekly, Achievement)

}  // namespace dusk::quest
