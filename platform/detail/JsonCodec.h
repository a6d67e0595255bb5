/*
 * Converts described C++ values to and from ordered JSON by choosing a branch for each type at
 * compile time. ToJson and FromJson call themselves for members and elements, while one
 * JsonContext travels along to count the nesting. Failures are thrown as PathError with an empty
 * path, and the member, element and map readers add their own step as the error passes through
 * them. FromJson writes straight into its target, so a failure can leave it half changed;
 * BindAllOrNothing stages the work for callers that need the old value kept.
 */
#pragma once
// JSON over record descriptions: keys are the C++ field names, matched exactly first and
// otherwise regardless of case; unknown keys are ignored; absent keys keep the value the
// target already holds; enums read by number or name and are written by number unless the
// record marks the field as written by name.
#include <cmath>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/Object.h"
#include "platform/detail/Traits.h"

namespace dusk::platform::detail {

struct JsonContext {
    uint32_t depth = 0;
    static constexpr uint32_t kMaxDepth = 200;
};

// The path starts empty because the place is not known here. Callers append while unwinding, so it
// ends up innermost first: a bad third element of `items` gives "[2]", then "items".
[[noreturn]] inline void JsonFail(std::string message) {
    throw PathError{std::move(message), {}};
}
std::string JsonKind(const nlohmann::ordered_json& j);
// Callers take null to mean that the key is absent. Otherwise the result points to a value they
// read in place.
const nlohmann::ordered_json* FindKey(const nlohmann::ordered_json& object, std::string_view name);
std::string FormatDateTime(const DateTime& d);
DateTime ParseDateTime(std::string_view text);
std::string FormatTimeSpan(const TimeSpan& t);
TimeSpan ParseTimeSpan(std::string_view text);
char16_t ParseChar(std::string_view text);
std::string FormatChar(char16_t c);
Decimal DecimalFromJson(const nlohmann::ordered_json& j);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
Object ObjectFromJson(const nlohmann::ordered_json& j, JsonContext& c);

// Counts one level of nesting for as long as it lives. Records and containers take one before
// recursing, so deep input ends in an error instead of exhausting the stack.
struct DepthGuard {
    JsonContext& c;
    explicit DepthGuard(JsonContext& ctx) : c(ctx) {
        // Level 200 still passes; level 201 fails.
        if (++c.depth > JsonContext::kMaxDepth) JsonFail("nested too deeply");
    }
    ~DepthGuard() { --c.depth; }
};

// Both are declared ahead because the helpers below call them for nested values. The default for
// `enumByName` can be given only once, so it stands here and not at the definition.
template <class T>
void ToJson(const T& v, nlohmann::ordered_json& j, JsonContext& c, bool enumByName = false);
template <class T>
void FromJson(const nlohmann::ordered_json& j, T& v, JsonContext& c);

template <class E>
std::string EnumName(E e) {
    // The null default marks a value that has no enumerator; it is then written as its number, so
    // 7 becomes "7".
    const char* name = boost::describe::enum_to_string(e, nullptr);
    return name ? name : std::to_string(static_cast<std::underlying_type_t<E>>(e));
}

// JSON object keys must be text, so enum keys are written by name whatever `enumByName` says for
// the values.
template <class K>
std::string KeyText(const K& k) {
    if constexpr (std::is_same_v<K, std::string>)
        return k;
    else if constexpr (DescribedEnum<K>)
        return EnumName(k);
    else if constexpr (std::is_integral_v<K>)
        return std::to_string(k);
    else
        static_assert(sizeof(K) == 0, "JSON keys are strings, integers or enums");
}

template <class T>
void ToJson(const T& v, nlohmann::ordered_json& j, JsonContext& c, bool enumByName) {
    // char16_t is an integral type too and is kept out here, or characters would be written as
    // numbers.
    if constexpr (std::is_same_v<T, bool> || std::is_floating_point_v<T> ||
                  (std::is_integral_v<T> && !std::is_same_v<T, char16_t>)) {
        j = v;
    } else if constexpr (std::is_same_v<T, char16_t>) {
        j = FormatChar(v);
    } else if constexpr (std::is_same_v<T, Decimal>) {
        j = v.ToDouble();
    } else if constexpr (std::is_same_v<T, DateTime>) {
        j = FormatDateTime(v);
    } else if constexpr (std::is_same_v<T, TimeSpan>) {
        j = FormatTimeSpan(v);
    } else if constexpr (kString<T>) {
        j = v;
    } else if constexpr (kVec2<T>) {
        j = {{"x", v.x}, {"y", v.y}};
    } else if constexpr (IsOptional<T>::value || IsShared<T>::value) {
        if (!v)
            j = nullptr;
        else
            ToJson(*v, j, c, enumByName);
    } else if constexpr (kObject<T>) {
        // The boxed type is known only at run time, so its own table does the writing.
        // `enumByName` does not reach into the box.
        if (!v)
            j = nullptr;
        else
            v.ops()->toJson(v.raw(), j, c);
    } else if constexpr (DescribedEnum<T>) {
        if (enumByName)
            j = EnumName(v);
        else
            j = static_cast<std::underlying_type_t<T>>(v);
    } else if constexpr (DescribedRecord<T>) {
        DepthGuard guard(c);
        j = nlohmann::ordered_json::object();
        // The flag is decided afresh for each member, so a record's own marks apply and the one
        // passed in stops here. Containers and pointers pass theirs on, which lets a mark on a
        // list of enums reach its elements.
        boost::mp11::mp_for_each<AllMembers<T>>(
            [&](auto d) { ToJson(v.*d.pointer, j[d.name], c, JsonEnumByName<T>(d.name)); });
    } else if constexpr (IsMap<T>::value) {
        DepthGuard guard(c);
        j = nlohmann::ordered_json::object();
        for (const auto& [k, x] : v) ToJson(x, j[KeyText(k)], c, enumByName);
    } else if constexpr (IsStack<T>::value) {
        DepthGuard guard(c);
        j = nlohmann::ordered_json::array();
        for (const auto& x : StackItems(v)) ToJson(x, j.emplace_back(), c, enumByName);
    } else if constexpr (IsList<T>::value || IsArray<T>::value || IsSet<T>::value) {
        DepthGuard guard(c);
        j = nlohmann::ordered_json::array();
        for (const auto& x : v) ToJson(x, j.emplace_back(), c, enumByName);
    } else {
        // The condition depends on T, so it fails only when this branch is instantiated for an
        // unsupported type.
        static_assert(sizeof(T) == 0, "this type has no JSON form");
    }
}

template <class T>
T IntegerFromJson(const nlohmann::ordered_json& j) {
    if (j.is_number_integer()) {
        // Signed and unsigned values are stored apart. Reading a large unsigned one as int64_t
        // would turn it negative before the range check.
        if (j.is_number_unsigned()) {
            auto u = j.get<uint64_t>();
            if (u > static_cast<uint64_t>(std::numeric_limits<T>::max()))
                JsonFail("number " + j.dump() + " out of range");
            return static_cast<T>(u);
        }
        auto i = j.get<int64_t>();
        // The upper bound is compared as unsigned because the maximum of uint64_t does not fit
        // int64_t. For uint8_t, -1 fails the first test and 300 the second.
        if (i < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
            (i > 0 &&
             static_cast<uint64_t>(i) > static_cast<uint64_t>(std::numeric_limits<T>::max())))
            JsonFail("number " + j.dump() + " out of range");
        return static_cast<T>(i);
    }
    if (j.is_number_float()) {
        double d = j.get<double>();
        // A float is accepted when it has no fraction: 3.0 reads as 3, while 3.5 fails. NaN fails
        // here as well, since it never equals itself.
        if (std::trunc(d) != d) JsonFail("expected a whole number, found " + j.dump());
        if (!(d >= static_cast<double>(std::numeric_limits<T>::min()) &&
              d <= static_cast<double>(std::numeric_limits<T>::max())))
            JsonFail("number " + j.dump() + " out of range");
        return static_cast<T>(d);
    }
    JsonFail("expected a number, found " + JsonKind(j));
}

template <class E>
E EnumFromJson(const nlohmann::ordered_json& j) {
    using U = std::underlying_type_t<E>;
    // A number only has to fit the underlying type; it need not belong to a named enumerator.
    if (j.is_number()) return static_cast<E>(IntegerFromJson<U>(j));
    if (!j.is_string()) JsonFail("expected an enum name or number, found " + JsonKind(j));
    const auto& s = j.get_ref<const std::string&>();
    E value{};
    if (boost::describe::enum_from_string(s.c_str(), value)) return value;
    bool found = false;
    // Runs only after the exact match failed. The loop cannot be left early, so `found` keeps the
    // first of several names that differ only in case.
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto d) {
        if (!found && EqualsIgnoreCase(d.name, s)) {
            value = d.value;
            found = true;
        }
    });
    if (!found) JsonFail("unknown name \"" + s + "\"");
    return value;
}

template <class K>
K KeyFromText(const std::string& s) {
    if constexpr (std::is_same_v<K, std::string>) {
        return s;
    } else if constexpr (DescribedEnum<K>) {
        // Wrapped as a JSON string, so the key is looked up as a name.
        return EnumFromJson<K>(nlohmann::ordered_json(s));
    } else {
        // Parsing without exceptions yields a discarded value for bad text, so "abc" and "1.5"
        // both end in the same key error, while "12" gives 12.
        nlohmann::ordered_json n = nlohmann::ordered_json::parse(s, nullptr, false);
        if (!n.is_number_integer()) JsonFail("key \"" + s + "\" is not a number");
        return IntegerFromJson<K>(n);
    }
}

template <class T, class D>
void MemberFromJson(const nlohmann::ordered_json& obj, MemberType<T, D>& value, JsonContext& c) {
    const nlohmann::ordered_json* x = FindKey(obj, D::name);
    if (!x) return;  // absent: keep what is there
    try {
        FromJson(*x, value, c);
    } catch (PathError& e) {
        // Caught by reference and rethrown with a bare throw, so the outer levels extend this same
        // error.
        e.path.emplace_back(D::name);
        throw;
    }
}

template <class T, class Add>
void ElementsFromJson(const nlohmann::ordered_json& j, JsonContext& c, Add add) {
    if (!j.is_array()) JsonFail("expected an array, found " + JsonKind(j));
    DepthGuard guard(c);
    for (size_t i = 0; i < j.size(); ++i) {
        // A new element each time: keys absent from one element take the defaults of T, not the
        // values of the element before.
        T e{};
        try {
            FromJson(j[i], e, c);
        } catch (PathError& err) {
            err.path.push_back("[" + std::to_string(i) + "]");
            throw;
        }
        // Reached only once the element is fully read, so a container never receives a partial
        // one.
        add(std::move(e));
    }
}

template <class T>
void FromJson(const nlohmann::ordered_json& j, T& v, JsonContext& c) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) JsonFail("expected true or false, found " + JsonKind(j));
        v = j.get<bool>();
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) JsonFail("expected a number, found " + JsonKind(j));
        v = j.get<T>();
    } else if constexpr (std::is_same_v<T, char16_t>) {
        // Must come before the integral branch, which would otherwise take char16_t and expect a
        // number.
        if (!j.is_string()) JsonFail("expected a character, found " + JsonKind(j));
        v = ParseChar(j.get_ref<const std::string&>());
    } else if constexpr (std::is_integral_v<T>) {
        v = IntegerFromJson<T>(j);
    } else if constexpr (std::is_same_v<T, Decimal>) {
        v = DecimalFromJson(j);
    } else if constexpr (std::is_same_v<T, DateTime> || std::is_same_v<T, TimeSpan>) {
        if (!j.is_string()) JsonFail("expected a date or time text, found " + JsonKind(j));
        if constexpr (std::is_same_v<T, DateTime>)
            v = ParseDateTime(j.get_ref<const std::string&>());
        else
            v = ParseTimeSpan(j.get_ref<const std::string&>());
    } else if constexpr (kString<T>) {
        if (j.is_null())
            v.clear();
        else if (!j.is_string())
            JsonFail("expected a string, found " + JsonKind(j));
        else
            v = j.get<std::string>();
    } else if constexpr (kVec2<T>) {
        if (!j.is_object()) JsonFail("expected {\"x\", \"y\"}, found " + JsonKind(j));
        // A missing coordinate keeps its present value: {"x": 5} over (1, 2) gives (5, 2).
        if (auto* x = FindKey(j, "x")) FromJson(*x, v.x, c);
        if (auto* y = FindKey(j, "y")) FromJson(*y, v.y, c);
    } else if constexpr (IsOptional<T>::value) {
        if (j.is_null()) {
            v.reset();
            return;
        }
        // Starts from defaults, not from the value now held, so absent keys do not carry over. `v`
        // changes only after the read succeeded.
        typename T::value_type x{};
        FromJson(j, x, c);
        v = std::move(x);
    } else if constexpr (IsShared<T>::value) {
        if (j.is_null()) {
            v.reset();
            return;
        }
        // A new object replaces the old one instead of being written through the pointer, so other
        // owners of the old object see no change.
        auto p = std::make_shared<typename T::element_type>();
        FromJson(j, *p, c);
        v = std::move(p);
    } else if constexpr (kObject<T>) {
        v = ObjectFromJson(j, c);
    } else if constexpr (DescribedEnum<T>) {
        v = EnumFromJson<T>(j);
    } else if constexpr (DescribedRecord<T>) {
        if (j.is_null()) {
            // Null resets the whole record, whereas an absent key leaves the member alone.
            v = T{};  // no object
            return;
        }
        if (!j.is_object()) JsonFail("expected an object, found " + JsonKind(j));
        DepthGuard guard(c);
        boost::mp11::mp_for_each<AllMembers<T>>(
            [&](auto d) { MemberFromJson<T, decltype(d)>(j, v.*d.pointer, c); });
    } else if constexpr (IsList<T>::value || IsArray<T>::value) {
        // Containers are replaced, not merged, and null means empty.
        v.clear();
        if (j.is_null()) return;
        // Anything but an array reserves nothing here and is refused by ElementsFromJson.
        v.reserve(j.is_array() ? j.size() : 0);
        ElementsFromJson<typename T::value_type>(j, c,
                                                 [&](auto&& e) { v.push_back(std::move(e)); });
    } else if constexpr (IsSet<T>::value) {
        v.clear();
        if (j.is_null()) return;
        ElementsFromJson<typename T::value_type>(j, c, [&](auto&& e) { v.insert(std::move(e)); });
    } else if constexpr (IsStack<T>::value) {
        // Elements are pushed in array order, so the last one ends on top.
        v = T{};
        if (j.is_null()) return;
        ElementsFromJson<typename T::value_type>(j, c, [&](auto&& e) { v.push(std::move(e)); });
    } else if constexpr (IsMap<T>::value) {
        using K = std::remove_cv_t<typename T::value_type::first_type>;
        using V = typename T::value_type::second_type;
        v.clear();
        if (j.is_null()) return;
        if (!j.is_object()) JsonFail("expected an object, found " + JsonKind(j));
        DepthGuard guard(c);
        for (const auto& [key, x] : j.items()) {
            try {
                V value{};
                FromJson(x, value, c);
                // emplace keeps the entry already there: if "Red" and "red" both name one enum
                // key, the first one read stays. A key that cannot be converted fails inside the
                // try, so its text is in the path too.
                v.emplace(KeyFromText<K>(key), std::move(value));
            } catch (PathError& e) {
                e.path.push_back(key);
                throw;
            }
        }
    } else {
        static_assert(sizeof(T) == 0, "this type has no JSON form");
    }
}

// Binds `j` onto `into` all or nothing: members are bound onto copies and moved in only when
// every one succeeded, so a failure leaves `into` as it was (even for assets, which cannot
// be copied whole).
template <class T>
void BindAllOrNothing(const nlohmann::ordered_json& j, T& into, JsonContext& c) {
    if constexpr (DescribedRecord<T>) {
        // Null is refused at this level, though a nested record takes it as a reset.
        if (!j.is_object()) JsonFail("expected an object, found " + JsonKind(j));
        [&]<template <class...> class L, class... D>(L<D...>) {
            // The copies start from the current values, so absent keys keep them. A copied
            // shared_ptr still points to the live object, which stays untouched because FromJson
            // puts a new object in its place.
            std::tuple<MemberType<T, D>...> staged{into.*D::pointer...};
            // The first fold reads every member before the second moves any, so an error in the
            // last member still comes before the first change to `into`.
            [&]<size_t... I>(std::index_sequence<I...>) {
                (MemberFromJson<T, D>(j, std::get<I>(staged), c), ...);
                ((into.*D::pointer = std::move(std::get<I>(staged))), ...);
            }
            (std::index_sequence_for<D...>{});
        }(AllMembers<T>{});
    } else {
        // Other types are copied whole, so they must be copyable.
        T staged = into;
        FromJson(j, staged, c);
        into = std::move(staged);
    }
}

}  // namespace dusk::platform::detail
