#pragma once
// Copies one component's fields onto another object's component of the same type. C++ has no
// runtime field list, so this works on the fields a class describes with Boost.Describe
// (BOOST_DESCRIBE_CLASS with its bases): those are the fields it copies.
#include <string_view>
#include <typeinfo>
#include <vector>

#include <boost/describe/bases.hpp>
#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "engine/SceneObject.h"

namespace dusk {

class ComponentUtil {
  public:
    ComponentUtil() = delete;

    struct FieldInfo {
        std::string_view name;
        bool isStatic = false;
        bool operator==(const FieldInfo&) const = default;
    };

    // Every field T declares (instance fields, then static ones), followed by those of its
    // bases, and so on up; empty for a type that describes nothing.
    template <class T>
    static std::vector<FieldInfo> GetAllFields() {
        std::vector<FieldInfo> out;
        AppendFields<T>(out);
        return out;
    }

    // The destination's component of exactly T (added when there is none), with every
    // described instance field copied from `source`.
    template <class T>
    static T& CopyComponent(const T& source, engine::SceneObject& destination) {
        T* target = nullptr;
        for (auto& c : destination.components()) {
            if (!c->destroyRequested() && typeid(*c) == typeid(T)) {
                target = static_cast<T*>(c.get());
                break;
            }
        }
        if (!target) target = &destination.AddComponent<T>();
        if (target != &source) CopyFields<T>(source, *target);
        return *target;
    }

  private:
    static constexpr unsigned kAll = boost::describe::mod_any_access;

    template <class T>
    static void AppendFields(std::vector<FieldInfo>& out) {
        if constexpr (boost::describe::has_describe_members<T>::value) {
            boost::mp11::mp_for_each<boost::describe::describe_members<T, kAll>>([&](auto d) {
                out.push_back({d.name, false});
            });
            boost::mp11::mp_for_each<
                boost::describe::describe_members<T, kAll | boost::describe::mod_static>>(
                [&](auto d) {
                    out.push_back({d.name, true});
                });
        }
        if constexpr (boost::describe::has_describe_bases<T>::value) {
            boost::mp11::mp_for_each<boost::describe::describe_bases<T, kAll>>(
                [&](auto b) { AppendFields<typename decltype(b)::type>(out); });
        }
    }

    // `T` is the class whose own fields are copied; bases follow.
    template <class T, class Full>
    static void CopyFields(const Full& from, Full& to) {
        if constexpr (boost::describe::has_describe_members<T>::value) {
            boost::mp11::mp_for_each<boost::describe::describe_members<T, kAll>>([&](auto d) {
                static_cast<T&>(to).*d.pointer = static_cast<const T&>(from).*d.pointer;
            });
        }
        if constexpr (boost::describe::has_describe_bases<T>::value) {
            boost::mp11::mp_for_each<boost::describe::describe_bases<T, kAll>>(
                [&](auto b) { CopyFields<typename decltype(b)::type>(from, to); });
        }
    }
};

}  // namespace dusk
