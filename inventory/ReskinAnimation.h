#pragma once
// Redraws the necromancer's animation frame by frame in the active skin's sheet: the frame the
// animation shows ("Sheet_Key...") is swapped for the sheet's frame of the same key.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk {

class ReskinAnimation : public engine::Behaviour {
  public:
    std::string spritesheet;           // the title of the loaded sheet
    std::vector<std::string> sprites;  // its frames

    // The sheet "Necromancer/<title>" (a sprite library), every label of it in order; none
    // without the asset.
    static std::vector<std::string> LoadSheet(std::string_view title);
    // The frame key: the part after the first "_" up to the next; false without a "_".
    static bool FrameKey(std::string_view sprite, std::string_view& key);
    // The sheet's frame for the shown one, or the shown one when it has no key or no match.
    std::string_view Reskinned(std::string_view shown) const;

    void OnCreate() override { RefreshSheet(); }
    void OnLateTick() override;

  private:
    void RefreshSheet();
    bool loaded_ = false;
};
DUSK_COMPONENT(ReskinAnimation, (), ())

}  // namespace dusk
