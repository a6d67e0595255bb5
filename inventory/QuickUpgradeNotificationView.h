#pragma once
// The quick-upgrade badge: how many found cards reach Rank (0 or less: every found card).
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk {

namespace engine {
class SceneObject;
namespace ui {
class Label;
}
}  // namespace engine

class QuickUpgradeNotificationView : public engine::Behaviour {
  public:
    int Rank = 0;
    engine::Ref<engine::SceneObject> notification;  // the first child when unset
    engine::Ref<engine::ui::Label> tmp;             // the first label below when unset

    // The cards of the last scan that count for Rank.
    int Count() const;

    void OnCreate() override;
    void OnTick() override;
    void OnDisable() override;
};

}  // namespace dusk
