#pragma once
// A view of an earlier version, kept with its fields and defaults so older layouts still bind;
// it does nothing.
#include <string>

#include "core/types/CurrencyType.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine::ui {
class Label;
}

namespace dusk {

class CurrencyTimeLabel : public engine::Behaviour {
  public:
    CurrencyType Type = CurrencyType::Nether;
    int Time = 0;
    engine::Ref<engine::ui::Label> tmp;
    std::string text;
};

}  // namespace dusk
