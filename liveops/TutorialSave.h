#pragma once
// The tutorial's stored state: the positions, in the manager's tutorial list, of the completed
// tutorials, ascending. A position is a tutorial's identity in every save.
#include <cstdint>
#include <vector>

#include "platform/Record.h"

namespace dusk::tutorial {

struct TutorialSave {
    std::vector<int32_t> completed;
    bool operator==(const TutorialSave&) const = default;
};
DUSK_RECORD(TutorialSave, "_Quillmoss.Tutorial.TutorialSave", (), (completed))

}  // namespace dusk::tutorial
