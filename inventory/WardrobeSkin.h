#pragma once
// One cosmetic skin of a character, a configuration asset (assets/Wardrobe/Skins/<name>.json).
// Its Title also keys the necromancer figure's labels for the skin; its UID is what saves hold.
#include <optional>
#include <string>
#include <string_view>

#include "core/text/DateFormat.h"
#include "engine/Resources.h"
#include "inventory/WardrobeCharacter.h"
#include "platform/Json.h"
#include "platform/Record.h"

namespace dusk {

class WardrobeSkin : public engine::ConfigAsset {
  public:
    WardrobeCharacter Character = WardrobeCharacter::Necromancer;
    std::string Sprite;
    std::string Title;
    std::string UID;
    // Locked until something unlocks it; false for skins every player has.
    bool Unlockable = false;
    bool IsDefault = false;
    WardrobeEventContext EventContext = WardrobeEventContext::None;
    // The day from which a locked skin is shown in the wardrobe; unset when absent.
    std::optional<dusk::DateFormat> ReleaseDate;

    void Bind(std::string_view json) override { platform::json::Read(json, *this); }
};
DUSK_RECORD(WardrobeSkin, "WardrobeSkin", (),
            (Character, Sprite, Title, UID, Unlockable, IsDefault, EventContext, ReleaseDate))

}  // namespace dusk
