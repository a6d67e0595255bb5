#pragma once
// The quick read of a binary save stream: the bytes bound to T in one pass, with no tree
// between. It takes only what it is sure of, which is what this writer makes: every class
// header, member name and member type exactly as the layouts declare them, objects after
// their first reference, each id once. At the first thing it is not sure of it gives up, and
// the caller reads the stream the general way (decode, then bind), which accepts the same
// streams and finds any fault with its own message at its own offset. Giving up costs only the
// time spent so far.
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/NrbfTree.h"
#include "platform/detail/NrbfCodec.h"

namespace dusk::platform::nrbf::detail::stream {

// Thrown to give up; never leaves TryRead.
struct GiveUp {};
[[noreturn, gnu::cold, gnu::noinline]] inline void Quit() { throw GiveUp{}; }

// Whether T and what it holds (to `depth` levels) are types the quick read binds. Deeper
// types are checked as they are met.
template <class T, int depth>
constexpr bool Supported() {
    if constexpr (depth == 0) {
        return true;
    } else if constexpr (kPrimitive<T>) {
        return (std::is_arithmetic_v<T> && !std::is_same_v<T, char16_t>) ||
               std::is_same_v<T, DateTime> || std::is_same_v<T, TimeSpan>;
    } else if constexpr (IsOptional<T>::value) {
        return Supported<typename T::value_type, depth - 1>();
    } else if constexpr (kString<T> || DescribedEnum<T>) {
        return true;
    } else if constexpr (IsShared<T>::value) {
        return Supported<std::remove_cv_t<typename T::element_type>, depth - 1>();
    } else if constexpr (DescribedRecord<T>) {
        return []<template <class...> class L, class... D>(L<D...>) {
            return (Supported<platform::MemberType<T, D>, depth - 1>() && ...);
        }(AllMembers<T>{});
    } else if constexpr (IsList<T>::value || IsArray<T>::value) {
        return Supported<typename T::value_type, depth - 1>();
    } else if constexpr (IsMap<T>::value) {
        // Keys come in place, before their values: strings, numbers and enums.
        using K = std::remove_cv_t<typename T::value_type::first_type>;
        constexpr bool key =
            kString<K> || DescribedEnum<K> ||
            (kPrimitive<K> && std::is_arithmetic_v<K> && !std::is_same_v<K, char16_t>);
        return key && Supported<typename T::value_type::second_type, depth - 1>();
    } else {
        return false;
    }
}

class Reader;

// An object referenced before its record: how its record is bound, and into what.
struct Pending {
    void (*fill)(Reader&, Pending&, RecordType);  // also tells the kinds of object apart
    void* target;
    const void* holder;  // a shared object: the first std::shared_ptr that holds it; else null
    int32_t size;        // an array: how many elements its list holds (-1: all)
    uint32_t depth;
};

// Bytes read front to back; giving up where they end.
class Cursor {
  public:
    Cursor(const uint8_t* begin, const uint8_t* end) : p_(begin), end_(end) {}

    void Need(size_t n) const {
        if (static_cast<size_t>(end_ - p_) < n) [[unlikely]]
            Quit();
    }
    uint8_t U8() {
        Need(1);
        return *p_++;
    }
    template <class V>
    V Raw() {
        Need(sizeof(V));
        V v;
        std::memcpy(&v, p_, sizeof(V));
        p_ += sizeof(V);
        return v;
    }
    int32_t I32() { return Raw<int32_t>(); }
    std::string_view Str() {
        if (p_ < end_ && *p_ < 0x80 && static_cast<size_t>(end_ - p_ - 1) >= *p_) [[likely]] {
            std::string_view s(reinterpret_cast<const char*>(p_ + 1), *p_);
            p_ += 1 + s.size();
            return s;
        }
        return LongStr();
    }
    // Passes `n` bytes, returning where they start.
    const uint8_t* Skip(size_t n) {
        Need(n);
        const uint8_t* at = p_;
        p_ += n;
        return at;
    }

  protected:
    std::string_view LongStr();
    const uint8_t* p_;
    const uint8_t* end_;
};

class Reader : public Cursor {
  public:
    Reader(std::span<const uint8_t> bytes, const Limits& limits);
    ~Reader();
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    // The header, with the root to be bound by `fill` into `root`.
    void Begin(void (*fill)(Reader&, Pending&, RecordType), void* root);
    // Every record up to the end marker.
    void Run();

    // The type of the next value record, past any library declared before it.
    RecordType Record() {
        uint8_t t = U8();
        while (t == static_cast<uint8_t>(RecordType::BinaryLibrary)) {
            Library();
            t = U8();
        }
        return static_cast<RecordType>(t);
    }

    // ---- ids

    // Marks an object defined in place (a string, an inline record) by its id.
    void Define(int32_t id) {
        uint8_t& s = State(id);
        if (s != kFree) Quit();
        s = kPlaced;
    }
    // The entry of object `id` referenced from an object at `depth`, new when `isNew`. An
    // object's depth is the deepest it is referenced from, which the general binding (depth
    // first, in member order) never exceeds.
    Pending& Refer(int32_t id, uint32_t depth, bool& isNew) {
        if (id <= 0) Quit();
        uint8_t& s = State(id);
        Pending& e = pending_[static_cast<size_t>(id)];
        isNew = s == kFree;
        if (isNew) {
            Reach(depth + 1);
            s = kReferred;
            ++open_;
            e.holder = nullptr;
            e.size = -1;
            e.depth = depth + 1;
        } else if (s == kPlaced) {
            Quit();
        } else if (depth + 1 > e.depth) {
            // Met again from deeper down, where the general binding may bind it. Unread, it
            // simply counts from there; read, what it holds may be that much deeper.
            Reach(depth + 1);
            if (s == kReferred)
                e.depth = depth + 1;
            else
                slack_ += depth + 1 - e.depth;
            if (deepest_ + slack_ >= maxDepth_) Quit();
        }
        return e;
    }
    // The entry of object `id` that nothing is bound from (a dictionary's comparer): no depth.
    Pending& Mention(int32_t id, bool& isNew) {
        if (id <= 0) Quit();
        uint8_t& s = State(id);
        if (s == kPlaced) Quit();
        isNew = s == kFree;
        Pending& e = pending_[static_cast<size_t>(id)];
        if (isNew) {
            s = kReferred;
            ++open_;
            e.holder = nullptr;
            e.size = -1;
            e.depth = 0;
        }
        return e;
    }
    void Spend(size_t elements) {
        used_ += elements;
        if (used_ > budget_) Quit();
    }
    // An object at `depth`: the general binding nests it no deeper than that plus the slack.
    void Reach(uint32_t depth) {
        if (depth > deepest_) deepest_ = depth;
        if (deepest_ + slack_ >= maxDepth_) Quit();
    }
    // A class's library id, which must name `info`'s library (checked once per id and type).
    void ClassLibrary(const TypeInfo& info) {
        const int32_t id = I32();
        LibrarySlot& known =
            libraryChecks_[(reinterpret_cast<uintptr_t>(&info) >> 4) % kLibraryChecks];
        if (known.info == &info && known.id == id) [[likely]]
            return;
        const std::string_view* name = LibraryName(id);
        if (!name || *name != info.library) Quit();
        known = {&info, id};
    }

    // ---- classes

    // The rest of a class record's header (after its type) for an object of `layout`: a new
    // description must declare exactly the layout's name, library, members and member types.
    // Returns the object's id.
    int32_t Class(RecordType type, const ClassLayout& layout) {
        if (type == RecordType::ClassWithId) [[likely]] {
            Need(8);
            int32_t id, metaId;
            std::memcpy(&id, p_, 4);
            std::memcpy(&metaId, p_ + 4, 4);
            p_ += 8;
            const MetaSlot& hit = metaCache_[layout.index % kMetaCache];
            if (hit.layout != &layout || hit.id != metaId) [[unlikely]]
                if (FindMeta(metaId) != &layout) Quit();
            return id;
        }
        return NewClass(type, &layout, nullptr);
    }
    // The same for an object stored in one of two layouts; `second` tells which it is.
    int32_t Class(RecordType type, const ClassLayout& first, const ClassLayout& other,
                  bool& second) {
        const ClassLayout* matched = &first;
        int32_t id;
        if (type == RecordType::ClassWithId) {
            id = I32();
            matched = FindMeta(I32());
            if (matched != &first && matched != &other) Quit();
        } else {
            id = NewClass(type, &first, &other, &matched);
        }
        second = matched == &other;
        return id;
    }

  private:
    static constexpr uint8_t kFree = 0, kReferred = 1, kBound = 2, kPlaced = 3;

    uint8_t& State(int32_t id) {
        if (id > 0) {
            if (static_cast<size_t>(id) >= positive_.size()) [[unlikely]]
                Grow(positive_, static_cast<size_t>(id), true);
            return positive_[static_cast<size_t>(id)];
        }
        if (id == 0 || id == INT32_MIN) Quit();
        if (static_cast<size_t>(-id) >= negative_.size()) [[unlikely]]
            Grow(negative_, static_cast<size_t>(-id), false);
        return negative_[static_cast<size_t>(-id)];
    }
    void Grow(std::vector<uint8_t>& states, size_t at, bool withEntries);
    void Library();
    const std::string_view* LibraryName(int32_t id) const;
    // The layout of the description `metaId` (which must have been read), kept at hand.
    const ClassLayout* FindMeta(int32_t metaId);
    // A new description, of `layout` or (with another member count) of `other`.
    int32_t NewClass(RecordType type, const ClassLayout* layout, const ClassLayout* other,
                     const ClassLayout** matched = nullptr);

    uint64_t budget_;
    uint64_t used_ = 0;
    uint32_t maxDepth_;
    uint32_t deepest_ = 0;  // the deepest object met
    uint32_t slack_ = 0;    // how much deeper the general binding may nest objects read already
    size_t denseLimit_;
    size_t open_ = 0;  // objects referenced and not yet read
    std::vector<uint8_t> positive_, negative_;
    std::unique_ptr<Pending[]> pending_owner_;
    Pending* pending_ = nullptr;  // by positive id, as long as positive_
    size_t pendingSize_ = 0;
    struct Lib {
        int32_t id;
        std::string_view name;
    };
    static constexpr size_t kLibraries = 16, kMetas = 64, kMetaCache = 16;
    Lib libraries_[kLibraries];
    size_t libraryCount_ = 0;
    struct MetaSlot {
        const ClassLayout* layout = nullptr;
        int32_t id = 0;
    };
    MetaSlot metas_[kMetas];
    size_t metaCount_ = 0;
    MetaSlot metaCache_[kMetaCache];
    struct LibrarySlot {
        const TypeInfo* info = nullptr;
        int32_t id = 0;
    };
    static constexpr size_t kLibraryChecks = 8;
    LibrarySlot libraryChecks_[kLibraryChecks];
};

// A primitive in place (the general binding refuses a time out of range).
template <class P>
P ReadPrimitive(Reader& r) {
    if constexpr (std::is_same_v<P, bool>) {
        return r.U8() != 0;
    } else if constexpr (std::is_same_v<P, DateTime>) {
        const auto raw = r.Raw<int64_t>();
        try {
            return DateTime::FromBinary(raw);
        } catch (const std::exception&) {
            Quit();
        }
    } else if constexpr (std::is_same_v<P, TimeSpan>) {
        return TimeSpan{r.Raw<int64_t>()};
    } else if constexpr (std::is_arithmetic_v<P> && !std::is_same_v<P, char16_t>) {
        return r.Raw<P>();
    } else {
        Quit();
    }
}

template <class T>
void Members(Reader& r, T& out, uint32_t depth);
template <class T>
void BindValue(Reader& r, T& out, uint32_t depth, RecordType type);
template <class T>
void BindInPlace(Reader& r, T& out, uint32_t depth);

// The record of an object referenced before (shared, or a member by value).
template <class R>
void FillRecord(Reader& r, Pending& e, RecordType type) {
    r.Class(type, RecordLayout<R>());
    Members(r, *static_cast<R*>(e.target), e.depth);
}
template <class V>
void FillArray(Reader& r, Pending& e, RecordType type);
template <class V>
void FillList(Reader& r, Pending& e, RecordType type) {
    r.Class(type, ListLayout<V>());
    // _items, then _size and _version.
    if (r.Record() != RecordType::MemberReference) Quit();
    bool isNew = false;
    Pending& items = r.Refer(r.I32(), e.depth, isNew);
    if (!isNew) Quit();
    items.fill = &FillArray<V>;
    items.target = e.target;
    const int32_t size = r.I32();
    r.I32();
    if (size < 0) Quit();
    items.size = size;
}

// A dictionary's comparer: nothing is bound from it, but its record must be as written.
template <class K>
void FillComparer(Reader& r, Pending&, RecordType type) {
    r.Class(type, ComparerLayout<K>());
}
template <class M>
void FillPairs(Reader& r, Pending& e, RecordType type);
template <class M>
void FillMap(Reader& r, Pending& e, RecordType type) {
    using K = std::remove_cv_t<typename M::value_type::first_type>;
    bool empty = false;
    r.Class(type, MapLayout<M>(false), MapLayout<M>(true), empty);
    r.I32();  // Version
    // The comparer, one object for every dictionary of this key type.
    if (r.Record() != RecordType::MemberReference) Quit();
    bool isNew = false;
    Pending& comparer = r.Mention(r.I32(), isNew);
    if (isNew)
        comparer.fill = &FillComparer<K>;
    else if (comparer.fill != &FillComparer<K>)
        Quit();
    r.I32();  // HashSize
    if (empty) return;
    if (r.Record() != RecordType::MemberReference) Quit();
    Pending& pairs = r.Refer(r.I32(), e.depth, isNew);
    if (!isNew) Quit();
    pairs.fill = &FillPairs<M>;
    pairs.target = e.target;
}

// Binds the next value of a member or element typed T (its record type read already).
template <class T>
void BindValue(Reader& r, T& out, uint32_t depth, RecordType type) {
    using platform::detail::IsShared;
    if constexpr (IsOptional<T>::value) {
        if (type == RecordType::ObjectNull) {
            out.reset();
            return;
        }
        BindValue(r, out.emplace(), depth, type);  // in place: it may be pending
    } else if constexpr (kString<T>) {
        if (type == RecordType::ObjectNull) {
            out.clear();
            return;
        }
        if (type != RecordType::BinaryObjectString) Quit();
        r.Define(r.I32());
        std::string_view s = r.Str();
        if (out.capacity() < s.size())
            out = std::string(s);
        else
            out.assign(s.data(), s.size());
    } else if constexpr (IsShared<T>::value) {
        using R = typename T::element_type;
        if constexpr (std::is_const_v<R>) {
            Quit();
        } else {
            if (type == RecordType::ObjectNull) {
                out.reset();
                return;
            }
            if (type != RecordType::MemberReference) Quit();
            bool isNew = false;
            Pending& e = r.Refer(r.I32(), depth, isNew);
            if (isNew) {
                out = std::make_shared<R>();
                e.fill = &FillRecord<R>;
                e.target = out.get();
                e.holder = &out;
            } else {
                // Met before: the same object, when it was read as this type.
                if (e.fill != &FillRecord<R> || !e.holder) Quit();
                out = *static_cast<const std::shared_ptr<R>*>(e.holder);
            }
        }
    } else if constexpr (DescribedEnum<T>) {
        if (type != RecordType::ClassWithId && type != RecordType::ClassWithMembersAndTypes &&
            type != RecordType::SystemClassWithMembersAndTypes)
            Quit();
        r.Reach(depth + 1);
        r.Define(r.Class(type, RecordLayout<T>()));
        out = static_cast<T>(r.Raw<std::underlying_type_t<T>>());
    } else if constexpr (DescribedRecord<T>) {
        if (type == RecordType::ObjectNull) return;  // no object: the record keeps its defaults
        if constexpr (IsValueRecord<T>()) {
            if (type != RecordType::ClassWithId && type != RecordType::ClassWithMembersAndTypes &&
                type != RecordType::SystemClassWithMembersAndTypes)
                Quit();
            r.Reach(depth + 1);
            r.Define(r.Class(type, RecordLayout<T>()));
            Members(r, out, depth + 1);
        } else {
            if (type != RecordType::MemberReference) Quit();
            bool isNew = false;
            Pending& e = r.Refer(r.I32(), depth, isNew);
            if (!isNew) Quit();  // a record by value is bound once
            e.fill = &FillRecord<T>;
            e.target = &out;
        }
    } else if constexpr (IsList<T>::value || IsArray<T>::value) {
        if (type == RecordType::ObjectNull) {
            if constexpr (IsArray<T>::value)
                out.clear();
            else
                out = T{};
            return;
        }
        if (type != RecordType::MemberReference) Quit();
        bool isNew = false;
        Pending& e = r.Refer(r.I32(), depth, isNew);
        if (!isNew) Quit();
        if constexpr (IsArray<T>::value)
            e.fill = &FillArray<T>;
        else
            e.fill = &FillList<T>;
        e.target = &out;
    } else if constexpr (IsMap<T>::value) {
        out.clear();
        if (type == RecordType::ObjectNull) return;
        if (type != RecordType::MemberReference) Quit();
        bool isNew = false;
        Pending& e = r.Refer(r.I32(), depth, isNew);
        if (!isNew) Quit();
        e.fill = &FillMap<T>;
        e.target = &out;
    } else {
        Quit();
    }
}

// A record's members, in the order its layout (and so its checked description) has them.
template <class T>
void Members(Reader& r, T& out, uint32_t depth) {
    boost::mp11::mp_for_each<AllMembers<T>>([&](auto d) { BindInPlace(r, out.*d.pointer, depth); });
}

// The header of an array of `info` elements (its record type read already); its length, which
// must be `size` where that is known (not -1).
inline int32_t ArrayHeader(Reader& r, RecordType type, const TypeInfo& info, int32_t size) {
    int32_t len = 0;
    if (info.binaryType == BinaryType::Primitive) {
        if (type != RecordType::ArraySinglePrimitive) Quit();
        r.I32();
        len = r.I32();
        if (r.U8() != static_cast<uint8_t>(info.primitive)) Quit();
    } else if (info.binaryType == BinaryType::String || info.binaryType == BinaryType::Object) {
        if (type != (info.binaryType == BinaryType::String ? RecordType::ArraySingleString
                                                           : RecordType::ArraySingleObject))
            Quit();
        r.I32();
        len = r.I32();
    } else {
        if (type != RecordType::BinaryArray) Quit();
        r.I32();
        if (r.U8() != 0 || r.I32() != 1) Quit();  // single-dimension
        len = r.I32();
        if (r.U8() != static_cast<uint8_t>(info.binaryType)) Quit();
        if (info.binaryType == BinaryType::PrimitiveArray) {
            if (r.U8() != static_cast<uint8_t>(info.primitive)) Quit();
        } else if (info.binaryType == BinaryType::SystemClass ||
                   info.binaryType == BinaryType::Class) {
            if (r.Str() != info.className) Quit();
            if (info.binaryType == BinaryType::Class) r.ClassLibrary(info);
        }
    }
    if (len < 0 || (size >= 0 && len != size)) Quit();
    return len;
}

// The array of a list (its `size` first elements; it must hold no more) or an array member.
template <class V>
void FillArray(Reader& r, Pending& e, RecordType type) {
    using E = typename V::value_type;
    const int32_t len = ArrayHeader(r, type, Info<E>(), e.size);
    const auto count = static_cast<size_t>(len);
    r.Spend(count);
    V& out = *static_cast<V*>(e.target);
    if constexpr (IsArray<V>::value)
        out.clear();
    else
        out = V{};
    if (count == 0) return;
    r.Reach(e.depth + 1);
    out.reserve(count);
    if constexpr (kPrimitive<E>) {
        for (size_t i = 0; i < count; ++i) out.push_back(ReadPrimitive<E>(r));
    } else {
        while (out.size() < count) {
            RecordType t = r.Record();
            size_t nulls = 0;
            if (t == RecordType::ObjectNull)
                nulls = 1;
            else if (t == RecordType::ObjectNullMultiple256)
                nulls = r.U8();
            else if (t == RecordType::ObjectNullMultiple)
                nulls = static_cast<size_t>(static_cast<uint32_t>(r.I32()));
            if (t == RecordType::ObjectNull || t == RecordType::ObjectNullMultiple256 ||
                t == RecordType::ObjectNullMultiple) {
                if (nulls == 0 || nulls > count - out.size() || nulls > 0x7fffffff) Quit();
                for (size_t i = 0; i < nulls; ++i)
                    BindValue(r, out.emplace_back(), e.depth + 1, RecordType::ObjectNull);
                continue;
            }
            BindValue(r, out.emplace_back(), e.depth + 1, t);
        }
    }
}

// The next value typed T in a record or pair: primitives in place, anything else a record.
template <class T>
void BindInPlace(Reader& r, T& out, uint32_t depth) {
    if constexpr (kPrimitive<T>) {
        out = ReadPrimitive<T>(r);
    } else {
        BindValue(r, out, depth, r.Record());
    }
}

// A dictionary's pairs, each in place: its key, then its value bound where it stays (the
// dictionary holds room for every pair first, so nothing moves while objects are pending).
template <class M>
void FillPairs(Reader& r, Pending& e, RecordType type) {
    using K = std::remove_cv_t<typename M::value_type::first_type>;
    using V = typename M::value_type::second_type;
    const auto count = static_cast<size_t>(ArrayHeader(r, type, PairInfo<K, V>(), -1));
    r.Spend(count);
    M& out = *static_cast<M*>(e.target);
    if (count == 0) return;
    r.Reach(e.depth + 1);
    if constexpr (requires { out.reserve(count); }) out.reserve(count);
    const ClassLayout& layout = PairLayout<K, V>();
    for (size_t i = 0; i < count; ++i) {
        const RecordType t = r.Record();
        if (t != RecordType::ClassWithId && t != RecordType::SystemClassWithMembersAndTypes)
            Quit();  // a pair is never null
        r.Define(r.Class(t, layout));
        K key{};
        if constexpr (kString<K>) {
            const RecordType k = r.Record();
            if (k == RecordType::ObjectNull) Quit();  // no null keys
            BindValue(r, key, e.depth + 1, k);
        } else {
            BindInPlace(r, key, e.depth + 1);
        }
        auto [at, added] = out.emplace(std::move(key), V{});
        if (!added) Quit();  // a key twice
        BindInPlace(r, at->second, e.depth + 1);
    }
}

// Reads `bytes` into `out` (default-constructed) in one pass; false when the stream is not
// one it is sure of, `out` then holding anything.
template <class T>
bool TryRead(std::span<const uint8_t> bytes, const Limits& limits, T& out) {
    try {
        Reader r(bytes, limits);
        if constexpr (IsList<T>::value)
            r.Begin(&FillList<T>, &out);
        else
            r.Begin(&FillRecord<T>, &out);
        r.Run();
        return true;
    } catch (const GiveUp&) {
        return false;
    }
}

// Reads a stream whose root is of a registered type with a quick read (which picks it, as
// the general read does, by the stored class) into `out`; false as TryRead.
bool TryReadObject(std::span<const uint8_t> bytes, const Limits& limits, Object& out);

// Whether T is read the quick way first.
template <class T>
inline constexpr bool kQuick = Supported<T, 6>() &&
                               ((DescribedRecord<T> && !IsValueRecord<T>()) || IsList<T>::value);

}  // namespace dusk::platform::nrbf::detail::stream
