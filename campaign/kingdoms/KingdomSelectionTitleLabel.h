#pragma once
// A kingdom page's title from the kingdom titles; a kingdom past the titles shows none.
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine::ui {
class Label;
}

namespace dusk {

class KingdomsConfiguration;

class KingdomSelectionTitleLabel : public engine::Behaviour {
  public:
    int32_t Index = 0;
    const dusk::KingdomsConfiguration* KingdomsConfiguration = nullptr;  // an asset
    engine::Ref<engine::ui::Label> _tmp;

    // Writes title[Index] now; enabling does the same.
    void Show();
    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace dusk
