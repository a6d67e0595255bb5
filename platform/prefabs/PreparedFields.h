#pragma once
// A component's fields as a prefab file sets them, converted once while the folder loads:
// instantiation copies the values and points their references at the new instance's objects,
// without reading JSON again. The values are taken from a component that binding has just
// filled (platform/prefabs/FieldBinding.h), so a copy equals what binding the file again gives.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include <boost/mp11.hpp>

#include "engine/Component.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "platform/prefabs/FieldBinding.h"

namespace dusk::platform::prefab_detail {

// The objects of a tree built from one template, in pre-order (the root first).
using Nodes = std::span<engine::SceneObject* const>;

// Where one reference of the prepared values points, in the order the values hold them.
struct Link {
    int node = -1;       // an object of the tree: its place in Nodes; -1 for none
    int component = -1;  // a component of that object: its place among the object's components
    std::string asset;   // an asset: its name, to load it again should it have been unloaded
};

class PreparedFields {
  public:
    virtual ~PreparedFields() = default;
    // Sets the fields the file names onto `c`, a new component of the prepared type in a tree
    // built from the same template (`nodes`). Throws PathError when an asset is gone for good.
    virtual void Apply(engine::Component& c, Nodes nodes) const = 0;
};

// Whether a copy of a T shares state with the original (a shared pointer, a boxed object), so
// that instances copied from one prepared value would share it too.
template <class T>
constexpr bool SharedByCopy() {
    namespace d = platform::detail;
    if constexpr (d::IsShared<T>::value || d::kObject<T>) {
        return true;
    } else if constexpr (d::IsOptional<T>::value || d::IsList<T>::value || d::IsArray<T>::value ||
                         d::IsSet<T>::value || d::IsStack<T>::value) {
        return SharedByCopy<typename T::value_type>();
    } else if constexpr (d::IsMap<T>::value) {
        return SharedByCopy<typename T::mapped_type>();
    } else if constexpr (std::is_class_v<T> && kDescribed<T>) {
        return AnyMember<T>([]<class M>() { return SharedByCopy<M>(); });
    } else {
        return false;
    }
}

// Calls `f` on every reference in `v`, always in the same order for equal shapes.
template <class V, class F>
void ForEachRef(V& v, F& f) {
    if constexpr (!Holds<V, IsRef>()) {
        return;
    } else if constexpr (IsRef<V>::value) {
        f(v);
    } else if constexpr (platform::detail::IsList<V>::value) {
        for (auto& e : v) ForEachRef(e, f);
    } else {
        boost::mp11::mp_for_each<AllMembers<V>>([&](auto m) { ForEachRef(v.*m.pointer, f); });
    }
}

int NodeIndex(Nodes nodes, const engine::SceneObject* object);
int ComponentIndex(const engine::SceneObject& object, const engine::Component* component);

// Records where `r`, a reference in the tree `nodes`, points; in-tree references are cleared,
// as the prepared value must not hold objects of that tree. Throws std::logic_error for a
// reference outside it.
template <class U>
Link Capture(engine::Ref<U>& r, Nodes nodes) {
    Link link;
    U* target = r.get();
    if (!target) return link;
    if constexpr (std::is_base_of_v<engine::ConfigAsset, U>) {
        link.asset = target->assetName();
        return link;
    } else {
        const engine::SceneObject* object;
        if constexpr (std::is_same_v<U, engine::SceneObject>) {
            object = target;
        } else {
            const engine::Component* component = target;
            object = &component->object();
            link.component = ComponentIndex(*object, component);
        }
        link.node = NodeIndex(nodes, object);
        if (link.node < 0 || (!std::is_same_v<U, engine::SceneObject> && link.component < 0))
            throw std::logic_error("a prefab field refers outside its prefab");
        r.reset();
        return link;
    }
}

// Points `r`, copied from a prepared value, where `link` says in the tree `nodes`.
template <class U>
void Relink(engine::Ref<U>& r, const Link& link, Nodes nodes) {
    if constexpr (std::is_base_of_v<engine::ConfigAsset, U>) {
        if (link.asset.empty() || r) return;
        U* asset = engine::Resources::TryLoad<U>(link.asset);
        if (!asset) JsonFail("no asset named \"" + link.asset + "\"");
        r = asset;
    } else if (link.node >= 0) {
        engine::SceneObject* object = nodes[static_cast<size_t>(link.node)];
        if constexpr (std::is_same_v<U, engine::SceneObject>) {
            r = object;
        } else {
            // The same template builds the same components in the same places.
            r = static_cast<U*>(object->components()[static_cast<size_t>(link.component)].get());
        }
    }
}

template <class T>
class PreparedFieldsOf final : public PreparedFields {
    using Members = AllMembers<T>;
    static constexpr size_t kCount = boost::mp11::mp_size<Members>::value;
    template <class L>
    struct SlotsOf;
    template <template <class...> class L, class... D>
    struct SlotsOf<L<D...>> {
        using type = std::tuple<std::optional<MemberType<T, D>>...>;
    };

  public:
    // The fields `entry` names, as binding left them on `bound`, a component of the tree
    // `nodes`.
    PreparedFieldsOf(const T& bound, const Json& entry, Nodes nodes) {
        ForEachField(*this, [&](auto d, auto& slot) {
            if (!platform::detail::FindKey(entry, d.name)) return;
            slot.emplace(bound.*d.pointer);
            using Field = std::remove_reference_t<decltype(*slot)>;
            if constexpr (IsLoadedOnFirstUse<Field>::value) {
                // Left empty by binding: the asset loads when the first instance relinks it.
                if (const std::string* name = AssetNamed(entry, d.name); name && !*slot) {
                    links_.push_back({-1, -1, *name});
                    return;
                }
            }
            auto capture = [&](auto& r) { links_.push_back(Capture(r, nodes)); };
            ForEachRef(*slot, capture);
        });
    }

    void Apply(engine::Component& c, Nodes nodes) const override {
        T& target = static_cast<T&>(c);
        size_t next = 0;
        ForEachField(*this, [&](auto d, const auto& slot) {
            if (!slot) return;
            auto& field = target.*d.pointer;
            field = *slot;
            auto relink = [&](auto& r) {
                try {
                    Relink(r, links_[next++], nodes);
                } catch (PathError& e) {
                    e.path.emplace_back(d.name);
                    throw;
                }
            };
            ForEachRef(field, relink);
        });
    }

  private:
    // Calls f(descriptor, slot) for every field, in description order.
    template <class Self, class F>
    static void ForEachField(Self& self, F&& f) {
        boost::mp11::mp_for_each<boost::mp11::mp_iota_c<kCount>>(
            [&](auto i) { f(boost::mp11::mp_at_c<Members, i>{}, std::get<i>(self.slots_)); });
    }

    typename SlotsOf<Members>::type slots_;
    std::vector<Link> links_;  // every reference of the set fields, in field order
};

}  // namespace dusk::platform::prefab_detail
