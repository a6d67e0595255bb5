#pragma once
// A minion card: portrait, race badge, level, rank pips and the rarity colour on the badge and
// the frame. The summon cards show the same parts through the helpers below.
#include <optional>

#include "core/types/GeneratorType.h"
#include "core/types/ItemRarity.h"
#include "core/types/RaceType.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace dusk {
class IMinionViewModel;
}
namespace dusk::engine::ui {
class Image;
class Label;
}  // namespace dusk::engine::ui

namespace dusk::combat_v2 {

class MinionView : public engine::Behaviour {
  public:
    // The parts of a card a model is shown on; any may be absent.
    struct Look {
        engine::ui::Image* types = nullptr;  // the race badge
        engine::SceneObject *zombie = nullptr, *skeletal = nullptr, *ethereal = nullptr,
                            *vampiric = nullptr;
        engine::SceneObject* ranks = nullptr;  // rows of five pips
        engine::ui::Label* level = nullptr;
        engine::Color uncommon, rare, epic, legendary;
    };

    engine::Ref<engine::ui::Image> Background, Portrait, Frame;
    engine::Ref<engine::ui::Label> Level;
    engine::Ref<engine::ui::Image> Types;
    engine::Ref<engine::SceneObject> Zombie, Skeletal, Ethereal, Vampiric;
    engine::Ref<engine::SceneObject> Ranks;
    engine::Color Uncommon = engine::Color::FromBytes(89, 202, 97);
    engine::Color Rare = engine::Color::FromBytes(83, 111, 241);
    engine::Color Epic = engine::Color::FromBytes(184, 63, 221);
    engine::Color Legendary = engine::Color::FromBytes(250, 187, 18);
    const IMinionViewModel* viewModel = nullptr;  // the battle's model; it outlives the card

    void SetModel(const IMinionViewModel* model);
    virtual void UpdateData();

    // The badge only for a typed minion, with its race's icon; the level above 0; row
    // (rank - 1) / 5 with its first (rank - 1) % 5 + 1 pips.
    static void ShowKind(const Look& look, GeneratorType type, RaceType race, int rank, int level);
    // White for common, the rarity's colour above; none for a rarity beyond legendary.
    static std::optional<engine::Color> RarityColour(const Look& look, ItemRarity rarity);

  protected:
    Look Parts() const;
};

}  // namespace dusk::combat_v2
