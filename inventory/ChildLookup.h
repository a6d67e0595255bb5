#pragma once
// How the inventory's views fill an unset reference from a child found by a "/"-separated path
// of child names: the object itself, or its component of the reference's type.
#include <string_view>
#include <type_traits>

#include "core/util/Extensions.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace dusk {

class ChildLookup {
  public:
    ChildLookup() = delete;

    template <class T>
    static void Fill(engine::Ref<T>& ref, const engine::SceneObject& root, std::string_view path) {
        if (ref) return;
        engine::SceneObject* o = Extensions::FindObject(root, path);
        if (!o) return;
        if constexpr (std::is_same_v<T, engine::SceneObject>)
            ref = o;
        else
            ref = o->GetComponent<T>();
    }
};

}  // namespace dusk
