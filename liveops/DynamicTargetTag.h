#pragma once
// Names a UI element for the tutorial by an asset key instead of a scene reference, so that
// elements made at run time can be targeted: Root is the part lifted, Trigger the part that
// takes the touch. Tags register under their key when they start and are never unregistered;
// a later tag under the same key replaces the earlier one, and a destroyed tag reads as none.
#include <map>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Ref.h"

namespace dusk::engine::ui {
class RectTransform;
}

namespace dusk::tutorial {

class DynamicTargetTag : public engine::Behaviour {
  public:
    using Key = const engine::Object*;
    // Key to tag, shared by all scenes (weak handles: a destroyed tag stays until replaced).
    static std::map<Key, engine::Ref<DynamicTargetTag>>& Lookup();
    // The live tag stored under the key, or null (none stored, or the stored one destroyed).
    static DynamicTargetTag* Find(Key type);

    engine::Ref<engine::Object> Type;  // may be empty
    engine::Ref<engine::ui::RectTransform> Trigger;
    engine::Ref<engine::ui::RectTransform> Root;

    // Sets Type and stores this tag under it, replacing the one stored before.
    void Setup(const engine::Object* type);

    // An empty Root takes the tag's own rectangle, an empty Trigger the Root.
    void OnCreate() override;
    // Registers under Type when it is set.
    void OnStart() override;
};

}  // namespace dusk::tutorial
