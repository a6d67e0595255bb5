#pragma once
// The first step of reading a binary save stream: the bytes decoded into a neutral tree of
// the records as stored (classes with their members, strings, arrays, ids and references).
// No game type is built here, so any stream can be decoded and inspected (tools/savedump);
// binding the tree to described records is the second step (platform/Nrbf.h).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/detail/Arena.h"

namespace dusk::platform::nrbf {

enum class PrimitiveType : uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

enum class BinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class RecordType : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

const char* PrimitiveName(PrimitiveType t);
const char* BinaryTypeName(BinaryType t);

// How a member (or an array's elements) is declared.
struct MemberType {
    BinaryType binaryType = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None;  // Primitive, PrimitiveArray
    std::string_view className;                     // SystemClass, Class (kept by the tree)
    int32_t libraryId = 0;                          // Class
};

// A member value or an array element: null, a primitive, or a reference to an object of the
// tree by id (strings, classes, arrays; inline value types have negative ids).
struct Value {
    enum class Kind : uint8_t { Null, Primitive, Reference };
    Kind kind = Kind::Null;
    PrimitiveType type = PrimitiveType::None;
    int32_t ref = 0;
    uint64_t bits = 0;  // the primitive's bits; Decimal: index into Tree::decimals

    bool IsNull() const { return kind == Kind::Null; }
};

// A stored class description. Its names point into the stream (or the tree's arena).
struct ClassMeta {
    std::string_view name;
    std::string_view normalizedName;  // without Version/Culture/PublicKeyToken parts
    int32_t libraryId = 0;            // 0: a system class
    bool hasTypes = false;
    std::span<const std::string_view> memberNames;
    std::span<const MemberType> memberTypes;  // empty unless hasTypes
    // Per member: its primitive type where it is declared as one, else None.
    const PrimitiveType* inlinePrimitives = nullptr;

    int IndexOf(std::string_view member) const;

    // Binding caches: per record layout, where each of its members sits here; and the last
    // type this class was checked against. They live in the tree's arena.
    struct MemberMap {
        const void* layout;
        const int* at;
        const MemberMap* next;
    };
    mutable const MemberMap* memberMaps = nullptr;
    mutable const void* matched = nullptr;
};

struct Node {
    enum class Kind : uint8_t { Class, String, Array };
    Kind kind = Kind::Class;
    int32_t id = 0;
    uint32_t size = 0;  // Class, Array: how many values; String: its bytes
    // Where a binder keeps this object once it is built (its index there); checked by the
    // binder, so a stale value from an earlier binding is harmless.
    mutable uint32_t bound = 0;
    union {
        const ClassMeta* meta = nullptr;  // Class
        const MemberType* element;        // Array: element type
    };
    union {
        const Value* first = nullptr;  // Class: members in meta order; Array: elements
        const char* chars;             // String (kept by the tree)
    };

    std::span<const Value> values() const { return {first, size}; }
    std::string_view text() const { return {chars, size}; }
};

// Move-only: every node, value, class description and copied name lives in one arena that
// the tree owns; strings point into the stream (a copy in the arena unless decoded in place).
struct Tree {
    Tree() = default;
    Tree(Tree&&) noexcept = default;
    Tree& operator=(Tree&&) noexcept = default;
    ~Tree();  // hands its id tables to the next decode on this thread

    int32_t rootId = 0;
    std::vector<std::pair<int32_t, std::string_view>> libraries;
    std::vector<std::string_view> decimals;

    // nullptr when no object has that id.
    const Node* Find(int32_t id) const {
        if (id > 0 && static_cast<size_t>(id) < positiveIds.size()) return positiveIds[id];
        // Inline value records (negative ids) are as common as shared objects.
        if (id < 0 && id != INT32_MIN && static_cast<size_t>(-id) < negativeIds.size())
            return negativeIds[static_cast<size_t>(-id)];
        return FindOther(id);
    }
    const ClassMeta& MetaOf(const Node& n) const { return *n.meta; }
    // "" for a system class; the full library name otherwise (or "?" when undeclared).
    std::string_view LibraryOf(const ClassMeta& m) const;
    // The library declared under `id`, or nullptr.
    const std::string_view* Library(int32_t id) const;
    // Calls f(const Node&) for every object in stream order.
    template <class F>
    void ForEachNode(F&& f) const {
        for (const NodeBlock* b = firstBlock; b; b = b->next)
            for (uint32_t i = 0; i < b->count; ++i) f(*std::launder(b->At(i)));
    }

    // Nodes in blocks of the arena, in stream order; the first `count` are built.
    struct NodeBlock {
        static constexpr uint32_t kCapacity = 255;
        NodeBlock* next = nullptr;
        uint32_t count = 0;
        alignas(Node) std::byte storage[kCapacity * sizeof(Node)];

        Node* At(uint32_t i) { return reinterpret_cast<Node*>(storage) + i; }
        const Node* At(uint32_t i) const { return reinterpret_cast<const Node*>(storage) + i; }
    };
    NodeBlock* firstBlock = nullptr;
    NodeBlock* lastBlock = nullptr;

    // id -> node: dense for the ids a stream normally uses, a map otherwise.
    std::vector<const Node*> positiveIds, negativeIds;
    std::unordered_map<int32_t, const Node*> otherIds;

    mutable platform::detail::Arena arena;  // binding caches are added while the tree is read

  private:
    const Node* FindOther(int32_t id) const;
};

struct Limits {
    uint32_t maxDepth = 64;  // nested inline records
    // Array elements across the stream may not exceed this multiple of its size (plus a
    // small allowance), so a short stream cannot make the reader allocate without bound.
    uint32_t elementsPerByte = 4;
};

// Decodes a whole stream. Throws FormatError on anything malformed: unknown record types,
// truncation, counts beyond what the bytes can hold, undefined metadata, nesting too deep,
// duplicate ids, a missing header or end marker.
Tree Decode(std::span<const uint8_t> bytes, const Limits& limits = {});
// The same without copying: the tree's strings point into `bytes`, which must outlive it.
Tree DecodeInPlace(std::span<const uint8_t> bytes, const Limits& limits = {});

// The tree as stored, for inspection: libraries, the root id and every object with its
// class, library, members (name, declared type, value) and references.
nlohmann::ordered_json ToJson(const Tree& tree);

// Strips ", Version=..., Culture=..., PublicKeyToken=..." from (assembly-qualified) names.
std::string NormalizeTypeName(std::string_view name);
// "Assembly-CSharp" of "Assembly-CSharp, Version=0.0.0.0, ...".
std::string_view SimpleLibraryName(std::string_view library);

}  // namespace dusk::platform::nrbf
