#pragma once
// Prefabs described in JSON files, registered as engine prefabs so Prefabs::Instantiate builds
// them exactly as it builds prefabs made in code. A file holds the root object:
//
//   {"name": "Arrow", "tag": "Untagged", "layer": "Default", "active": true,
//    "position": {"x": 0, "y": 0}, "rotation": 0, "scale": {"x": 1, "y": 1},
//    "components": [
//      {"$type": "CircleCollider", "radius": 0.15, "isTrigger": true},
//      {"$type": "Rigidbody", "enabled": false},
//      {"$type": "ProjectileController", "speed": 6, "areaOfEffect": {"ref": "Blast"}},
//      {"$type": "CombatAnimator", "_particleTemplate": {"prefab": "effects/HitSpark"}}],
//    "children": [{"name": "Blast", "components": [{"$type": "CircleCollider", "radius": 1}]}]}
//
// Every key is optional except a child's "name"; the root is named after the file unless it
// says otherwise. Layers are named as in the physics layer table. A component is its
// registered type name under "$type", "enabled" for a behaviour's switch, and its fields by
// name (see platform/prefabs/FieldBinding.h for references, vectors and colours). References
// resolve once the whole tree is built, so they may point anywhere in it.
//
// A prefab is named by its path below the folder without ".json" ("effects/HitSpark"). Each
// file is built once while loading, so a fault in it (malformed JSON, an unknown component
// type, a field value that does not fit, a reference to a missing object, asset or prefab)
// is reported then, naming the file and the place in it, and nothing of that file is
// registered. Prefabs made in code that files refer to are registered before loading. That
// build also prepares the fields (platform/prefabs/PreparedFields.h): instantiating copies
// them and reads no JSON, except that an animator's controller is only found there and loaded
// by the first instance (IsLoadedOnFirstUse). Should an asset have been unloaded since and its
// file be gone, Instantiate throws platform::FormatError with the same kind of message.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/Component.h"
#include "platform/prefabs/FieldBinding.h"
#include "platform/prefabs/PreparedFields.h"

namespace dusk::engine {
class SceneObject;
}

namespace dusk::platform {

namespace prefab_detail {
struct ComponentType {
    std::string name;
    const std::type_info* type;
    engine::Component& (*add)(engine::SceneObject&);
    void (*bind)(engine::Component&, const Json& entry, BindContext&);
    // What `entry` set on a component that `bind` has just filled, in the tree `nodes`.
    std::unique_ptr<PreparedFields> (*prepare)(const engine::Component&, const Json& entry,
                                               Nodes nodes);
    std::vector<std::string_view> fields;
};
void RegisterComponentType(ComponentType type);
}  // namespace prefab_detail

// Makes T available to prefab files as `typeName`, with the fields its description lists
// (DUSK_COMPONENT, platform/prefabs/ComponentDescription.h). Registering the same type under
// the same name again does nothing; a name taken by another type, or a field named "enabled"
// (the behaviour switch's key), throws std::logic_error. Registrations last for the process.
template <class T>
void RegisterComponentType(std::string typeName) {
    static_assert(std::is_base_of_v<engine::Component, T> && std::is_default_constructible_v<T>,
                  "a prefab component is a default-constructible engine component");
    static_assert(prefab_detail::kDescribed<T>,
                  "describe the component's fields with DUSK_COMPONENT (an empty list for none)");
    static_assert(!prefab_detail::SharedByCopy<T>(),
                  "a prefab field holding a shared pointer or a boxed object would be shared by "
                  "every instance");
    prefab_detail::ComponentType type{
        std::move(typeName),
        &typeid(T),
        [](engine::SceneObject& o) -> engine::Component& { return o.AddComponent<T>(); },
        [](engine::Component& c, const prefab_detail::Json& entry,
           prefab_detail::BindContext& ctx) {
            prefab_detail::BindComponent(entry, static_cast<T&>(c), ctx);
        },
        [](const engine::Component& c, const prefab_detail::Json& entry,
           prefab_detail::Nodes nodes) -> std::unique_ptr<prefab_detail::PreparedFields> {
            return std::make_unique<prefab_detail::PreparedFieldsOf<T>>(static_cast<const T&>(c),
                                                                        entry, nodes);
        },
        {}};
    boost::mp11::mp_for_each<AllMembers<T>>([&](auto d) { type.fields.emplace_back(d.name); });
    prefab_detail::RegisterComponentType(std::move(type));
}

bool IsComponentTypeRegistered(std::string_view typeName);

// The engine's own components under their class names: CircleCollider, BoxCollider,
// Rigidbody, Animator, SpriteRenderer, ParticleSystem, LineRenderer, TrailRenderer,
// SpriteResolver, SpriteLibrary. Loading a folder does this first.
void RegisterEngineComponentTypes();

struct PrefabLoadError {
    std::filesystem::path file;
    std::string message;  // names the file and the place in it
};

struct PrefabLoadResult {
    std::vector<std::string> registered;  // prefab names, in file order
    std::vector<PrefabLoadError> errors;
    bool ok() const { return errors.empty(); }
};

// Registers every *.json file below `folder` (subfolders included) as a prefab. Faults are
// logged as errors and returned; they never throw.
PrefabLoadResult LoadPrefabFolder(const std::filesystem::path& folder);

}  // namespace dusk::platform
