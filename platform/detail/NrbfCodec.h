#pragma once
// The binary save stream's writer and binder over record descriptions. Layout follows the
// reference formatter: the root record, then every referenced object in the order it was
// first referenced; value types (value records, enums, dictionary pairs) inline with
// negative ids; a class's metadata once, then ClassWithId; libraries before their first use;
// strings in place; runs of nulls in arrays folded.
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/FormatError.h"
#include "platform/Object.h"
#include "platform/detail/Traits.h"

namespace dusk::platform::nrbf::detail {

using platform::detail::IsArray;
using platform::detail::IsList;
using platform::detail::IsMap;
using platform::detail::IsOptional;
using platform::detail::IsSet;
using platform::detail::IsShared;
using platform::detail::IsStack;
using platform::detail::IsValueRecord;
using platform::detail::kNullable;
using platform::detail::kObject;
using platform::detail::kPrimitive;
using platform::detail::kString;
using platform::detail::PrimitiveOf;

// How a type is declared in the stream.
struct TypeInfo {
    BinaryType binaryType = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None;
    std::string className;      // Class, SystemClass
    std::string library;        // full library name; "" for the core library
    std::string qualified;      // assembly-qualified name, for generic arguments
    std::string normalized;     // className without versions, to match what a stream holds
    std::string simpleLibrary;  // "" for the core library
};

std::string FullLibraryName(std::string_view library);
std::string CoreQualified(std::string_view className);  // "System.Int32, mscorlib, ..."
std::string GenericName(std::string_view generic, std::initializer_list<const TypeInfo*> args);
TypeInfo ClassInfo(BinaryType bt, std::string className, std::string library);
// The smallest hash-table size the reference collections would use for n entries.
int32_t HashSize(size_t n);

uint32_t NextLayoutIndex();

// Member names and types of a stored class, built once per type (and variant).
struct ClassLayout {
    std::string name;
    std::string library;
    std::vector<std::string> memberNames;
    std::vector<const TypeInfo*> memberTypes;
    uint32_t index = NextLayoutIndex();  // a small number of its own, for the writer's tables
};

// Object addresses to stream ids, by open addressing: a save takes no allocation per shared
// object, and the table is kept for the next writer on its thread.
class AddressIds {
  public:
    // The id kept for `p`; 0 when `p` is new, and the caller then sets it.
    int32_t& At(const void* p) {
        if ((used_ + 1) * 2 > slots_.size()) Grow();
        const size_t mask = slots_.size() - 1;
        for (size_t i = Hash(p) & mask;; i = (i + 1) & mask) {
            Slot& s = slots_[i];
            if (s.key == p) return s.id;
            if (!s.key) {
                s.key = p;
                ++used_;
                return s.id;
            }
        }
    }
    void Clear();
    size_t Bytes() const { return slots_.size() * sizeof(Slot); }

  private:
    struct Slot {
        const void* key = nullptr;
        int32_t id = 0;
    };
    static size_t Hash(const void* p) {
        // Objects are at least 8 bytes apart; the multiply spreads the rest over the bits.
        return static_cast<size_t>((reinterpret_cast<uintptr_t>(p) >> 3) * 0x9E3779B97F4A7C15ull >>
                                   32);
    }
    void Grow();
    std::vector<Slot> slots_;  // a power of two long, at most half full
    size_t used_ = 0;
};

class Writer {
  public:
    using ObjectFn = void (*)(Writer&, int32_t, const void*);

    Writer();   // writes into this thread's spare buffer when it has one
    ~Writer();  // leaves the buffer to the next writer on this thread
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // A copy of the bytes written so far.
    std::vector<uint8_t> Bytes() const {
        return std::vector<uint8_t>(buf_.data(), static_cast<const uint8_t*>(p_));
    }

    // Room for `n` more bytes.
    void Ensure(size_t n) {
        if (static_cast<size_t>(end_ - p_) < n) Grow(n);
    }
    void U8(uint8_t v) {
        Ensure(1);
        *p_++ = v;
    }
    template <class T>
    void Raw(T v) {
        Ensure(sizeof(T));
        std::memcpy(p_, &v, sizeof(T));
        p_ += sizeof(T);
    }
    void I32(int32_t v) { Raw(v); }
    void String(std::string_view s);
    void Utf8Char(char16_t c);

    int32_t NewId() { return nextId_++; }
    void Ref(int32_t id) {
        Ensure(5);
        *p_++ = static_cast<uint8_t>(RecordType::MemberReference);
        std::memcpy(p_, &id, 4);
        p_ += 4;
    }
    void Null() { U8(static_cast<uint8_t>(RecordType::ObjectNull)); }
    // Writes a pending run of nulls, if any, and resets the count.
    void Nulls(uint32_t& count) {
        if (count) WriteNulls(count);
    }
    void StringRecord(std::string_view s);
    // Writes the class header, or ClassWithId when the layout was written before.
    void BeginClass(int32_t id, const ClassLayout& layout) {
        if (layout.index < metadata_.size() && metadata_[layout.index]) {
            Ensure(9);
            *p_++ = static_cast<uint8_t>(RecordType::ClassWithId);
            std::memcpy(p_, &id, 4);
            std::memcpy(p_ + 4, &metadata_[layout.index], 4);
            p_ += 8;
            return;
        }
        BeginNewClass(id, layout);
    }
    // Schedules an object to be written after the current ones.
    void Schedule(int32_t id, const void* obj, ObjectFn fn) { queue_.push_back({id, obj, fn}); }
    // The id of a shared object already written, or a new one (and `isNew`).
    int32_t SharedId(const void* p, bool& isNew);
    void Comparer(const ClassLayout& layout);
    // A BinaryArray header for elements that are not primitives, strings or objects.
    void BeginArrayOfClass(int32_t id, int32_t count, const TypeInfo& element);
    void Begin(int32_t rootId);
    void Finish();

    struct Pending {
        int32_t id;
        const void* obj;
        ObjectFn fn;
    };

  private:
    void Grow(size_t n);
    void WriteNulls(uint32_t& count);
    void BeginNewClass(int32_t id, const ClassLayout& layout);
    int32_t LibraryId(const std::string& fullName);
    std::vector<uint8_t> buf_;  // all of it is room; p_ marks the end of what is written
    uint8_t* p_ = nullptr;
    uint8_t* end_ = nullptr;
    int32_t nextId_ = 1;
    std::vector<Pending> queue_;  // written from the front, in order
    std::vector<std::pair<const std::string*, int32_t>> libraries_;
    std::vector<int32_t> metadata_;  // by layout index: the id of its first object, or 0
    AddressIds shared_;
    AddressIds comparers_;  // by layout
};

using platform::detail::PathError;

class Binder {
  public:
    explicit Binder(const Tree& tree) : tree_(tree) {}
    const Tree& tree() const { return tree_; }

    [[noreturn]] void Fail(std::string message) const { throw PathError{std::move(message), {}}; }
    std::string Describe(const Value& v) const;

    // The node `v` refers to; fails for null, primitives and dangling references.
    const Node& Deref(const Value& v, const TypeInfo& expected) const {
        const Node* n = v.kind == Value::Kind::Reference ? tree_.Find(v.ref) : nullptr;
        if (!n) [[unlikely]]
            NotANode(v, expected);
        return *n;
    }
    // The class node `v` refers to, of the stored class `expected` names.
    const Node& ClassNode(const Value& v, const TypeInfo& expected) const {
        const Node& n = Deref(v, expected);
        if (n.kind == Node::Kind::Class && n.meta->matched == &expected) [[likely]]
            return n;
        CheckClass(v, n, expected);
        return n;
    }
    const Node& ArrayNode(const Value& v, const TypeInfo& expected) const {
        const Node& n = Deref(v, expected);
        if (n.kind != Node::Kind::Array) [[unlikely]]
            NotA(v, expected);
        return n;
    }
    void ExpectPrimitive(const Value& v, PrimitiveType t) const {
        if (v.kind != Value::Kind::Primitive || v.type != t) [[unlikely]]
            PrimitiveMismatch(v, t);
    }
    // Position of each of a layout's members in a stored class (-1 when absent).
    const int* MemberMap(const ClassMeta& meta, const ClassLayout& layout) const {
        for (const ClassMeta::MemberMap* m = meta.memberMaps; m; m = m->next)
            if (m->layout == &layout) return m->at;
        return NewMemberMap(meta, layout);
    }
    // Member `i` of a layout mapped by MemberMap, which must be present.
    const Value& Member(const Node& n, const int* map, const ClassLayout& layout, size_t i) const {
        if (map[i] < 0) [[unlikely]]
            MemberMissing(layout, i);
        return n.first[map[i]];
    }

    void Enter() {
        if (++depth_ > kMaxDepth) Fail("objects nested too deeply");
    }
    void Leave() { --depth_; }

    // The shared objects built so far, found from their node: a read takes no allocation per
    // object beyond the objects themselves. An object whose owning pointer stays where it is
    // until the binding ends is not owned by the table (no reference count to raise and drop
    // per object); one bound through a temporary that moves is.
    class SharedObjects {
      public:
        struct Entry {
            const Node* node = nullptr;
            std::type_index type = typeid(void);
            const void* holder = nullptr;  // a std::shared_ptr<T> that owns the object, or null
            std::shared_ptr<void> (*share)(const void* holder) = nullptr;
            std::shared_ptr<void> owned;  // when there is no holder

            std::shared_ptr<void> Share() const { return holder ? share(holder) : owned; }
        };
        SharedObjects();   // takes this thread's spare table
        ~SharedObjects();  // and leaves it to the next read
        SharedObjects(const SharedObjects&) = delete;
        SharedObjects& operator=(const SharedObjects&) = delete;

        const Entry* Find(const Node& n) const {
            return n.bound < entries_.size() && entries_[n.bound].node == &n ? &entries_[n.bound]
                                                                             : nullptr;
        }
        // `holder` must stay in place, holding the object, until the binding ends.
        template <class T>
        void AddHeld(const Node& n, const std::shared_ptr<T>& holder) {
            Entry& e = Push(n, typeid(T));
            e.holder = &holder;
            e.share = [](const void* h) -> std::shared_ptr<void> {
                return *static_cast<const std::shared_ptr<T>*>(h);
            };
        }
        void AddOwned(const Node& n, std::shared_ptr<void> p, std::type_index type) {
            Push(n, type).owned = std::move(p);
        }

      private:
        Entry& Push(const Node& n, std::type_index type) {
            n.bound = static_cast<uint32_t>(entries_.size());
            Entry& e = entries_.emplace_back();
            e.node = &n;
            e.type = type;
            return e;
        }
        std::vector<Entry> entries_;
    };
    // While positive, values are bound into temporaries that move afterwards.
    class Unpinned {
      public:
        explicit Unpinned(Binder& b) : b_(b) { ++b_.unpinned_; }
        ~Unpinned() { --b_.unpinned_; }
        Unpinned(const Unpinned&) = delete;
        Unpinned& operator=(const Unpinned&) = delete;

      private:
        Binder& b_;
    };
    bool Pinned() const { return unpinned_ == 0; }
    SharedObjects shared;

  private:
    [[noreturn]] void PrimitiveMismatch(const Value& v, PrimitiveType t) const;
    [[noreturn]] void NotANode(const Value& v, const TypeInfo& expected) const;
    [[noreturn]] void NotA(const Value& v, const TypeInfo& expected) const;
    [[noreturn]] void MemberMissing(const ClassLayout& layout, size_t i) const;
    // Matches a class against `expected` once per stored class, then remembers it.
    void CheckClass(const Value& v, const Node& n, const TypeInfo& expected) const;
    const int* NewMemberMap(const ClassMeta& meta, const ClassLayout& layout) const;
    static constexpr uint32_t kMaxDepth = 100;
    const Tree& tree_;
    uint32_t depth_ = 0;
    uint32_t unpinned_ = 0;
};

// ---- type information ---------------------------------------------------------------------

template <class T>
[[gnu::always_inline]] inline const TypeInfo& Info();

template <class T>
[[gnu::noinline]] TypeInfo MakeInfo() {
    if constexpr (kPrimitive<T>) {
        static constexpr const char* names[] = {"",
                                                "System.Boolean",
                                                "System.Byte",
                                                "System.Char",
                                                "",
                                                "System.Decimal",
                                                "System.Double",
                                                "System.Int16",
                                                "System.Int32",
                                                "System.Int64",
                                                "System.SByte",
                                                "System.Single",
                                                "System.TimeSpan",
                                                "System.DateTime",
                                                "System.UInt16",
                                                "System.UInt32",
                                                "System.UInt64"};
        TypeInfo t =
            ClassInfo(BinaryType::Primitive, names[static_cast<int>(PrimitiveOf<T>())], "");
        t.primitive = PrimitiveOf<T>();
        return t;
    } else if constexpr (kString<T>) {
        return ClassInfo(BinaryType::String, "System.String", "");
    } else if constexpr (platform::detail::IsInterface<T>::value) {
        constexpr RecordName n = dusk_interface_name(RecordTag<typename T::interface_type>{});
        return ClassInfo(BinaryType::Class, std::string(n.className), FullLibraryName(n.library));
    } else if constexpr (kObject<T>) {
        return ClassInfo(BinaryType::Object, "System.Object", "");
    } else if constexpr (IsShared<T>::value) {
        using V = typename T::element_type;
        static_assert(DescribedRecord<V> && !IsValueRecord<V>(),
                      "shared_ptr members hold class records");
        return Info<std::remove_cv_t<V>>();
    } else if constexpr (IsOptional<T>::value) {
        using V = typename T::value_type;
        static_assert(!kPrimitive<V> && !IsValueRecord<V>() && !DescribedEnum<V>,
                      "optional members hold strings, records or containers");
        return Info<V>();
    } else if constexpr (DescribedRecord<T> || DescribedEnum<T>) {
        constexpr RecordName n = RecordNameOf<T>();
        return ClassInfo(BinaryType::Class, std::string(n.className), FullLibraryName(n.library));
    } else if constexpr (IsList<T>::value) {
        return ClassInfo(
            BinaryType::SystemClass,
            GenericName("System.Collections.Generic.List`1", {&Info<typename T::value_type>()}),
            "");
    } else if constexpr (IsArray<T>::value) {
        const TypeInfo& e = Info<typename T::value_type>();
        TypeInfo t;
        switch (e.binaryType) {
            case BinaryType::Primitive:
                t = ClassInfo(BinaryType::PrimitiveArray, e.className + "[]", "");
                t.primitive = e.primitive;
                return t;
            case BinaryType::String:
                return ClassInfo(BinaryType::StringArray, "System.String[]", "");
            case BinaryType::Object:
                return ClassInfo(BinaryType::ObjectArray, "System.Object[]", "");
            case BinaryType::Class:
                return ClassInfo(BinaryType::Class, e.className + "[]", e.library);
            default:
                return ClassInfo(BinaryType::SystemClass, e.className + "[]", "");
        }
    } else if constexpr (IsSet<T>::value) {
        return ClassInfo(
            BinaryType::Class,
            GenericName("System.Collections.Generic.HashSet`1", {&Info<typename T::value_type>()}),
            FullLibraryName("System.Core"));
    } else if constexpr (IsStack<T>::value) {
        return ClassInfo(
            BinaryType::Class,
            GenericName("System.Collections.Generic.Stack`1", {&Info<typename T::value_type>()}),
            FullLibraryName("System"));
    } else if constexpr (IsMap<T>::value) {
        using K = std::remove_cv_t<typename T::value_type::first_type>;
        using V = typename T::value_type::second_type;
        return ClassInfo(
            BinaryType::SystemClass,
            GenericName("System.Collections.Generic.Dictionary`2", {&Info<K>(), &Info<V>()}), "");
    } else {
        static_assert(sizeof(T) == 0, "this type has no place in the save stream");
    }
}

// Inlined: binding asks for these at every value, and the call cost more than the guard.
template <class T>
[[gnu::always_inline]] inline const TypeInfo& Info() {
    static const TypeInfo info = MakeInfo<T>();
    return info;
}

template <class K, class V>
struct PairOf {};  // a dictionary's stored pair

template <class K, class V>
const TypeInfo& PairInfo() {
    static const TypeInfo info = ClassInfo(
        BinaryType::SystemClass,
        GenericName("System.Collections.Generic.KeyValuePair`2", {&Info<K>(), &Info<V>()}), "");
    return info;
}
template <class K, class V>
const TypeInfo& PairArrayInfo() {
    static const TypeInfo info =
        ClassInfo(BinaryType::SystemClass, PairInfo<K, V>().className + "[]", "");
    return info;
}

// ---- layouts ----------------------------------------------------------------------------

template <class T>
[[gnu::noinline]] ClassLayout MakeRecordLayout() {
    ClassLayout l;
    const TypeInfo& self = Info<T>();
    l.name = self.className;
    l.library = self.library;
    if constexpr (DescribedEnum<T>) {
        l.memberNames.push_back("value__");
        l.memberTypes.push_back(&Info<std::underlying_type_t<T>>());
    } else {
        boost::mp11::mp_for_each<AllMembers<T>>([&](auto d) {
            using M = platform::MemberType<T, decltype(d)>;
            l.memberNames.emplace_back(StoredMemberName<T>(d.name));
            l.memberTypes.push_back(&Info<M>());
        });
    }
    return l;
}

template <class T>
[[gnu::always_inline]] inline const ClassLayout& RecordLayout() {
    static const ClassLayout layout = MakeRecordLayout<T>();
    return layout;
}

inline ClassLayout MakeLayout(const TypeInfo& self,
                              std::initializer_list<std::pair<const char*, const TypeInfo*>> m) {
    ClassLayout l;
    l.name = self.className;
    l.library = self.library;
    for (auto& [name, type] : m) {
        l.memberNames.emplace_back(name);
        l.memberTypes.push_back(type);
    }
    return l;
}

// The stored layouts of the collections, shared by writing and binding.
template <class T>
[[gnu::always_inline]] inline const ClassLayout& ListLayout() {
    using E = typename T::value_type;
    static const ClassLayout layout =
        MakeLayout(Info<T>(), {{IsList<T>::value ? "_items" : "_array", &Info<Array<E>>()},
                               {"_size", &Info<int32_t>()},
                               {"_version", &Info<int32_t>()}});
    return layout;
}
template <class K, class V>
const ClassLayout& PairLayout() {
    static const ClassLayout layout =
        MakeLayout(PairInfo<K, V>(), {{"key", &Info<K>()}, {"value", &Info<V>()}});
    return layout;
}

template <class K>
const ClassLayout& ComparerLayout() {
    static const ClassLayout layout = [] {
        const char* kind = "System.Collections.Generic.GenericEqualityComparer`1";
        if constexpr (DescribedEnum<K>)
            kind = "System.Collections.Generic.EnumEqualityComparer`1";
        else if constexpr (DescribedRecord<K>)
            kind = "System.Collections.Generic.ObjectEqualityComparer`1";
        TypeInfo t = ClassInfo(BinaryType::SystemClass, GenericName(kind, {&Info<K>()}), "");
        return MakeLayout(t, {});
    }();
    return layout;
}
template <class K>
const TypeInfo& ComparerInfo() {
    static const TypeInfo info = ClassInfo(BinaryType::SystemClass, ComparerLayout<K>().name, "");
    return info;
}

// A dictionary's stored layout; an empty one is stored as a new one, with no pairs at all.
template <class T>
const ClassLayout& MapLayout(bool empty) {
    using K = std::remove_cv_t<typename T::value_type::first_type>;
    using V = typename T::value_type::second_type;
    static const ClassLayout full =
        MakeLayout(Info<T>(), {{"Version", &Info<int32_t>()},
                               {"Comparer", &ComparerInfo<K>()},
                               {"HashSize", &Info<int32_t>()},
                               {"KeyValuePairs", &PairArrayInfo<K, V>()}});
    static const ClassLayout none = MakeLayout(Info<T>(), {{"Version", &Info<int32_t>()},
                                                           {"Comparer", &ComparerInfo<K>()},
                                                           {"HashSize", &Info<int32_t>()}});
    return empty ? none : full;
}

// ---- writing ------------------------------------------------------------------------------

template <class T>
void WriteMember(Writer& w, const T& v);
template <class T>
void WriteObject(Writer& w, int32_t id, const T& v);

template <class T>
void ObjectThunk(Writer& w, int32_t id, const void* p) {
    WriteObject(w, id, *static_cast<const T*>(p));
}

template <class T>
void WritePrimitive(Writer& w, const T& v) {
    if constexpr (std::is_same_v<T, bool>)
        w.U8(v ? 1 : 0);
    else if constexpr (std::is_same_v<T, char16_t>)
        w.Utf8Char(v);
    else if constexpr (std::is_same_v<T, Decimal>)
        w.String(v.ToString());
    else if constexpr (std::is_same_v<T, DateTime>)
        w.Raw<int64_t>(v.ToBinary());
    else if constexpr (std::is_same_v<T, TimeSpan>)
        w.Raw<int64_t>(v.ticks);
    else
        w.Raw<T>(v);
}

template <class E, class Range>
void WriteElements(Writer& w, const Range& items) {
    if constexpr (kPrimitive<E>) {
        for (const auto& e : items) WritePrimitive<E>(w, e);
    } else if constexpr (kNullable<E>) {
        uint32_t nulls = 0;
        for (const auto& e : items) {
            if (!e) {
                ++nulls;
                continue;
            }
            w.Nulls(nulls);
            WriteMember<E>(w, e);
        }
        w.Nulls(nulls);
    } else {
        for (const auto& e : items) WriteMember<E>(w, e);
    }
}

// An array object of `count` elements of type E.
template <class E, class Range>
void WriteArray(Writer& w, int32_t id, const Range& items, size_t count) {
    const TypeInfo& e = Info<E>();
    auto n = static_cast<int32_t>(count);
    if (e.binaryType == BinaryType::Primitive) {
        w.U8(static_cast<uint8_t>(RecordType::ArraySinglePrimitive));
        w.I32(id);
        w.I32(n);
        w.U8(static_cast<uint8_t>(e.primitive));
    } else if (e.binaryType == BinaryType::String || e.binaryType == BinaryType::Object) {
        w.U8(static_cast<uint8_t>(e.binaryType == BinaryType::String
                                      ? RecordType::ArraySingleString
                                      : RecordType::ArraySingleObject));
        w.I32(id);
        w.I32(n);
    } else {
        // The element's library is declared before the array names it.
        w.BeginArrayOfClass(id, n, e);
    }
    WriteElements<E>(w, items);
}

template <class E>
void ArrayThunk(Writer& w, int32_t id, const void* p) {
    const auto& v = *static_cast<const std::vector<E>*>(p);
    WriteArray<E>(w, id, v, v.size());
}
template <class S>
void SetArrayThunk(Writer& w, int32_t id, const void* p) {
    const auto& v = *static_cast<const S*>(p);
    WriteArray<typename S::value_type>(w, id, v, v.size());
}
template <class S>
void StackArrayThunk(Writer& w, int32_t id, const void* p) {
    const auto& items = platform::detail::StackItems(*static_cast<const S*>(p));
    WriteArray<typename S::value_type>(w, id, items, items.size());
}

template <class M>
void PairArrayThunk(Writer& w, int32_t id, const void* p) {
    using K = std::remove_cv_t<typename M::value_type::first_type>;
    using V = typename M::value_type::second_type;
    const auto& m = *static_cast<const M*>(p);
    const ClassLayout& layout = PairLayout<K, V>();
    w.BeginArrayOfClass(id, static_cast<int32_t>(m.size()), PairInfo<K, V>());
    for (const auto& [k, v] : m) {
        w.BeginClass(-w.NewId(), layout);
        WriteMember<K>(w, k);
        WriteMember<V>(w, v);
    }
}

template <class T>
void WriteMember(Writer& w, const T& v) {
    if constexpr (kPrimitive<T>) {
        WritePrimitive(w, v);
    } else if constexpr (kString<T>) {
        w.StringRecord(v);
    } else if constexpr (IsOptional<T>::value) {
        if (!v)
            w.Null();
        else
            WriteMember(w, *v);
    } else if constexpr (IsShared<T>::value) {
        if (!v) {
            w.Null();
            return;
        }
        bool isNew = false;
        int32_t id = w.SharedId(v.get(), isNew);
        w.Ref(id);
        if (isNew) w.Schedule(id, v.get(), &ObjectThunk<typename T::element_type>);
    } else if constexpr (kObject<T>) {
        if (!v)
            w.Null();
        else
            v.ops()->writeMember(w, v.raw());
    } else if constexpr (IsValueRecord<T>() || DescribedEnum<T>) {
        WriteObject(w, -w.NewId(), v);
    } else {
        int32_t id = w.NewId();
        w.Ref(id);
        w.Schedule(id, &v, &ObjectThunk<T>);
    }
}

template <class T>
void WriteObject(Writer& w, int32_t id, const T& v) {
    if constexpr (kString<T>) {
        w.U8(static_cast<uint8_t>(RecordType::BinaryObjectString));
        w.I32(id);
        w.String(v);
    } else if constexpr (DescribedEnum<T>) {
        w.BeginClass(id, RecordLayout<T>());
        WritePrimitive(w, static_cast<std::underlying_type_t<T>>(v));
    } else if constexpr (DescribedRecord<T>) {
        w.BeginClass(id, RecordLayout<T>());
        boost::mp11::mp_for_each<AllMembers<T>>([&](auto d) {
            using M = platform::MemberType<T, decltype(d)>;
            WriteMember<M>(w, v.*d.pointer);
        });
    } else if constexpr (IsList<T>::value || IsArray<T>::value) {
        using E = typename T::value_type;
        if constexpr (IsArray<T>::value) {
            WriteArray<E>(w, id, v, v.size());
        } else {
            w.BeginClass(id, ListLayout<T>());
            int32_t items = w.NewId();
            w.Ref(items);
            w.Schedule(items, &v, &ArrayThunk<E>);
            w.I32(static_cast<int32_t>(v.size()));
            w.I32(static_cast<int32_t>(v.size()));
        }
    } else if constexpr (IsStack<T>::value) {
        w.BeginClass(id, ListLayout<T>());
        int32_t items = w.NewId();
        w.Ref(items);
        w.Schedule(items, &v, &StackArrayThunk<T>);
        w.I32(static_cast<int32_t>(v.size()));
        w.I32(static_cast<int32_t>(v.size()));
    } else if constexpr (IsSet<T>::value) {
        using E = typename T::value_type;
        // An empty set is stored as a new one: no element array at all.
        static const ClassLayout full = MakeLayout(Info<T>(), {{"Version", &Info<int32_t>()},
                                                               {"Comparer", &ComparerInfo<E>()},
                                                               {"Capacity", &Info<int32_t>()},
                                                               {"Elements", &Info<Array<E>>()}});
        static const ClassLayout empty = MakeLayout(Info<T>(), {{"Version", &Info<int32_t>()},
                                                                {"Comparer", &ComparerInfo<E>()},
                                                                {"Capacity", &Info<int32_t>()}});
        w.BeginClass(id, v.empty() ? empty : full);
        w.I32(static_cast<int32_t>(v.size()));
        w.Comparer(ComparerLayout<E>());
        w.I32(v.empty() ? 0 : HashSize(v.size()));
        if (!v.empty()) {
            int32_t items = w.NewId();
            w.Ref(items);
            w.Schedule(items, &v, &SetArrayThunk<T>);
        }
    } else if constexpr (IsMap<T>::value) {
        using K = std::remove_cv_t<typename T::value_type::first_type>;
        w.BeginClass(id, MapLayout<T>(v.empty()));
        w.I32(static_cast<int32_t>(v.size()));
        w.Comparer(ComparerLayout<K>());
        w.I32(v.empty() ? 0 : HashSize(v.size()));
        if (!v.empty()) {
            int32_t items = w.NewId();
            w.Ref(items);
            w.Schedule(items, &v, &PairArrayThunk<T>);
        }
    } else if constexpr (IsOptional<T>::value || IsShared<T>::value) {
        WriteObject(w, id, *v);
    } else if constexpr (kPrimitive<T> || kObject<T>) {
        throw FormatError("save stream: a primitive or object cannot stand alone");
    } else {
        static_assert(sizeof(T) == 0, "this type cannot be a stream object");
    }
}

// ---- binding ------------------------------------------------------------------------------

template <class T>
void Bind(Binder& b, const Value& v, T& out);
void BindObject(Binder& b, const Value& v, Object& out);

template <class T>
T PrimitiveValue(Binder& b, const Value& v) {
    b.ExpectPrimitive(v, PrimitiveOf<T>());
    if constexpr (std::is_same_v<T, bool>) {
        return v.bits != 0;
    } else if constexpr (std::is_same_v<T, char16_t>) {
        if (v.bits > 0xffff) b.Fail("char out of range");
        return static_cast<char16_t>(v.bits);
    } else if constexpr (std::is_same_v<T, Decimal>) {
        try {
            return Decimal::Parse(b.tree().decimals[v.bits]);
        } catch (const std::exception& e) {
            b.Fail(e.what());
        }
    } else if constexpr (std::is_same_v<T, DateTime>) {
        try {
            return DateTime::FromBinary(static_cast<int64_t>(v.bits));
        } catch (const std::exception& e) {
            b.Fail(e.what());
        }
    } else if constexpr (std::is_same_v<T, TimeSpan>) {
        return TimeSpan{static_cast<int64_t>(v.bits)};
    } else if constexpr (std::is_floating_point_v<T>) {
        T f;
        std::memcpy(&f, &v.bits, sizeof(T));
        return f;
    } else {
        return static_cast<T>(v.bits);
    }
}

// Binds the element at `i` of an array node, naming the position on failure.
template <class T>
void BindElement(Binder& b, const Node& arr, size_t i, T& out) {
    try {
        Bind(b, arr.first[i], out);
    } catch (PathError& e) {
        e.path.push_back("[" + std::to_string(i) + "]");
        throw;
    }
}

// Binds element `i` as a new last item of `out`, in place (bits are not addressable).
template <class V>
void BindAppend(Binder& b, const Node& arr, size_t i, V& out) {
    if constexpr (std::is_same_v<typename V::value_type, bool>) {
        bool e = false;
        BindElement(b, arr, i, e);
        out.push_back(e);
    } else {
        BindElement(b, arr, i, out.emplace_back());
    }
}

// The element array of a list or stack node, and in `size` how many of its elements count.
// Inlined: records hold many empty lists, and the call cost as much as the checks.
template <class T>
[[gnu::always_inline]] inline const Node& MemberArray(Binder& b, const Node& n, int32_t& size) {
    using E = typename T::value_type;
    const ClassLayout& layout = ListLayout<T>();
    const int* map = b.MemberMap(b.tree().MetaOf(n), layout);
    const Node& arr = b.ArrayNode(b.Member(n, map, layout, 0), Info<Array<E>>());
    const Value& sizeValue = b.Member(n, map, layout, 1);
    b.ExpectPrimitive(sizeValue, PrimitiveType::Int32);
    size = static_cast<int32_t>(sizeValue.bits);
    if (size < 0 || static_cast<size_t>(size) > arr.size)
        b.Fail("size " + std::to_string(size) + " outside its array");
    return arr;
}

// Inlined into the records that hold strings: most members of a record are strings or
// numbers, and a call for each cost more than the binding.
[[gnu::always_inline]] inline void BindString(Binder& b, const Value& v, std::string& out) {
    if (v.IsNull()) {
        out.clear();
        return;
    }
    const Node& n = b.Deref(v, Info<std::string>());
    if (n.kind != Node::Kind::String) [[unlikely]]
        b.Fail("expected a string, found " + b.Describe(v));
    // A fresh string is built at its size at once; assigning grows it through the
    // general replace.
    if (out.capacity() < n.size)
        out = std::string(n.text());
    else
        out.assign(n.chars, n.size);
}

template <class T>
void BindRecordMembers(Binder& b, const Node& n, T& out) {
    const int* map = b.MemberMap(b.tree().MetaOf(n), RecordLayout<T>());
    size_t i = 0;
    boost::mp11::mp_for_each<AllMembers<T>>([&](auto d) {
        int idx = map[i++];
        if (idx < 0) return;  // absent members keep their defaults
        try {
            using M = platform::MemberType<T, decltype(d)>;
            if constexpr (kString<M>)
                BindString(b, n.first[idx], out.*d.pointer);
            else
                Bind(b, n.first[idx], out.*d.pointer);
        } catch (PathError& e) {
            e.path.emplace_back(StoredMemberName<T>(d.name));
            throw;
        }
    });
}

template <class T>
void BindRecord(Binder& b, const Node& n, T& out) {
    b.Enter();
    BindRecordMembers(b, n, out);
    b.Leave();
}

template <class T>
void Bind(Binder& b, const Value& v, T& out) {
    if constexpr (kPrimitive<T>) {
        out = PrimitiveValue<T>(b, v);
    } else if constexpr (kString<T>) {
        BindString(b, v, out);
    } else if constexpr (IsOptional<T>::value) {
        if (v.IsNull()) {
            out.reset();
            return;
        }
        typename T::value_type x{};
        {
            Binder::Unpinned moves(b);
            Bind(b, v, x);
        }
        out = std::move(x);
    } else if constexpr (IsShared<T>::value) {
        using R = typename T::element_type;
        if (v.IsNull()) {
            out.reset();
            return;
        }
        const Node& n = b.ClassNode(v, Info<R>());
        if (const auto* known = b.shared.Find(n)) {
            if (known->type != typeid(R)) b.Fail("one object read as two types");
            if (known->holder)
                out = *static_cast<const std::shared_ptr<R>*>(known->holder);
            else
                out = std::static_pointer_cast<R>(known->owned);
            return;
        }
        auto p = std::make_shared<R>();
        if (b.Pinned()) {
            // `out` holds the object from here on and stays where it is.
            out = std::move(p);
            b.shared.AddHeld(n, out);
            BindRecord(b, n, *out);
        } else {
            b.shared.AddOwned(n, p, typeid(R));
            BindRecord(b, n, *p);
            out = std::move(p);
        }
    } else if constexpr (kObject<T>) {
        BindObject(b, v, out);
    } else if constexpr (DescribedEnum<T>) {
        const Node& n = b.ClassNode(v, Info<T>());
        int idx = b.MemberMap(b.tree().MetaOf(n), RecordLayout<T>())[0];
        if (idx < 0) b.Fail("enum without value__");
        const Value& x = n.first[idx];
        if (x.kind != Value::Kind::Primitive) b.Fail("enum value is not a number");
        out = static_cast<T>(PrimitiveValue<std::underlying_type_t<T>>(b, x));
    } else if constexpr (DescribedRecord<T>) {
        if (v.IsNull()) return;  // no object: the record keeps its defaults
        BindRecord(b, b.ClassNode(v, Info<T>()), out);
    } else if constexpr (IsArray<T>::value) {
        out.clear();
        if (v.IsNull()) return;
        const Node& arr = b.ArrayNode(v, Info<T>());
        b.Enter();
        out.reserve(arr.size);
        for (size_t i = 0; i < arr.size; ++i) BindAppend(b, arr, i, out);
        b.Leave();
    } else if constexpr (IsList<T>::value || IsStack<T>::value) {
        using E = typename T::value_type;
        out = T{};
        if (v.IsNull()) return;
        const Node& n = b.ClassNode(v, Info<T>());
        b.Enter();
        int32_t size = 0;
        const Node& arr = MemberArray<T>(b, n, size);
        if constexpr (IsList<T>::value) {
            out.reserve(size);
            for (int32_t i = 0; i < size; ++i) BindAppend(b, arr, i, out);
        } else {
            Binder::Unpinned moves(b);
            for (int32_t i = 0; i < size; ++i) {
                E e{};
                BindElement(b, arr, i, e);
                out.push(std::move(e));
            }
        }
        b.Leave();
    } else if constexpr (IsSet<T>::value || IsMap<T>::value) {
        out.clear();
        if (v.IsNull()) return;
        const Node& n = b.ClassNode(v, Info<T>());
        b.Enter();
        const ClassMeta& meta = b.tree().MetaOf(n);
        int idx = meta.IndexOf(IsSet<T>::value ? "Elements" : "KeyValuePairs");
        // Elements, keys and values are built aside, then moved in.
        Binder::Unpinned moves(b);
        if (idx >= 0 && !n.first[idx].IsNull()) {
            if constexpr (IsSet<T>::value) {
                using E = typename T::value_type;
                const Node& arr = b.ArrayNode(n.first[idx], Info<Array<E>>());
                for (size_t i = 0; i < arr.size; ++i) {
                    E e{};
                    BindElement(b, arr, i, e);
                    out.insert(std::move(e));
                }
            } else {
                using K = std::remove_cv_t<typename T::value_type::first_type>;
                using V = typename T::value_type::second_type;
                const Node& arr = b.ArrayNode(n.first[idx], PairArrayInfo<K, V>());
                for (size_t i = 0; i < arr.size; ++i) {
                    try {
                        const Node& pair = b.ClassNode(arr.first[i], PairInfo<K, V>());
                        const int* pm = b.MemberMap(b.tree().MetaOf(pair), PairLayout<K, V>());
                        int ki = pm[0], vi = pm[1];
                        if (ki < 0 || vi < 0) b.Fail("pair without key or value");
                        if (pair.first[ki].IsNull()) b.Fail("null dictionary key");
                        K key{};
                        Bind(b, pair.first[ki], key);
                        V value{};
                        Bind(b, pair.first[vi], value);
                        if (!out.emplace(std::move(key), std::move(value)).second)
                            b.Fail("duplicate dictionary key");
                    } catch (PathError& e) {
                        e.path.push_back("[" + std::to_string(i) + "]");
                        throw;
                    }
                }
            }
        }
        b.Leave();
    } else {
        static_assert(sizeof(T) == 0, "this type has no place in the save stream");
    }
}

}  // namespace dusk::platform::nrbf::detail
