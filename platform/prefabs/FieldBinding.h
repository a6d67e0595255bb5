#pragma once
// Binding the described fields of a component from a prefab file. The JSON layer's rules hold
// (exact key first, then regardless of case; unknown keys ignored; absent keys keep the value
// already there), and every value it knows goes through it. On top come the forms only a
// prefab has:
//   Ref<SceneObject>, Ref<SomeComponent>   {"ref": "Body/Muzzle"}   ("" is the prefab's root;
//                                           a component reference takes the first of its type,
//                                           or with "component": TypeName the first of that one)
//   Ref<SomeConfigAsset>                   {"asset": "anim/Skeleton"}
//   PrefabRef                              {"prefab": "effects/HitSpark"}
//   Vec3                                   {"x": 0, "y": 1, "z": 0}
//   Color                                  {"r": 1, "g": 0.5, "b": 0.5, "a": 1}
// null clears a reference. Lists and described records holding any of these are bound element
// by element and member by member.
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <nlohmann/json.hpp>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/TypeName.h"
#include "platform/Record.h"
#include "platform/detail/JsonCodec.h"
#include "platform/prefabs/PrefabRef.h"

namespace dusk::engine {
class AnimatorController;
}

namespace dusk::platform::prefab_detail {

using Json = nlohmann::ordered_json;
using platform::detail::JsonFail;
using platform::detail::PathError;

// What binding sees of the prefab being built.
struct BindContext {
    engine::SceneObject* root = nullptr;
    // When set, prefab references must name a prefab it knows (the loader's check).
    std::function<bool(std::string_view)> prefabKnown;
    platform::detail::JsonContext json;
};

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<engine::Ref<T>> : std::true_type {};

template <class T>
inline constexpr bool kDescribed = boost::describe::has_describe_members<T>::value;

// Whether test.operator()<M>() holds for the type M of any described member of T.
template <class T, class Test>
constexpr bool AnyMember(Test test) {
    bool any = false;
    boost::mp11::mp_for_each<AllMembers<T>>(
        [&](auto d) { any = any || test.template operator()<MemberType<T, decltype(d)>>(); });
    return any;
}

// Whether T is, or holds where binding walks (list elements, record members), a type that
// Leaf<type>::value accepts.
template <class T, template <class> class Leaf>
constexpr bool Holds() {
    if constexpr (Leaf<T>::value) {
        return true;
    } else if constexpr (platform::detail::IsList<T>::value) {
        return Holds<typename T::value_type, Leaf>();
    } else if constexpr (std::is_class_v<T> && kDescribed<T>) {
        return AnyMember<T>([]<class M>() { return Holds<M, Leaf>(); });
    } else {
        return false;
    }
}

template <class T>
struct IsPrefabForm
    : std::bool_constant<IsRef<T>::value || std::is_same_v<T, PrefabRef> ||
                         std::is_same_v<T, engine::Vec3> || std::is_same_v<T, engine::Color>> {};

// Whether T, or anything inside it, needs a prefab form rather than the JSON layer's.
template <class T>
constexpr bool NeedsPrefabForm() {
    return Holds<T, IsPrefabForm>();
}

template <class T>
void BindValue(const Json& j, T& v, BindContext& c);

// Member `name` of `obj`, when present, onto `value`; failures name the member.
template <class T>
void BindKey(const Json& obj, std::string_view name, T& value, BindContext& c) {
    const Json* x = platform::detail::FindKey(obj, name);
    if (!x) return;
    try {
        BindValue(*x, value, c);
    } catch (PathError& e) {
        e.path.emplace_back(name);
        throw;
    }
}

template <class T>
void BindMembers(const Json& obj, T& v, BindContext& c) {
    boost::mp11::mp_for_each<AllMembers<T>>([&](auto d) { BindKey(obj, d.name, v.*d.pointer, c); });
}

// The text under `key` of a reference object, or a failure saying which form was expected.
inline const std::string& ReferenceText(const Json& j, std::string_view key,
                                        std::string_view expected) {
    const Json* x = j.is_object() ? platform::detail::FindKey(j, key) : nullptr;
    if (!x || !x->is_string())
        JsonFail("expected " + std::string(expected) + ", found " + platform::detail::JsonKind(j));
    return x->get_ref<const std::string&>();
}

// A component field of this kind whose asset file is there is loaded when an instance first
// needs it, not while the folder loads: loading such an asset only reads its own file, and the
// templates of units a run never meets then cost no parse. Other references, and these when the
// file is missing (an asset only in memory, or a fault to report), bind as they always did.
template <class T>
struct IsLoadedOnFirstUse : std::false_type {};
template <>
struct IsLoadedOnFirstUse<engine::Ref<engine::AnimatorController>> : std::true_type {};

// The name in field `name` of `entry` when it is written {"asset": name}; null otherwise.
inline const std::string* AssetNamed(const Json& entry, std::string_view name) {
    const Json* x = platform::detail::FindKey(entry, name);
    const Json* asset = x && x->is_object() ? platform::detail::FindKey(*x, "asset") : nullptr;
    return asset && asset->is_string() ? &asset->get_ref<const std::string&>() : nullptr;
}

template <class U>
void BindRef(const Json& j, engine::Ref<U>& v, BindContext& c) {
    if (j.is_null()) {
        v.reset();
        return;
    }
    if constexpr (std::is_base_of_v<engine::ConfigAsset, U>) {
        const std::string& name = ReferenceText(j, "asset", "an asset reference {\"asset\": name}");
        U* asset = engine::Resources::TryLoad<U>(name);
        if (!asset) JsonFail("no asset named \"" + name + "\"");
        v = asset;
    } else {
        static_assert(
            std::is_same_v<U, engine::SceneObject> || std::is_base_of_v<engine::Component, U>,
            "a prefab reference field is Ref<SceneObject>, Ref<a component> or "
            "Ref<a configuration asset>");
        const std::string& path = ReferenceText(j, "ref", "an object reference {\"ref\": path}");
        engine::SceneObject* target = c.root->Find(path);
        if (!target) JsonFail("no object at \"" + path + "\"");
        if constexpr (std::is_same_v<U, engine::SceneObject>) {
            v = target;
        } else {
            // A reference typed only as a component names the one it means by its type.
            const Json* named = platform::detail::FindKey(j, "component");
            U* component = nullptr;
            if (named && named->is_string()) {
                const std::string& type = named->get_ref<const std::string&>();
                for (const auto& held : target->components())
                    if (engine::ShortTypeName(typeid(*held)) == type &&
                        (component = dynamic_cast<U*>(held.get())))
                        break;
                if (!component) JsonFail("object \"" + path + "\" has no " + type);
            } else {
                component = target->GetComponent<U>();
            }
            if (!component)
                JsonFail("object \"" + path + "\" has no " + engine::ShortTypeName(typeid(U)));
            v = component;
        }
    }
}

inline void BindPrefabRef(const Json& j, PrefabRef& v, BindContext& c) {
    if (j.is_null()) {
        v = {};
        return;
    }
    const std::string& name = ReferenceText(j, "prefab", "a prefab reference {\"prefab\": name}");
    if (c.prefabKnown && !c.prefabKnown(name)) JsonFail("no prefab named \"" + name + "\"");
    v.prefab = name;
}

// A value written as an object of named parts; absent parts keep their value.
inline void ExpectObject(const Json& j, std::string_view shape) {
    if (!j.is_object())
        JsonFail("expected " + std::string(shape) + ", found " + platform::detail::JsonKind(j));
}

template <class T>
void BindValue(const Json& j, T& v, BindContext& c) {
    if constexpr (IsRef<T>::value) {
        BindRef(j, v, c);
    } else if constexpr (std::is_same_v<T, PrefabRef>) {
        BindPrefabRef(j, v, c);
    } else if constexpr (std::is_same_v<T, engine::Vec3>) {
        ExpectObject(j, "{\"x\", \"y\", \"z\"}");
        BindKey(j, "x", v.x, c);
        BindKey(j, "y", v.y, c);
        BindKey(j, "z", v.z, c);
    } else if constexpr (std::is_same_v<T, engine::Color>) {
        ExpectObject(j, "{\"r\", \"g\", \"b\", \"a\"}");
        BindKey(j, "r", v.r, c);
        BindKey(j, "g", v.g, c);
        BindKey(j, "b", v.b, c);
        BindKey(j, "a", v.a, c);
    } else if constexpr (platform::detail::IsList<T>::value && NeedsPrefabForm<T>()) {
        v.clear();
        if (j.is_null()) return;
        if (!j.is_array()) JsonFail("expected an array, found " + platform::detail::JsonKind(j));
        platform::detail::DepthGuard guard(c.json);
        for (size_t i = 0; i < j.size(); ++i) {
            typename T::value_type e{};
            try {
                BindValue(j[i], e, c);
            } catch (PathError& err) {
                err.path.push_back("[" + std::to_string(i) + "]");
                throw;
            }
            v.push_back(std::move(e));
        }
    } else if constexpr (std::is_class_v<T> && kDescribed<T> && NeedsPrefabForm<T>()) {
        if (j.is_null()) {
            v = T{};
            return;
        }
        ExpectObject(j, "an object");
        platform::detail::DepthGuard guard(c.json);
        BindMembers(j, v, c);
    } else {
        platform::detail::FromJson(j, v, c.json);
    }
}

// A component's fields; one loaded on first use is only checked for its file and left empty.
template <class T>
void BindComponent(const Json& entry, T& v, BindContext& c) {
    boost::mp11::mp_for_each<AllMembers<T>>([&](auto d) {
        auto& field = v.*d.pointer;
        if constexpr (IsLoadedOnFirstUse<std::remove_reference_t<decltype(field)>>::value) {
            const std::string* name = AssetNamed(entry, d.name);
            if (name && engine::Resources::Exists(*name)) {
                field.reset();
                return;
            }
        }
        BindKey(entry, d.name, field, c);
    });
}

}  // namespace dusk::platform::prefab_detail
