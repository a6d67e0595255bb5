/*
 * Builds one table of type-erased functions per boxed type, so code that holds only a void pointer
 * can create, write, bind, compare and convert the value behind it. OpsOf fills the table from the
 * stream and JSON templates; its entries cast the pointer back to T, so a table must only be used
 * with objects of its own T. The first call for a type also hands its table to RegisterOps, unless
 * T is a primitive or string, and Register exists just to trigger that call.
 */
#pragma once
// Both codecs together, and the run-time operations of a boxed value (platform::Object).
#include <typeinfo>

#include "platform/NrbfStream.h"
#include "platform/detail/JsonCodec.h"
#include "platform/detail/NrbfCodec.h"

namespace dusk::platform::detail {

template <class T>
void BoxedWriteMember(nrbf::detail::Writer& w, const void* p) {
    const T& v = *static_cast<const T*>(p);
    if constexpr (kPrimitive<T>) {
        // The declared type of an object member does not tell what the box holds, so the
        // primitive's type code goes before its value.
        w.U8(static_cast<uint8_t>(nrbf::RecordType::MemberPrimitiveTyped));
        w.U8(static_cast<uint8_t>(PrimitiveOf<T>()));
        nrbf::detail::WritePrimitive(w, v);
    } else if constexpr (kString<T>) {
        w.StringRecord(v);
    } else {
        // Boxed records, enums and containers are objects of their own, shared by identity.
        bool isNew = false;
        // Ids go by address: two members boxing one object share an id, and only the first
        // schedules its body. The queue keeps `p` itself, so the object must stay alive until it
        // is written.
        int32_t id = w.SharedId(p, isNew);
        w.Ref(id);
        if (isNew) w.Schedule(id, p, &nrbf::detail::ObjectThunk<T>);
    }
}

template <class T>
const ObjectOps& OpsOf() {
    static const ObjectOps ops{
        typeid(T),
        &nrbf::detail::Info<T>,
        kPrimitive<T> || kString<T>,
        [] { return std::static_pointer_cast<void>(std::make_shared<T>()); },
        &BoxedWriteMember<T>,
        [](nrbf::detail::Writer& w, int32_t id, const void* p) {
            nrbf::detail::WriteObject(w, id, *static_cast<const T*>(p));
        },
        [](nrbf::detail::Binder& b, const nrbf::Value& v, void* p) {
            nrbf::detail::Bind(b, v, *static_cast<T*>(p));
        },
        [](const void* p, nlohmann::ordered_json& j, JsonContext& c) {
            ToJson(*static_cast<const T*>(p), j, c);
            if constexpr (DescribedRecord<T> || DescribedEnum<T>) {
                // Insertion order is kept, so "$type" comes first. An enum gives a bare number,
                // which goes under "value": 3 becomes {"$type": ..., "value": 3}.
                nlohmann::ordered_json typed = {{"$type", RecordNameOf<T>().className}};
                if (j.is_object())
                    typed.update(j);
                else
                    typed["value"] = std::move(j);
                j = std::move(typed);
            }
        },
        [](const nlohmann::ordered_json& j, void* p, JsonContext& c) {
            if constexpr (DescribedEnum<T>) {
                const nlohmann::ordered_json* value = j.is_object() ? FindKey(j, "value") : nullptr;
                if (!value) JsonFail("an enum object value needs its \"value\"");
                FromJson(*value, *static_cast<T*>(p), c);
            } else {
                FromJson(j, *static_cast<T*>(p), c);
            }
        },
        [](const void* a, const void* b) {
            // Types without == compare by identity: equal contents in two boxes then count as
            // different.
            if constexpr (std::equality_comparable<T>)
                return *static_cast<const T*>(a) == *static_cast<const T*>(b);
            else
                return a == b;
        },
        [] {
            using Quick =
                bool (*)(std::span<const uint8_t>, const nrbf::Limits&, std::shared_ptr<void>&);
            if constexpr (nrbf::detail::stream::kQuick<T>) {
                return Quick([](std::span<const uint8_t> bytes, const nrbf::Limits& limits,
                                std::shared_ptr<void>& out) {
                    // Read into a new object, so a failed attempt leaves `out` as it was.
                    auto p = std::make_shared<T>();
                    if (!nrbf::detail::stream::TryRead(bytes, limits, *p)) return false;
                    out = std::move(p);
                    return true;
                });
            } else {
                return Quick(nullptr);
            }
        }(),
    };
    static const bool registered = [] {
        if constexpr (!kPrimitive<T> && !kString<T>) nrbf::RegisterOps(ops);
        return true;
    }();
    (void)registered;
    return ops;
}

}  // namespace dusk::platform::detail

namespace dusk::platform::nrbf {
template <class T>
void Register() {
    (void)platform::detail::OpsOf<T>();
}
}  // namespace dusk::platform::nrbf
