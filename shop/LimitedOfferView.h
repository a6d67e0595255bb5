#pragma once
// One entry of the limited offers' list: a free offer shows "Free" on its own background, a
// paid one its time left (at most two parts).
#include <string>

#include "core/time/DateTimeManager.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "online/LimitedOffer.h"

namespace dusk::engine::ui {
class Image;
class Label;
}  // namespace dusk::engine::ui

namespace dusk {

class LimitedOfferView : public engine::Behaviour {
  public:
    LimitedOffer Model;
    // The sprite of a free offer's background.
    std::string Free;
    engine::Ref<engine::ui::Image> Background;
    engine::Ref<engine::ui::Label> TimeTMP;

    void OnStart() override;
    void OnTick() override;
};

}  // namespace dusk
