#pragma once
// A target tag on a cell of a minion-fragment list: every frame it registers under the
// fragment item its cell shows at that moment.
#include "liveops/DynamicTargetTag.h"

namespace dusk {
class MinionFragmentPooledView;
}

namespace dusk::tutorial {

class FragmentTargetTag : public DynamicTargetTag {
  public:
    engine::Ref<MinionFragmentPooledView> provider;

    // Nothing without a provider or while its cell shows no item.
    void OnTick() override;
};

}  // namespace dusk::tutorial
