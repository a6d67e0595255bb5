#pragma once
// The wardrobe's save record under "wardrobe": the UIDs of the chosen skins (one per character
// that chose one) and of the unlocked ones.
#include <string>
#include <vector>

#include "platform/Record.h"

namespace dusk {

struct WardrobeSave {
    std::vector<std::string> ActiveSkins;
    std::vector<std::string> UnlockedSkins;
    bool operator==(const WardrobeSave&) const = default;
};
DUSK_RECORD(WardrobeSave, "WardrobeSave", (), (ActiveSkins, UnlockedSkins))

}  // namespace dusk
