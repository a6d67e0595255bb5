#pragma once
// Record description: a save or configuration record names its stored class and lists its
// fields once, in declaration order; that one description drives the binary save stream
// (platform/Nrbf.h), JSON (platform/Json.h) and test printing.
//
//   struct IdleSaveFile : SaveFile { double nether = 0; std::vector<int> unlocked; };
//   DUSK_RECORD(IdleSaveFile, "Quillmoss.Viri.IdleSaveFile", (SaveFile), (nether, unlocked))
//
// Names written into the stream:
// - class: the namespace-qualified class name given in the macro, with "+" before a nested
//   class ("ShopView+ShopDeal+ShopPool"); a class of the global namespace by its
//   name alone. Records of the game live in the library "Assembly-CSharp" (kGameLibrary);
//   DUSK_RECORD_IN names another library.
// - members: the C++ field names, unless DUSK_STORED_NAMES / DUSK_PROPERTIES give another
//   stored name (a property's backing field "<Date>k__BackingField"). JSON always uses the
//   C++ field name.
// - inherited fields: the record's own fields first, then those of each base in turn, under
//   their plain names, as the reference formatter lays out public base fields.
//
// DUSK_VALUE_RECORD describes a value type (stored inline, never shared); DUSK_ENUM an
// enumeration (stored as its class with the number in "value__"). The macros go at namespace
// scope, in the record's own namespace, after the type. Tests that print records include
// platform/Json.h (PrintTo writes the record as JSON).
#include <cstdint>
#include <iosfwd>
#include <span>
#include <string_view>
#include <type_traits>

#include <boost/describe.hpp>
#include <boost/mp11.hpp>

namespace dusk::platform {

inline constexpr std::string_view kGameLibrary = "Assembly-CSharp";

// What a description says about the stored class.
struct RecordName {
    std::string_view className;
    std::string_view library;
    bool valueType = false;
};

// ADL tag: the description hooks take RecordTag<T>, so a derived type never borrows the
// hooks of its base.
template <class T>
struct RecordTag {};

template <class T, class Os>
void PrintRecord(const T& value, Os& os);  // defined in platform/Json.h

namespace detail {
template <class T>
concept HasRecordName = requires {
    dusk_record_name(RecordTag<T>{});
};
template <class T>
concept HasStoredNames = requires {
    dusk_stored_names(RecordTag<T>{});
};
template <class T>
concept HasPropertyNames = requires {
    dusk_property_names(RecordTag<T>{});
};
template <class T>
concept HasEnumsByName = requires {
    dusk_json_enums_by_name(RecordTag<T>{});
};
}  // namespace detail

// A described class or value record (not an enum).
template <class T>
concept DescribedRecord = detail::HasRecordName<T> && std::is_class_v<T>;
template <class T>
concept DescribedEnum = detail::HasRecordName<T> && std::is_enum_v<T>;

template <class T>
constexpr RecordName RecordNameOf() {
    return dusk_record_name(RecordTag<T>{});
}

namespace detail {

template <class T>
using OwnMembers = boost::describe::describe_members<T, boost::describe::mod_public>;
template <class T>
using DirectBases = boost::describe::describe_bases<T, boost::describe::mod_public>;

template <class T>
struct AllMembersOf;
template <class B>
using BaseMembers = typename AllMembersOf<typename B::type>::type;
// Own fields first, then each base's (its own, then its bases'), as the stream lays them out.
template <class T>
struct AllMembersOf {
    using type = boost::mp11::mp_apply<
        boost::mp11::mp_append,
        boost::mp11::mp_push_front<boost::mp11::mp_transform<BaseMembers, DirectBases<T>>,
                                   OwnMembers<T>>>;
};

}  // namespace detail

// Every described field of T, inherited ones included, as Boost.Describe descriptors.
template <class T>
using AllMembers = typename detail::AllMembersOf<T>::type;

// The member type behind a descriptor.
template <class T, class D>
using MemberType = std::remove_cvref_t<decltype(std::declval<T&>().*D::pointer)>;

// The stored name of member `name` of T (the C++ name unless the description renames it).
template <class T>
std::string_view StoredMemberName(std::string_view name) {
    if constexpr (detail::HasStoredNames<T>) {
        auto names = dusk_stored_names(RecordTag<T>{});
        for (size_t i = 0; i + 1 < names.size(); i += 2)
            if (names[i] == name) return names[i + 1];
    }
    if constexpr (detail::HasPropertyNames<T>) {
        for (const auto& p : dusk_property_names(RecordTag<T>{}))
            if (p.member == name) return p.stored;
    }
    return name;
}

// Whether JSON writes enum member `name` of T by its name rather than its number.
template <class T>
bool JsonEnumByName(std::string_view name) {
    if constexpr (detail::HasEnumsByName<T>) {
        for (auto n : dusk_json_enums_by_name(RecordTag<T>{}))
            if (n == name) return true;
    }
    return false;
}

// A property's backing-field name, built at compile time by DUSK_PROPERTIES.
struct PropertyName {
    std::string_view member;
    std::string_view stored;
};

}  // namespace dusk::platform

#define DUSK_DETAIL_RECORD_NAME(Type, ClassName, Library, IsValue)              \
    [[maybe_unused]] constexpr ::dusk::platform::RecordName dusk_record_name(   \
        ::dusk::platform::RecordTag<Type>) {                                    \
        return {ClassName, Library, IsValue};                                   \
    }                                                                           \
    [[maybe_unused]] inline void PrintTo(const Type& value, std::ostream* os) { \
        ::dusk::platform::PrintRecord(value, *os);                              \
    }

// DUSK_RECORD(Type, "Namespace.Class", (Bases...), (fields...)) in the game's library.
#define DUSK_RECORD(Type, ClassName, Bases, Members) \
    BOOST_DESCRIBE_STRUCT(Type, Bases, Members)      \
    DUSK_DETAIL_RECORD_NAME(Type, ClassName, ::dusk::platform::kGameLibrary, false)

// The same in a named library ("System.Core" or "SomeLibrary").
#define DUSK_RECORD_IN(Type, ClassName, Library, Bases, Members) \
    BOOST_DESCRIBE_STRUCT(Type, Bases, Members)                  \
    DUSK_DETAIL_RECORD_NAME(Type, ClassName, Library, false)

// A value type (a struct of the stream): stored inline, no base, never null.
#define DUSK_VALUE_RECORD(Type, ClassName, Members) \
    BOOST_DESCRIBE_STRUCT(Type, (), Members)        \
    DUSK_DETAIL_RECORD_NAME(Type, ClassName, ::dusk::platform::kGameLibrary, true)

// DUSK_ENUM(RaceType, "Quillmoss.Viri.RaceType", All, Necromancer, ...)
#define DUSK_ENUM(Enum, ClassName, ...)                                       \
    BOOST_DESCRIBE_ENUM(Enum, __VA_ARGS__)                                    \
    [[maybe_unused]] constexpr ::dusk::platform::RecordName dusk_record_name( \
        ::dusk::platform::RecordTag<Enum>) {                                  \
        return {ClassName, ::dusk::platform::kGameLibrary, true};             \
    }

// Stored names that are not the C++ name: DUSK_STORED_NAMES(T, "cppName", "stored", ...).
#define DUSK_STORED_NAMES(Type, ...)                                             \
    [[maybe_unused]] inline std::span<const std::string_view> dusk_stored_names( \
        ::dusk::platform::RecordTag<Type>) {                                     \
        static constexpr std::string_view names[] = {__VA_ARGS__};               \
        return names;                                                            \
    }

// Members declared as properties, stored under "<Name>k__BackingField".
#define DUSK_DETAIL_PROPERTY(data, Name) \
    ::dusk::platform::PropertyName{#Name, "<" #Name ">k__BackingField"},
#define DUSK_PROPERTIES(Type, ...)                                                               \
    [[maybe_unused]] inline std::span<const ::dusk::platform::PropertyName> dusk_property_names( \
        ::dusk::platform::RecordTag<Type>) {                                                     \
        static constexpr ::dusk::platform::PropertyName names[] = {                              \
            BOOST_DESCRIBE_PP_FOR_EACH(DUSK_DETAIL_PROPERTY, ~, __VA_ARGS__)};                   \
        return names;                                                                            \
    }

// Enum members that JSON writes by name: DUSK_JSON_ENUMS_BY_NAME(T, "Type", "Rarity").
#define DUSK_JSON_ENUMS_BY_NAME(Type, ...)                                             \
    [[maybe_unused]] inline std::span<const std::string_view> dusk_json_enums_by_name( \
        ::dusk::platform::RecordTag<Type>) {                                           \
        static constexpr std::string_view names[] = {__VA_ARGS__};                     \
        return names;                                                                  \
    }
