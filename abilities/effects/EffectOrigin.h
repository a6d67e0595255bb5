#pragma once
// Who applied an effect. It is the effect's identity: the same origin applying the same kind
// again refreshes the entry. An origin that is an engine object stops matching once that object
// is destroyed (its address may be reused), and an empty origin never matches.
#include "engine/Object.h"
#include "engine/Ref.h"

namespace dusk::battle {

class EffectOrigin {
  public:
    EffectOrigin() = default;
    EffectOrigin(std::nullptr_t) {}  // NOLINT
    // A plain record, compared by address (the permanent talent and equipment modifiers).
    static EffectOrigin Of(const void* record) {
        EffectOrigin o;
        o.key_ = record;
        return o;
    }
    EffectOrigin(const engine::Object* object)  // NOLINT
        : key_(object), object_(const_cast<engine::Object*>(object)), isObject_(object) {}

    bool empty() const { return key_ == nullptr || (isObject_ && !object_); }
    // The origin as an engine object, while it lives.
    engine::Object* object() const { return object_.get(); }
    bool operator==(const EffectOrigin& o) const {
        return !empty() && !o.empty() && key_ == o.key_;
    }

  private:
    const void* key_ = nullptr;
    engine::Ref<engine::Object> object_;
    bool isObject_ = false;
};

}  // namespace dusk::battle
