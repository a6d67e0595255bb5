/*
 * Sorts C++ types at compile time so a codec can choose a branch with if constexpr. A container
 * trait is false by default and a partial specialization turns it on, while scalars go through one
 * function that yields their stream primitive type, or None. The object, nullable and value-record
 * tests build on these answers. Matching is on the exact type, so a const or reference type must
 * be stripped first: const std::vector<int>& is not a list.
 */
#pragma once
// Which shape of the save stream a C++ type stands for; shared by the binary and JSON codecs.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stack>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/Math.h"
#include "platform/NrbfTree.h"
#include "platform/Record.h"
#include "platform/Values.h"

namespace dusk::platform {
// Declarations are enough here, because the traits below only compare these types and never need
// their size or members.
class Object;
template <class I>
class Interface;
}

namespace dusk::platform::detail {

template <class T>
struct IsList : std::false_type {};
template <class T, class A>
struct IsList<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsArray : std::false_type {};
template <class T>
struct IsArray<Array<T>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};

template <class T>
struct IsSet : std::false_type {};
template <class T, class C, class A>
struct IsSet<std::set<T, C, A>> : std::true_type {};
template <class T, class H, class E, class A>
struct IsSet<std::unordered_set<T, H, E, A>> : std::true_type {};

template <class T>
struct IsStack : std::false_type {};
template <class T, class C>
struct IsStack<std::stack<T, C>> : std::true_type {};

template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <class K, class V, class H, class E, class A>
struct IsMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};
template <class K, class V>
struct IsMap<Dictionary<K, V>> : std::true_type {};

template <class T>
constexpr nrbf::PrimitiveType PrimitiveOf() {
    using P = nrbf::PrimitiveType;
    // The exact matches must come before the integral branch, since bool, the 8-bit integers and
    // char16_t are integral too. There char16_t would come out as UInt16, and the one-byte types
    // as None.
    if constexpr (std::is_same_v<T, bool>)
        return P::Boolean;
    else if constexpr (std::is_same_v<T, uint8_t>)
        return P::Byte;
    else if constexpr (std::is_same_v<T, int8_t>)
        return P::SByte;
    else if constexpr (std::is_same_v<T, char16_t>)
        return P::Char;
    else if constexpr (std::is_same_v<T, float>)
        return P::Single;
    else if constexpr (std::is_same_v<T, double>)
        return P::Double;
    else if constexpr (std::is_same_v<T, Decimal>)
        return P::Decimal;
    else if constexpr (std::is_same_v<T, DateTime>)
        return P::DateTime;
    else if constexpr (std::is_same_v<T, TimeSpan>)
        return P::TimeSpan;
    else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, char> &&
                       !std::is_same_v<T, char8_t> && !std::is_same_v<T, char32_t> &&
                       !std::is_same_v<T, wchar_t>) {
        // Choosing by size and sign rather than by name covers both long and long long: an 8-byte
        // signed type gives Int64 whichever of them it is.
        if constexpr (sizeof(T) == 2)
            return std::is_signed_v<T> ? P::Int16 : P::UInt16;
        else if constexpr (sizeof(T) == 4)
            return std::is_signed_v<T> ? P::Int32 : P::UInt32;
        else if constexpr (sizeof(T) == 8)
            return std::is_signed_v<T> ? P::Int64 : P::UInt64;
        else
            return P::None;
    } else {
        // Enums, strings, classes and the character types excluded above end here, so kPrimitive
        // is false for them.
        return P::None;
    }
}

template <class T>
inline constexpr bool kPrimitive = PrimitiveOf<T>() != nrbf::PrimitiveType::None;
template <class T>
inline constexpr bool kString = std::is_same_v<T, std::string>;
template <class T>
struct IsInterface : std::false_type {};
template <class I>
struct IsInterface<Interface<I>> : std::true_type {};
// Object, or an interface-typed member, which is an Object declared under another name.
template <class T>
inline constexpr bool kObject = std::is_same_v<T, Object> || IsInterface<T>::value;
template <class T>
inline constexpr bool kVec2 = std::is_same_v<T, engine::Vec2>;

template <class T>
constexpr bool IsValueRecord() {
    // RecordNameOf is instantiated just for described records; for other types the discarded
    // branch keeps this a plain false instead of a compile error.
    if constexpr (DescribedRecord<T>)
        return RecordNameOf<T>().valueType;
    else
        return false;
}

// A failure while binding, with the member path collected on the way out.
struct PathError {
    std::string message;
    // Each level can append its own name while the error travels outwards, so a failure at a.b.c
    // is held as c, b, a.
    std::vector<std::string> path;  // innermost first
};
std::string JoinPath(const std::vector<std::string>& innermostFirst);
// A character of the basic plane as UTF-8, as the stream and JSON both store it.
void AppendUtf8(std::string& out, char16_t c);

// Types that may hold null in the stream.
template <class T>
constexpr bool kNullable = IsOptional<T>::value || IsShared<T>::value || kObject<T>;

// The underlying container of a std::stack, bottom first.
template <class S>
const typename S::container_type& StackItems(const S& s) {
    // The container c is a protected member of std::stack, so a derived class is needed to name
    // it. &Access::c still has the type pointer to member of S, which lets it apply to a plain S;
    // no Access object is ever made.
    struct Access : S {
        static const typename S::container_type& Get(const S& st) { return st.*(&Access::c); }
    };
    // The reference points into s itself, without a copy, so it is valid only while s lives.
    return Access::Get(s);
}

}  // namespace dusk::platform::detail
