#pragma once
// The binary save stream ([MS-NRBF], the .NET Remoting Binary Format) over described records
// (platform/Record.h):
//
//   std::vector<uint8_t> bytes = platform::nrbf::Write(save);
//   IdleSaveFile back = platform::nrbf::Read<IdleSaveFile>(bytes);
//   platform::Object any = platform::nrbf::Read<platform::Object>(bytes);  // registered types
//
// Reading decodes the bytes into a neutral tree first (platform/NrbfTree.h), then binds the
// tree to T; streams laid out as this writer lays them out are bound in one pass instead
// (platform/NrbfStream.h), with the same result. Only T, the types inside it and the types
// registered for `object` members are ever built. Any fault (truncation, a class or library name
// that does not match, a member of the wrong type, counts beyond the bytes, nesting too deep)
// throws FormatError.
//
// C++ types and what they are in the stream:
//   bool, uint8_t, int8_t, char16_t, int16_t..uint64_t, float, double   the primitives
//   Decimal, DateTime, TimeSpan (platform/Values.h)                     the same primitives
//   std::string (null reads as ""), std::optional<std::string>           string
//   described record by value / std::shared_ptr<R> (shared, may cycle)  class
//   value record, described enum                                        struct / enum, inline
//   std::optional<X> for a string, record or container                  X or null
//   Array<T>                                                             T[]
//   std::vector<T>                                                       List<T>
//   std::set<T>, std::unordered_set<T>                                   HashSet<T>
//   std::stack<T>                                                        Stack<T>
//   Dictionary<K,V>, std::map<K,V>, std::unordered_map<K,V>              Dictionary<K,V>
//   Object                                                               object
// Absent members keep their defaults and members the record does not know are ignored, so a
// record may gain fields between versions.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/FormatError.h"
#include "platform/NrbfStream.h"
#include "platform/Object.h"
#include "platform/Record.h"
#include "platform/detail/Codec.h"

namespace dusk::platform::nrbf {

namespace detail {
[[noreturn]] void Rethrow(const PathError& e, std::string_view root);
}

template <class T>
std::vector<uint8_t> Write(const T& value) {
    detail::Writer w;
    if constexpr (std::is_same_v<T, Object>) {
        if (!value) throw FormatError("save stream: cannot write a null root");
        w.Begin(w.NewId());
        value.ops()->writeObject(w, 1, value.raw());
    } else if constexpr (platform::detail::IsShared<T>::value) {
        if (!value) throw FormatError("save stream: cannot write a null root");
        bool isNew = false;
        w.Begin(w.SharedId(value.get(), isNew));
        detail::WriteObject(w, 1, *value);
    } else {
        w.Begin(w.NewId());
        detail::WriteObject(w, 1, value);
    }
    w.Finish();
    return w.Bytes();
}

// Binds an already decoded tree.
template <class T>
T Bind(const Tree& tree) {
    detail::Binder b(tree);
    Value root;
    root.kind = Value::Kind::Reference;
    root.ref = tree.rootId;
    T out{};
    try {
        detail::Bind(b, root, out);
    } catch (const detail::PathError& e) {
        detail::Rethrow(e, detail::Info<T>().className);
    }
    return out;
}

// Streams as this writer makes them are bound in one pass; any other goes through the tree.
template <class T>
T Read(std::span<const uint8_t> bytes, const Limits& limits = {}) {
    if constexpr (detail::stream::kQuick<T>) {
        T out{};
        if (detail::stream::TryRead(bytes, limits, out)) return out;
    } else if constexpr (std::is_same_v<T, Object>) {
        Object out;
        if (detail::stream::TryReadObject(bytes, limits, out)) return out;
    }
    return Bind<T>(DecodeInPlace(bytes, limits));
}

}  // namespace dusk::platform::nrbf
