#pragma once
// The base of the odds card cells of the pooled lists: a card with its chance in the pool of
// its source, written whenever the cell gets its entry (a reused cell never shows the chance
// of the card before) and one frame after it is enabled.
#include <memory>
#include <optional>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "inventory/CardOdds.h"
#include "inventory/MinionCardPooledView.h"

namespace dusk {

namespace engine::ui {
class Label;
}

class OddsMinionCardPooledView : public MinionCardPooledView {
  public:
    engine::Ref<engine::ui::Label> Chance;

    void SetData(std::shared_ptr<ListEntry> data) override;
    void UpdateData();
    void OnValidate() override;
    void OnEnable() override;
    void OnDisable() override;

  protected:
    virtual BagObject* Pool() const;
    virtual std::optional<CardOdds::RateOf> Rates() = 0;

  private:
    engine::Routine<> Initialize();
};

}  // namespace dusk
