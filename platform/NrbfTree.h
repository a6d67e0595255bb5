#pragma once
// The first step of reading a binary save stream: the bytes decoded into a neutral tree of
// the records as stored (classes with their members, strings, arrays, ids and references).
// No game type is built here, so any stream can be decoded and inspected (tools/savedump);
// binding the tree to described records is the second step (platform/Nrbf.h).
#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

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
    std::string className;                          // SystemClass, Class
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

struct ClassMeta {
    std::string name;
    std::string normalizedName;  // without Version/Culture/PublicKeyToken parts
    int32_t libraryId = 0;       // 0: a system class
    bool hasTypes = false;
    std::vector<std::string> memberNames;
    std::vector<MemberType> memberTypes;  // empty unless hasTypes

    int IndexOf(std::string_view member) const;

    // Binding caches: per record layout, where each of its members sits here; and the last
    // type this class was checked against.
    mutable std::vector<std::pair<const void*, std::vector<int>>> memberMaps;
    mutable const void* matched = nullptr;
};

struct Node {
    enum class Kind : uint8_t { Class, String, Array };
    Kind kind = Kind::Class;
    int32_t id = 0;
    uint32_t meta = 0;                    // Class: index into Tree::classes
    std::string_view text;                // String (kept by the tree)
    const MemberType* element = nullptr;  // Array: element type
    std::span<const Value> values;        // Class: members in meta order; Array: elements
    uint32_t first = 0;                   // where the values start in Tree::values
};

// Move-only: strings and values point into storage the tree owns.
struct Tree {
    Tree() = default;
    Tree(Tree&&) = default;
    Tree& operator=(Tree&&) = default;
    ~Tree();  // hands its buffers to the next decode on this thread

    int32_t rootId = 0;
    std::vector<Node> nodes;
    std::vector<std::unique_ptr<ClassMeta>> classes;
    std::unordered_map<int32_t, std::string> libraries;
    std::vector<std::string> decimals;
    std::vector<Value> values;
    std::deque<MemberType> elementTypes;
    std::vector<uint8_t> storage;  // a copy of the stream

    // nullptr when no object has that id.
    const Node* Find(int32_t id) const;
    const ClassMeta& MetaOf(const Node& n) const { return *classes[n.meta]; }
    // "" for a system class; the full library name otherwise (or "?" when undeclared).
    const std::string& LibraryOf(const ClassMeta& m) const;

    // id -> position in nodes + 1: dense for the ids a stream normally uses, a map otherwise.
    std::vector<uint32_t> positiveIds, negativeIds;
    std::unordered_map<int32_t, uint32_t> otherIds;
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
