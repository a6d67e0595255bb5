#pragma once
// Stand-in for the minion fodder popup until it is built: it holds the requirement card it was
// opened for, which its fodder tiles and cells read.
#include "engine/Ref.h"
#include "ui/Popup.h"

namespace dusk {

class UpgradeMinionCardButton;

class MinionFodderPopupView : public Popup {
  public:
    engine::Ref<UpgradeMinionCardButton> Source;
};

}  // namespace dusk
