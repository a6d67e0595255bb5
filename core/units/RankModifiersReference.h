#pragma once
// RankModifiersReference: the remote-backed asset of a unit family's rank table.
#include "core/config/CheckedRemoteReferenceData.h"
#include "core/units/RankModifiers.h"

namespace dusk {

class RankModifiersReference : public CheckedRemoteReferenceData<RankModifiers> {
  public:
    // Editing the table rewrites neither its local JSON nor its remote value.
    void OnValidate() override {}
};

}  // namespace dusk
