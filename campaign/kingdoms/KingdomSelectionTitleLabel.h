#pragma once
// A kingdom page's title from the kingdom titles; a kingdom past the titles shows none. A
// title with a term "Kingdoms/<title>" shows in the player's language (one the remote
// configuration renamed has none and shows as it is).
#include <cstdint>
#include <string>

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

    // Writes title[Index] now; enabling and a change of language do the same.
    void Show();
    // The title as the player reads it.
    static std::string Shown(const std::string& title);
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace dusk
