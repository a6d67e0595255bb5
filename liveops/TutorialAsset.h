#pragma once
// One tutorial: where it stands in the manager's list, whether the periodic check may start it,
// whether it is on and may be skipped, the tutorials it waits for, and (at run time, from the
// save) whether it is done.
//
// As an asset (assets/Tutorials/<Name>.json):
//   {"order": 2, "checkPeriodicly": true, "enabled": true, "AllowSkip": true,
//    "DependentOn": ["Tutorials/StageVictory"]}
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Ref.h"
#include "engine/Resources.h"
#include "platform/Record.h"

namespace dusk::tutorial {

// The asset's JSON: the dependencies by asset name.
struct TutorialAssetFields {
    int32_t order = 0;
    bool checkPeriodicly = true;
    bool enabled = false;
    std::vector<std::string> DependentOn;
    bool AllowSkip = false;
};
DUSK_RECORD(TutorialAssetFields, "TutorialAssetFields", (),
            (order, checkPeriodicly, enabled, DependentOn, AllowSkip))

class TutorialAsset : public engine::ConfigAsset {
  public:
    int32_t order = 0;
    bool checkPeriodicly = true;
    bool completed = false;
    bool enabled = false;
    std::vector<engine::Ref<TutorialAsset>> DependentOn;
    bool AllowSkip = false;

    // On, not done, and every dependency either off or done.
    bool CanPlay() const;

    // Throws platform::FormatError for malformed JSON or a dependency that waits for this one.
    void Bind(std::string_view json) override;
};

}  // namespace dusk::tutorial
