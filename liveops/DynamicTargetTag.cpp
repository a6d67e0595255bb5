/*
 * Keeps one process-wide map from asset key to tag, which Setup writes and Find reads.
 */
#include "liveops/DynamicTargetTag.h"

#include "engine/Reset.h"
#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace dusk::tutorial {

std::map<DynamicTargetTag::Key, engine::Ref<DynamicTargetTag>>& DynamicTargetTag::Lookup() {
    static engine::ProcessValue<std::map<Key, engine::Ref<DynamicTargetTag>>> lookup;
    return *lookup;
}

DynamicTargetTag* DynamicTargetTag::Find(Key type) {
    auto& lookup = Lookup();
    auto it = lookup.find(type);
    // The entry may outlive its tag, so callers must check for null even for a key that was
    // registered.
    return it == lookup.end() ? nullptr : it->second.get();
}

void DynamicTargetTag::Setup(const engine::Object* type) {
    Type = const_cast<engine::Object*>(type);
    Lookup()[type] = this;
}

void DynamicTargetTag::OnCreate() {
    Behaviour::OnCreate();
    if (!Root) Root = object().GetComponent<engine::ui::RectTransform>();
    // Must follow the Root fallback, or a tag with both empty would keep no Trigger.
    if (!Trigger) Trigger = Root;
}

void DynamicTargetTag::OnStart() {
    Behaviour::OnStart();
    if (const engine::Object* type = Type.get()) Setup(type);
}

}  // namespace dusk::tutorial
