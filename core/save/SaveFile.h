#pragma once
// The empty common base of the older save records. A derived record stores only its own fields;
// records of either kind are stored alike.
#include "platform/Record.h"

namespace dusk {

struct SaveFile {
    bool operator==(const SaveFile&) const = default;
};
DUSK_RECORD(SaveFile, "Quillmoss.Viri.SaveFile", (), ())

}  // namespace dusk
