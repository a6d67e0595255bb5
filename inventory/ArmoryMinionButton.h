#pragma once
// The minion tile of an earlier armory, kept with its fields so older layouts still bind; it does
// nothing itself.
#include <string>

#include "core/types/GeneratorType.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk {

namespace engine::ui {
class Image;
class Label;
class PageSwiper;
class Toggle;
}  // namespace engine::ui

class ArmoryView;

class ArmoryMinionButton : public engine::Behaviour {
  public:
    GeneratorType Type = GeneratorType::None;
    engine::Ref<engine::ui::Image> Locked;
    engine::Ref<engine::ui::Image> PortraitImage;
    engine::Ref<engine::ui::Label> TierText;
    engine::Ref<engine::ui::Image> NotificationImage;
    engine::Ref<engine::ui::PageSwiper> horizontalScrollSnap;
    engine::Ref<ArmoryView> armoryView;
    engine::Ref<engine::ui::Toggle> toggle;
    std::string sprite;
};

}  // namespace dusk
