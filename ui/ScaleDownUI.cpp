#include "ui/ScaleDownUI.h"

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace dusk {

void ScaleDownUI::OnCreate() {
    layoutGroup = object().GetComponentInParent<engine::ui::LayoutGroup>(true);
}

void ScaleDownUI::Init() {
    const engine::Vec2 size = engine::ui::RectOf(object()).size();
    engine::Ref<ScaleDownUI> self(this);
    engine::Tweens::Value(&object(), size, engine::Vec2{size.x, 0}, Time,
                          [self](engine::Vec2 v) {
                              if (self) self->OnUpdate(v);
                          })
        .SetEase(EaseType)
        .OnComplete([self] {
            if (self) self->OnComplete();
        });
}

void ScaleDownUI::OnUpdate(engine::Vec2 size) {
    engine::ui::RectTransform& rt = engine::ui::RectOf(object());
    rt.SetSizeWithCurrentAnchors(0, size.x);
    rt.SetSizeWithCurrentAnchors(1, size.y);
    if (engine::ui::LayoutGroup* group = layoutGroup.get())
        engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(
            engine::ui::RectOf(group->object()));
}

void ScaleDownUI::OnComplete() {
    if (DestroyOnComplete) engine::Engine::Destroy(object());
}

}  // namespace dusk
