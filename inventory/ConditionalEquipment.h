#pragma once
// NamedBoolean, ConditionalEquipment: a piece of the necromancer's drawn gear that shows only
// at some gear tiers (with a default skin) or with some skins.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/types/EquipmentType.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "platform/Record.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::engine {
class Renderer;
}

namespace dusk {

struct NamedBoolean {
    std::string name;
    bool active = false;
};

class ConditionalEquipment : public engine::Behaviour {
  public:
    struct SkinDetails {
        std::string name;  // a skin's title
        bool active = false;
    };

    dusk::EquipmentType EquipmentType = dusk::EquipmentType::Head;
    std::vector<NamedBoolean> ActiveTiers = DefaultTiers();
    std::vector<SkinDetails> ActiveSkins;
    std::map<std::string, bool> activeSkinsDictionary;

    // Whether the piece is drawn: with a default skin by the slot's shown tier, hidden for
    // another slot than the four drawn ones or a tier outside 1 to 10; with any other skin by
    // its title.
    bool Drawn(int tier, bool defaultSkin, const std::string& skinTitle) const;

    void OnCreate() override;
    void OnTick() override;

  private:
    static std::vector<NamedBoolean> DefaultTiers();
    engine::Ref<engine::Renderer> renderer_;
};
DUSK_VALUE_RECORD(NamedBoolean, "NamedBoolean", (name, active))
DUSK_VALUE_RECORD(ConditionalEquipment::SkinDetails, "ConditionalEquipment.SkinDetails",
                  (name, active))
DUSK_COMPONENT(ConditionalEquipment, (), (EquipmentType, ActiveTiers, ActiveSkins))

}  // namespace dusk
