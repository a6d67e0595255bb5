#include "ui/ImageAnimationUI.h"

#include "engine/SceneObject.h"
#include "engine/ui/Image.h"

namespace dusk {

void ImageAnimationUI::OnCreate() { image = object().GetComponent<engine::ui::Image>(); }

void ImageAnimationUI::OnEnable() {
    if (!Frames.empty()) routine_ = StartRoutine(Animate());
}

void ImageAnimationUI::OnDisable() {
    index = 0;
    if (engine::ui::Image* i = image.get(); i && !Frames.empty()) i->SetSprite(Frames.front());
    StopRoutine(routine_);
    routine_ = {};
}

engine::Routine<> ImageAnimationUI::Animate() {
    for (;;) {
        if (index < 0 || index >= static_cast<int32_t>(Frames.size())) index = 0;
        if (engine::ui::Image* i = image.get()) i->SetSprite(Frames[static_cast<size_t>(index)]);
        index = (index + 1) % static_cast<int32_t>(Frames.size());
        co_await engine::Seconds(Rate);
    }
}

}  // namespace dusk
