#pragma once
// The base of the odds card tiles of fixed layouts: a card with its chance in the pool of its
// source, written one frame after the tile is enabled and whenever its card is redrawn.
#include <optional>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "inventory/CardOdds.h"
#include "inventory/MinionCardButton.h"

namespace dusk {

namespace engine::ui {
class Label;
}

class OddsMinionCardButton : public MinionCardButton {
  public:
    engine::Ref<engine::ui::Label> Chance;

    void UpdateData() override;
    void OnValidate() override;
    void OnEnable() override;
    void OnDisable() override;

  protected:
    // The odds bag; the summon screen's cards use the gacha odds bag.
    virtual BagObject* Pool() const;
    // The rates of the source now; none writes no chance.
    virtual std::optional<CardOdds::RateOf> Rates() = 0;

  private:
    engine::Routine<> Initialize();
};

}  // namespace dusk
