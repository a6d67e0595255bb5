/*
 * Decodes a binary stream of object records into a Tree and prints such a tree as JSON. Decode and
 * DecodeInPlace each run one Decoder, which checks the header and then reads records up to the end
 * marker through a single forward cursor, recursing where a member or element holds a record of
 * its own. Objects become nodes found by id, and values refer to them by that id instead of
 * containing them. Names and strings stay views into the stream bytes, so those bytes must live as
 * long as the tree. Malformed input ends in a FormatError, never in a partial tree.
 */
#include "platform/NrbfTree.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/FormatError.h"
#include "platform/detail/Traits.h"

namespace dusk::platform::nrbf {

// ValueJson uses these names as JSON keys for untyped primitives, so changing one changes the
// printed format. A value without a case, such as None, gives "?".
const char* PrimitiveName(PrimitiveType t) {
    switch (t) {
        case PrimitiveType::Boolean:
            return "Boolean";
        case PrimitiveType::Byte:
            return "Byte";
        case PrimitiveType::Char:
            return "Char";
        case PrimitiveType::Decimal:
            return "Decimal";
        case PrimitiveType::Double:
            return "Double";
        case PrimitiveType::Int16:
            return "Int16";
        case PrimitiveType::Int32:
            return "Int32";
        case PrimitiveType::Int64:
            return "Int64";
        case PrimitiveType::SByte:
            return "SByte";
        case PrimitiveType::Single:
            return "Single";
        case PrimitiveType::TimeSpan:
            return "TimeSpan";
        case PrimitiveType::DateTime:
            return "DateTime";
        case PrimitiveType::UInt16:
            return "UInt16";
        case PrimitiveType::UInt32:
            return "UInt32";
        case PrimitiveType::UInt64:
            return "UInt64";
        case PrimitiveType::Null:
            return "Null";
        case PrimitiveType::String:
            return "String";
        default:
            return "?";
    }
}

// TypeJson starts its type descriptions with these names.
const char* BinaryTypeName(BinaryType t) {
    switch (t) {
        case BinaryType::Primitive:
            return "Primitive";
        case BinaryType::String:
            return "String";
        case BinaryType::Object:
            return "Object";
        case BinaryType::SystemClass:
            return "SystemClass";
        case BinaryType::Class:
            return "Class";
        case BinaryType::ObjectArray:
            return "ObjectArray";
        case BinaryType::StringArray:
            return "StringArray";
        case BinaryType::PrimitiveArray:
            return "PrimitiveArray";
    }
    // Reached only by a value outside the cases above; with no default label, a compiler can warn
    // when a new enumerator is not handled.
    return "?";
}

// Returns the position of the first member with that name, which is also the position of its value
// in a node's values, or -1 when there is none.
int ClassMeta::IndexOf(std::string_view member) const {
    for (size_t i = 0; i < memberNames.size(); ++i)
        if (memberNames[i] == member) return static_cast<int>(i);
    return -1;
}

// Mirrors the way NewNode and SlotOf store nodes: id 7 is at positiveIds[7], id -3 at
// negativeIds[3]. A null entry in a table means that no object took the id.
const Node* Tree::FindOther(int32_t id) const {
    if (id > 0 && static_cast<size_t>(id) < positiveIds.size()) return positiveIds[id];
    // INT32_MIN has no positive counterpart, so negating it would overflow; it is kept in the map
    // instead.
    if (id < 0 && id != INT32_MIN && static_cast<size_t>(-id) < negativeIds.size())
        return negativeIds[-id];
    // Left for the map are 0, INT32_MIN and ids past the end of their table. A table never grows
    // beyond the decoder's dense limit, and ids from that limit on are stored in the map, so no id
    // can be in both places.
    auto it = otherIds.find(id);
    return it == otherIds.end() ? nullptr : it->second;
}

// A linear search by id. ReadLibrary refuses an id that is already found here, so at most one
// entry can match; null means undeclared.
const std::string_view* Tree::Library(int32_t id) const {
    for (const auto& [at, name] : libraries)
        if (at == id) return &name;
    return nullptr;
}

// Keeps two cases apart: an empty name for a class with library id 0, and "?" for an id that no
// library record declared.
std::string_view Tree::LibraryOf(const ClassMeta& m) const {
    if (m.libraryId == 0) return "";
    const std::string_view* name = Library(m.libraryId);
    return name ? *name : "?";
}

std::string NormalizeTypeName(std::string_view name) {
    // Drop the version, culture and key parts of every assembly name in the text.
    std::string out;
    out.reserve(name.size());
    size_t i = 0;
    while (i < name.size()) {
        if (name[i] == ',') {
            // Looks past the blanks without moving i, so a comma that starts no such part is still
            // copied with its spaces unchanged.
            size_t j = i + 1;
            while (j < name.size() && name[j] == ' ') ++j;
            auto rest = name.substr(j);
            if (rest.starts_with("Version=") || rest.starts_with("Culture=") ||
                rest.starts_with("PublicKeyToken=")) {
                // Stops at the next comma, which the outer loop then tests as the start of another
                // part, or at the bracket that closes the argument and has to be kept.
                size_t k = j;
                while (k < name.size() && name[k] != ',' && name[k] != ']') ++k;
                i = k;
                continue;
            }
        }
        out += name[i++];
    }
    return out;
}

std::string_view SimpleLibraryName(std::string_view library) {
    auto comma = library.find(',');
    auto s = library.substr(0, comma);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

namespace {

// The id tables of the last tree freed on this thread, reused by the next decode (the arena
// keeps its own block the same way).
struct SpareTables {
    // Only the capacity is of use here: the entries may point to nodes of a tree already freed, so
    // a new owner has to clear the tables before it reads them.
    std::vector<const Node*> positive, negative;
    // A tree may be destroyed after this object while the thread ends. The flag has no destructor
    // of its own, so it can still be read then, and it keeps such a tree away from the destroyed
    // vectors.
    ~SpareTables() { gone = true; }
    static inline thread_local bool gone = false;
};
thread_local SpareTables spare;
// A table with more room than this is freed with its tree, so one huge stream does not hold its
// memory for the rest of the thread's life. With eight-byte pointers the limit is 8 MB per table.
constexpr size_t kMaxSpareIds = 1u << 20;

// The element descriptions of the single-dimension array records, shared by every tree.
constexpr MemberType ElementOf(BinaryType bt, PrimitiveType pt = PrimitiveType::None) {
    MemberType t;
    t.binaryType = bt;
    t.primitive = pt;
    return t;
}
// Nodes keep pointers to these descriptions and outlive the decoder, so they need static storage.
constexpr MemberType kObjectElement = ElementOf(BinaryType::Object);
constexpr MemberType kStringElement = ElementOf(BinaryType::String);
constexpr auto kPrimitiveElements = [] {
    // Indexed by the number of the primitive type, with UInt64 as the highest one.
    // ReadPrimitiveType bounds the index before it is used.
    std::array<MemberType, static_cast<size_t>(PrimitiveType::UInt64) + 1> all{};
    for (size_t i = 0; i < all.size(); ++i)
        all[i] = ElementOf(BinaryType::Primitive, static_cast<PrimitiveType>(i));
    return all;
}();

// Serves one stream only, since Run moves the tree out at the end. The cursor p_ stays between
// begin_ and end_ and only moves forward. Nodes, values and class descriptions lie in the tree's
// arena, so pointers to them stay valid while the id tables grow.
class Decoder {
  public:
    // The budget limits the array elements of the whole stream: with elementsPerByte at 4, a
    // stream of 1000 bytes may declare 4 * 1000 + 4096 = 8096. The cast comes first so that the
    // product is computed in 64 bits.
    Decoder(std::span<const uint8_t> bytes, const Limits& limits, bool copy)
        : limits_(limits),
          budget_(static_cast<uint64_t>(limits.elementsPerByte) * bytes.size() + 4096) {
        if (!SpareTables::gone) {
            tree_.positiveIds = std::move(spare.positive);
            tree_.negativeIds = std::move(spare.negative);
            // Clearing keeps the capacity but sets the size to zero, so SlotOf's resize fills the
            // entries with nulls again and no pointer from an earlier tree shows through.
            tree_.positiveIds.clear();
            tree_.negativeIds.clear();
        }
        // A stream of small records decodes to about three times its size.
        tree_.arena.Reserve(std::min<size_t>(bytes.size() * (copy ? 4 : 3), 64u << 20) + 1024);
        // The copy has to come before the cursor is set: every view taken later then points into
        // the arena and lives with the tree, not with the caller's buffer.
        if (copy && !bytes.empty()) {
            auto* at = tree_.arena.New<uint8_t>(bytes.size());
            std::memcpy(at, bytes.data(), bytes.size());
            bytes = {at, bytes.size()};
        }
        begin_ = p_ = bytes.data();
        end_ = begin_ + bytes.size();
        // Every record takes some bytes, so ids beyond this are rare; they go to the map.
        denseLimit_ = std::min<size_t>(bytes.size() / 4 + 16, 1u << 24);
    }

    // The header is one type byte and four 32-bit integers, 17 bytes in all. After it, each record
    // adds its own node or library to the tree, so this loop has nothing to collect.
    Tree Run() {
        if (Remaining() == 0) Fail("empty stream");
        if (U8() != static_cast<uint8_t>(RecordType::SerializedStreamHeader))
            Fail("no stream header");
        tree_.rootId = I32();
        I32();  // header id
        int32_t major = I32(), minor = I32();
        if (major != 1 || minor != 0) Fail(fmt::format("unsupported version {}.{}", major, minor));
        for (;;) {
            if (Remaining() == 0) Fail("stream ends without its end marker");
            // The two types tested first call their readers directly; the others, apart from the
            // end marker and libraries, go through the general switch in ReadRecordOfType.
            auto type = static_cast<RecordType>(U8());
            if (type == RecordType::ClassWithId) {
                ReadClassWithId();
                continue;
            }
            if (type == RecordType::BinaryArray) {
                ReadBinaryArray();
                continue;
            }
            if (type == RecordType::MessageEnd) break;
            if (type == RecordType::BinaryLibrary) {
                ReadLibrary();
                continue;
            }
            // The returned reference is only checked, not stored, because the record's node is
            // already in the id tables. The flag false affects nothing but the wording of an
            // error.
            Value v = ReadRecordOfType(type, false);
            if (v.kind != Value::Kind::Reference) Fail("a top-level record must be an object");
        }
        // A whole stream ends at its marker: anything after it (zeros a damaged disk left, say)
        // means the file is not the one written.
        if (Remaining() != 0) Fail(fmt::format("{} bytes after the end marker", Remaining()));
        // The root may be any record of the stream, so it can only be looked up once all have been
        // read. Other references are not resolved during decoding.
        if (!tree_.Find(tree_.rootId)) Fail(fmt::format("root object {} missing", tree_.rootId));
        // A member is not moved implicitly on return, so the move has to be written out.
        return std::move(tree_);
    }

  private:
    // The reported offset is that of p_, usually just past the field at fault. Code that reads
    // through a cursor of its own has to write it back to p_ before it can fail. Kept out of line
    // so that the inlined readers stay small.
    [[noreturn, gnu::cold, gnu::noinline]] void Fail(std::string_view what) const {
        throw FormatError(fmt::format("save stream: {} (at byte {})", what, p_ - begin_));
    }
    size_t Remaining() const { return static_cast<size_t>(end_ - p_); }
    // Compares sizes and does not form p_ + n, which could point far outside the buffer for a
    // large n.
    void Need(size_t n) const {
        if (Remaining() < n) [[unlikely]]
            Fail("truncated");
    }
    uint8_t U8() {
        Need(1);
        return *p_++;
    }
    // Fields have no alignment in the stream, hence the memcpy instead of a pointer cast. The
    // bytes are taken in native order, which the assertion in Put fixes as little-endian.
    template <class T>
    T Raw() {
        Need(sizeof(T));
        T v;
        std::memcpy(&v, p_, sizeof(T));
        p_ += sizeof(T);
        return v;
    }
    int32_t I32() { return Raw<int32_t>(); }
    // Refuses a count that cannot fit before anything is allocated for it: 1000 entries of at
    // least one byte each fail when 200 bytes are left. A minimum of 0 skips that check.
    int32_t Count(const char* what, size_t minBytesEach) {
        int32_t n = I32();
        if (n < 0) Fail(fmt::format("negative {} count {}", what, n));
        if (minBytesEach && static_cast<uint64_t>(n) * minBytesEach > Remaining())
            Fail(fmt::format("{} count {} exceeds the {} bytes left", what, n, Remaining()));
        return n;
    }
    // The bytes 03 61 62 63 give "abc" and move the cursor by four. The view points into the
    // stream and has no terminating zero.
    std::string_view StringView() {
        // Most strings are shorter than 128 bytes: one length byte.
        if (p_ < end_ && *p_ < 0x80 && static_cast<size_t>(end_ - p_ - 1) >= *p_) [[likely]] {
            std::string_view s(reinterpret_cast<const char*>(p_ + 1), *p_);
            p_ += 1 + s.size();
            return s;
        }
        return LongStringView();
    }
    // The length comes in groups of seven bits, lowest first, and the high bit says that another
    // follows: AC 02 gives 0x2C + (2 << 7) = 300. Short strings that run past the end also arrive
    // here, so the error is raised in one place.
    [[gnu::noinline]] std::string_view LongStringView() {
        uint32_t len = 0;
        for (int shift = 0;; shift += 7) {
            // Shifts of 0, 7, 14, 21 and 28 allow five length bytes; a sixth is refused before it
            // is read.
            if (shift > 28) Fail("string length too long");
            uint8_t b = U8();
            len |= static_cast<uint32_t>(b & 0x7f) << shift;
            if (!(b & 0x80)) break;
        }
        if (len > 0x7fffffffu) Fail("string length too long");
        if (len > Remaining()) [[unlikely]]
            Fail(fmt::format("string of {} bytes exceeds the {} bytes left", len, Remaining()));
        std::string_view s(reinterpret_cast<const char*>(p_), len);
        p_ += len;
        return s;
    }

    // A library has to be declared before a record that CheckLibrary tests against it. The name
    // remains a view into the stream.
    void ReadLibrary() {
        int32_t id = I32();
        std::string_view name = StringView();
        if (tree_.Library(id)) Fail(fmt::format("library {} declared twice", id));
        tree_.libraries.emplace_back(id, name);
    }

    // Callers may use the result as an index into kPrimitiveElements and pass it to Primitive
    // without testing it again.
    PrimitiveType ReadPrimitiveType() {
        uint8_t b = U8();
        // 0 and 4 are unused; 17 (null) and 18 (string) are no primitive values.
        if (b == 0 || b == 4 || b > static_cast<uint8_t>(PrimitiveType::UInt64)) [[unlikely]]
            Fail(fmt::format("invalid primitive type {}", b));
        return static_cast<PrimitiveType>(b);
    }

    // The fewest bytes one value can take, used to refuse impossible array lengths before
    // allocating. Char and Decimal vary in length and count as 1, so for them the check is only a
    // lower bound and each read still tests the end itself.
    static size_t MinSize(PrimitiveType t) {
        switch (t) {
            case PrimitiveType::Int16:
            case PrimitiveType::UInt16:
                return 2;
            case PrimitiveType::Int32:
            case PrimitiveType::UInt32:
            case PrimitiveType::Single:
                return 4;
            case PrimitiveType::Int64:
            case PrimitiveType::UInt64:
            case PrimitiveType::Double:
            case PrimitiveType::TimeSpan:
            case PrimitiveType::DateTime:
                return 8;
            default:
                return 1;
        }
    }

    // Inlined into every loop that reads values: most of a stream is primitives.
    [[gnu::always_inline]] Value Primitive(PrimitiveType t) {
        // Every value is widened to 64 bits. Signed types are sign-extended, so Int16 -2 is stored
        // as 0xFFFFFFFFFFFFFFFE and reads back as -2 through int64_t; floating-point types keep
        // their raw bit pattern. PrimitiveJson undoes this and has to change with it.
        Value v;
        v.kind = Value::Kind::Primitive;
        v.type = t;
        // Int32 and Boolean are most of a record's numbers: tested before the jump table.
        if (t == PrimitiveType::Int32) [[likely]] {
            v.bits = static_cast<uint64_t>(static_cast<int64_t>(Raw<int32_t>()));
            return v;
        }
        if (t == PrimitiveType::Boolean) {
            // Any nonzero byte becomes exactly 1.
            v.bits = U8() != 0;
            return v;
        }
        switch (t) {
            case PrimitiveType::Boolean:
                v.bits = U8() != 0;
                break;
            case PrimitiveType::Byte:
                v.bits = U8();
                break;
            case PrimitiveType::SByte:
                v.bits = static_cast<uint64_t>(static_cast<int64_t>(static_cast<int8_t>(U8())));
                break;
            case PrimitiveType::Char:
                v.bits = Utf8Char();
                break;
            case PrimitiveType::Decimal:
                // A decimal is text in the stream and does not fit in the bits, so these hold its
                // index in tree_.decimals. The index is taken before the push, when the size is
                // still the position of the new entry.
                v.bits = tree_.decimals.size();
                tree_.decimals.push_back(StringView());
                break;
            case PrimitiveType::Int16:
                v.bits = static_cast<uint64_t>(static_cast<int64_t>(Raw<int16_t>()));
                break;
            case PrimitiveType::UInt16:
                v.bits = Raw<uint16_t>();
                break;
            case PrimitiveType::Int32:
                v.bits = static_cast<uint64_t>(static_cast<int64_t>(Raw<int32_t>()));
                break;
            case PrimitiveType::UInt32:
            case PrimitiveType::Single:
                v.bits = Raw<uint32_t>();
                break;
            case PrimitiveType::Int64:
            case PrimitiveType::UInt64:
            case PrimitiveType::Double:
            case PrimitiveType::TimeSpan:
            case PrimitiveType::DateTime:
                v.bits = Raw<uint64_t>();
                break;
            default:
                Fail("invalid primitive type");
        }
        return v;
    }

    // Decodes one to three bytes, which reach up to 0xFFFF, the range of a single UTF-16 unit. E2
    // 82 AC goes from 0x02 to 0x82 to 0x20AC.
    [[gnu::noinline]] uint32_t Utf8Char() {
        uint8_t b = U8();
        if (b < 0x80) return b;
        // Four-byte forms and stray continuation bytes both yield -1 and are refused.
        int extra = (b & 0xe0) == 0xc0 ? 1 : (b & 0xf0) == 0xe0 ? 2 : -1;
        if (extra < 0) Fail("invalid UTF-8 in a char");
        uint32_t cp = b & (extra == 1 ? 0x1f : 0x0f);
        for (int i = 0; i < extra; ++i) {
            uint8_t c = U8();
            if ((c & 0xc0) != 0x80) Fail("invalid UTF-8 in a char");
            cp = (cp << 6) | (c & 0x3f);
        }
        return cp;
    }

    // The node for object `id`; fails when the id is taken.
    [[gnu::always_inline]] Node& NewNode(int32_t id, Node::Kind kind) {
        // Inline value records take negative ids: both tables are dense.
        const Node** slot;
        // The fast path takes ids whose table has already grown far enough; SlotOf handles the
        // rest. The slot pointer stays good until it is written because nothing in between touches
        // the id tables.
        if (id > 0 && static_cast<size_t>(id) < tree_.positiveIds.size())
            slot = &tree_.positiveIds[static_cast<size_t>(id)];
        else if (id < 0 && id != INT32_MIN && static_cast<size_t>(-id) < tree_.negativeIds.size())
            slot = &tree_.negativeIds[static_cast<size_t>(-id)];
        else
            slot = SlotOf(id);
        // A slot just made by SlotOf is null, so anything else means an earlier record took the
        // id.
        if (*slot) [[unlikely]]
            Fail(fmt::format("object id {} used twice", id));
        Tree::NodeBlock* b = tree_.lastBlock;
        if (!b || b->count == Tree::NodeBlock::kCapacity) [[unlikely]]
            b = NewBlock();
        // The node gets its final address here and is entered in its slot before its contents are
        // read. A nested record that reuses the id of an object around it therefore fails too.
        Node* n = new (b->At(b->count++)) Node;
        n->id = id;
        n->kind = kind;
        *slot = n;
        return *n;
    }

    // A table at least doubles when it grows, but never past denseLimit_. With 1000 bytes the
    // limit is 1000 / 4 + 16 = 266: at size 16, id 20 grows the table to 32 and id 200 then grows
    // it to 201, while id 300 goes to the map. One large id thus cannot force a large table.
    [[gnu::noinline]] const Node** SlotOf(int32_t id) {
        auto dense = [&](std::vector<const Node*>& table, size_t at) {
            if (at >= table.size())
                table.resize(std::min(denseLimit_, std::max(at + 1, table.size() * 2)));
            return &table[at];
        };
        if (id > 0 && static_cast<size_t>(id) < denseLimit_)
            return dense(tree_.positiveIds, static_cast<size_t>(id));
        if (id < 0 && id != INT32_MIN && static_cast<size_t>(-id) < denseLimit_)
            return dense(tree_.negativeIds, static_cast<size_t>(-id));
        // The subscript adds a null entry for a new id, which NewNode takes as free.
        return &tree_.otherIds[id];
    }

    // The first block becomes firstBlock and each later one the next of the block before it, so
    // the chain keeps the order in which nodes were made.
    [[gnu::noinline]] Tree::NodeBlock* NewBlock() {
        // Each node is built as it is taken, so a new block is not written twice.
        auto* b = new (tree_.arena.Allocate(sizeof(Tree::NodeBlock), alignof(Tree::NodeBlock)))
            Tree::NodeBlock;
        (tree_.lastBlock ? tree_.lastBlock->next : tree_.firstBlock) = b;
        tree_.lastBlock = b;
        return b;
    }

    // Room for `count` values of node `n`, each to be built by the caller.
    Value* Values(Node& n, size_t count) {
        // The slots are raw memory although n.size already counts them, so the caller has to
        // construct every one. When a read fails halfway, the exception discards the tree and
        // nobody sees the unfilled rest.
        auto* values =
            static_cast<Value*>(tree_.arena.Allocate(count * sizeof(Value), alignof(Value)));
        n.first = values;
        n.size = static_cast<uint32_t>(count);
        return values;
    }

    // Builds a value in two word stores (its kind, type and id; its bits) rather than one
    // store per field.
    [[gnu::always_inline]] static void Put(Value* at, Value::Kind kind, PrimitiveType type,
                                           int32_t ref, uint64_t bits) {
        // The stores below depend on this exact layout. Moving or resizing a field of Value stops
        // the build here instead of corrupting values.
        static_assert(sizeof(Value) == 16 && offsetof(Value, type) == 1 &&
                      offsetof(Value, ref) == 4 && offsetof(Value, bits) == 8);
        static_assert(std::endian::native == std::endian::little);
        // In little-endian order the kind lands in byte 0, the type in byte 1 and the id in bytes
        // 4 to 7; bytes 2 and 3 become zero.
        const uint64_t head = static_cast<uint64_t>(kind) | static_cast<uint64_t>(type) << 8 |
                              static_cast<uint64_t>(static_cast<uint32_t>(ref)) << 32;
        std::memcpy(static_cast<void*>(at), &head, 8);
        std::memcpy(reinterpret_cast<std::byte*>(at) + 8, &bits, 8);
    }

    // Only the id is kept, so a reference may name an object that appears later in the stream.
    static Value Ref(int32_t id) {
        Value v;
        v.kind = Value::Kind::Reference;
        v.ref = id;
        return v;
    }

    // Counts over the whole stream and runs before the values are allocated. The bytes left cannot
    // bound object arrays, because a run of nulls takes five bytes and may stand for up to
    // 2147483647 elements.
    void Spend(uint64_t elements) {
        used_ += elements;
        if (used_ > budget_)
            Fail(fmt::format("{} array elements exceed what a stream of {} bytes can hold", used_,
                             end_ - begin_));
    }

    void CheckLibrary(int32_t id) {
        if (!tree_.Library(id)) Fail(fmt::format("undeclared library {}", id));
    }

    // What follows depends on the type: a primitive type, a class name, a class name with a
    // library id, or nothing. The library id is not checked here; ReadArrayElement does that for
    // elements, and TypeJson prints "?" for an id it cannot find.
    MemberType ReadMemberTypeInfo(BinaryType bt) {
        MemberType mt;
        mt.binaryType = bt;
        switch (bt) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                mt.primitive = ReadPrimitiveType();
                break;
            case BinaryType::SystemClass:
                mt.className = StringView();
                break;
            case BinaryType::Class:
                mt.className = StringView();
                mt.libraryId = I32();
                break;
            default:
                break;
        }
        return mt;
    }

    // Reads a class description and files it under the id of the object that carries it; later
    // ClassWithId records name that id to reuse it. The caller reads the member values, which
    // follow directly.
    const ClassMeta* ReadClassInfo(int32_t& objectId, bool typed, bool system) {
        objectId = I32();
        auto* meta = tree_.arena.New<ClassMeta>();
        meta->name = StringView();
        // Only assembly-qualified generic arguments carry versions to strip.
        meta->normalizedName = meta->name.find(',') == std::string_view::npos
                                   ? meta->name
                                   : tree_.arena.Copy(NormalizeTypeName(meta->name));
        // Each name takes at least its length byte, hence a minimum of 1.
        int32_t count = Count("member", 1);
        auto* names = tree_.arena.New<std::string_view>(count);
        for (int32_t i = 0; i < count; ++i) names[i] = StringView();
        meta->memberNames = {names, static_cast<size_t>(count)};
        // ReadClass looks only at this array: a type means a bare value follows, None means a full
        // record. Entries of members that are not primitive, or of a class without types, are not
        // written here and have to start out as None.
        auto* primitives = tree_.arena.New<PrimitiveType>(count);
        meta->inlinePrimitives = primitives;
        meta->hasTypes = typed;
        if (typed) {
            Need(count);
            auto* types = tree_.arena.New<MemberType>(count);
            // The stream lists the type bytes of all members first and their details afterwards in
            // the same order, so two passes are needed.
            for (int32_t i = 0; i < count; ++i) {
                uint8_t b = U8();
                if (b > 7) Fail(fmt::format("invalid member type {}", b));
                types[i].binaryType = static_cast<BinaryType>(b);
            }
            for (int32_t i = 0; i < count; ++i) {
                types[i] = ReadMemberTypeInfo(types[i].binaryType);
                if (types[i].binaryType == BinaryType::Primitive)
                    primitives[i] = types[i].primitive;
            }
            meta->memberTypes = {types, static_cast<size_t>(count)};
        }
        // The library id comes after the member types and is present only for classes that are not
        // system ones.
        if (!system) {
            meta->libraryId = I32();
            CheckLibrary(meta->libraryId);
        }
        metaById_[objectId] = meta;
        MetaSlot& cached = metaCache_[MetaSlotOf(objectId)];
        // Drops a cached description for this id, so that the next ClassWithId takes the new one
        // from the map.
        if (cached.id == objectId) cached.meta = nullptr;
        return meta;
    }

    // The node and its value slots are made first, then the members are read in order, with nested
    // records handled by recursion through ReadMember. The depth is lowered only on the normal way
    // out; a failure ends the decoding anyway.
    Value ReadClass(int32_t objectId, const ClassMeta* meta) {
        if (++depth_ > limits_.maxDepth) Fail("records nested too deeply");
        Node& n = NewNode(objectId, Node::Kind::Class);
        n.meta = meta;
        size_t count = meta->memberNames.size();
        Value* values = Values(n, count);
        const PrimitiveType* primitives = meta->inlinePrimitives;
        // Nested records take their values after these slots, so each is built in place.
        // Int32 and Boolean members and references, most of a record, are read through a
        // cursor of this loop's own (the member cursor is written back before any other read,
        // which keeps every check and message of the general path).
        const uint8_t* p = p_;
        const uint8_t* const end = end_;
        for (size_t i = 0; i < count; ++i) {
            const PrimitiveType t = primitives[i];
            Value* v = values + i;
            // With fewer than four bytes left, the value falls through to Primitive, which raises
            // the usual error.
            if (t == PrimitiveType::Int32 && end - p >= 4) [[likely]] {
                int32_t x;
                std::memcpy(&x, p, 4);
                p += 4;
                Put(v, Value::Kind::Primitive, t, 0,
                    static_cast<uint64_t>(static_cast<int64_t>(x)));
                continue;
            }
            if (t == PrimitiveType::Boolean && p != end) {
                Put(v, Value::Kind::Primitive, t, 0, *p++ != 0);
                continue;
            }
            // Six bytes cover the record type, the id and the length byte read below. A reference
            // needs only five; one that ends the buffer takes the general path with the same
            // result.
            if (t == PrimitiveType::None && end - p >= 6) {
                int32_t id;
                std::memcpy(&id, p + 1, 4);
                if (*p == static_cast<uint8_t>(RecordType::MemberReference)) {
                    p += 5;
                    Put(v, Value::Kind::Reference, PrimitiveType::None, id, 0);
                    continue;
                }
                // A string of under 128 bytes in place: one length byte.
                const uint8_t len = p[5];
                // A string of two characters takes 6 + 2 = 8 bytes in total. Longer ones, and
                // those that run past the end, are left to ReadMember.
                if (*p == static_cast<uint8_t>(RecordType::BinaryObjectString) && len < 0x80 &&
                    end - p - 6 >= len) {
                    const char* chars = reinterpret_cast<const char*>(p + 6);
                    // The shared cursor is moved before the node is made, so an error about a
                    // repeated id reports the right position.
                    p_ = p += 6 + len;
                    StringNode(id, chars, len);
                    Put(v, Value::Kind::Reference, PrimitiveType::None, id, 0);
                    continue;
                }
            }
            // The general readers work on p_ and may consume whole nested records, so the local
            // cursor is written back before them and loaded again afterwards.
            p_ = p;
            if (t != PrimitiveType::None)
                std::construct_at(v, Primitive(t));
            else
                std::construct_at(v, ReadMember());
            p = p_;
        }
        p_ = p;
        --depth_;
        return Ref(objectId);
    }

    // One value in member position (no null runs).
    Value ReadMember() {
        uint32_t nulls = 0;
        Value v = ReadElement(nulls);
        // A run of exactly one null is accepted as a plain null. A longer run would cover several
        // members, while each member reads its own value here.
        if (nulls > 1) Fail("a run of nulls in a member");
        return v;
    }

    // One value in element position; a null run sets `nulls` to its length.
    [[gnu::always_inline]] Value ReadElement(uint32_t& nulls) {
        // Only a library declaration, which may stand in front of a value, makes this loop go
        // round again.
        for (;;) {
            auto type = static_cast<RecordType>(U8());
            // Zero tells the caller that the result is a single value; otherwise the result is an
            // empty value that stands for that many nulls.
            nulls = 0;
            // References and strings first: they are most of what members hold.
            if (type == RecordType::MemberReference) return Ref(I32());
            if (type == RecordType::BinaryObjectString) return ReadString();
            switch (type) {
                case RecordType::ClassWithId:
                    return ReadClassWithId();
                case RecordType::MemberPrimitiveTyped:
                    // A primitive in a position not declared as one brings its own type byte.
                    return Primitive(ReadPrimitiveType());
                case RecordType::ObjectNull:
                    nulls = 1;
                    return {};
                case RecordType::ObjectNullMultiple256:
                    nulls = U8();
                    if (nulls == 0) Fail("empty run of nulls");
                    return {};
                case RecordType::ObjectNullMultiple: {
                    int32_t n = I32();
                    // Tested while still signed: -1 cast to uint32_t would become a run of
                    // 4294967295.
                    if (n <= 0) Fail("empty run of nulls");
                    nulls = static_cast<uint32_t>(n);
                    return {};
                }
                case RecordType::BinaryLibrary:
                    ReadLibrary();
                    continue;
                default:
                    return ReadRecordOfType(type, true);
            }
        }
    }

    // An object of a class described before: the commonest record of a stream.
    Value ReadClassWithId() {
        int32_t id, metaId;
        // One bounds test serves both ids.
        if (Remaining() >= 8) [[likely]] {
            std::memcpy(&id, p_, 4);
            std::memcpy(&metaId, p_ + 4, 4);
            p_ += 8;
        } else {
            id = I32();  // fails where the bytes end
            metaId = I32();
        }
        // Objects of a few classes take turns (a record and the objects it holds), so the
        // descriptions met are kept at hand by id.
        MetaSlot& cached = metaCache_[MetaSlotOf(metaId)];
        // The test of meta matters for id 0, which an unused slot also holds. The description is
        // passed on by value, since nested records may overwrite this slot while the object is
        // being read.
        if (cached.id == metaId && cached.meta) [[likely]]
            return ReadClass(id, cached.meta);
        auto it = metaById_.find(metaId);
        if (it == metaById_.end()) Fail(fmt::format("undefined class metadata {}", metaId));
        cached = {metaId, it->second};
        return ReadClass(id, it->second);
    }

    Value ReadString() {
        int32_t id = I32();
        std::string_view s = StringView();
        StringNode(id, s.data(), s.size());
        return Ref(id);
    }
    // The node points at the characters in the stream and copies nothing. Its size field counts
    // bytes here and values for classes and arrays.
    void StringNode(int32_t id, const char* chars, size_t size) {
        Node& n = NewNode(id, Node::Kind::String);
        n.chars = chars;
        n.size = static_cast<uint32_t>(size);
    }

    // The type byte has already been read. Nulls, references and typed primitives are left to
    // ReadElement, so at the top level they end in the error below.
    [[gnu::noinline]] Value ReadRecordOfType(RecordType type, bool nested) {
        switch (type) {
            case RecordType::ClassWithId:
                return ReadClassWithId();
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes: {
                // Typed records list the types of their members, and system records carry no
                // library id; the two properties combine into four record types.
                bool typed = type == RecordType::SystemClassWithMembersAndTypes ||
                             type == RecordType::ClassWithMembersAndTypes;
                bool system = type == RecordType::SystemClassWithMembers ||
                              type == RecordType::SystemClassWithMembersAndTypes;
                int32_t id = 0;
                const ClassMeta* meta = ReadClassInfo(id, typed, system);
                return ReadClass(id, meta);
            }
            case RecordType::BinaryObjectString:
                return ReadString();
            case RecordType::ArraySinglePrimitive: {
                int32_t id = I32();
                int32_t len = I32();
                // Checked before the cast to unsigned, which would turn a negative length into a
                // huge one.
                if (len < 0) Fail("negative array length");
                PrimitiveType pt = ReadPrimitiveType();
                if (static_cast<uint64_t>(len) * MinSize(pt) > Remaining())
                    Fail(fmt::format("array of {} elements exceeds the {} bytes left", len,
                                     Remaining()));
                return ReadElements(id, len, &kPrimitiveElements[static_cast<uint8_t>(pt)]);
            }
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString: {
                // Id and length are read in statements of their own because the order in which
                // function arguments are evaluated is not fixed.
                int32_t id = I32();
                int32_t len = I32();
                return ReadElements(
                    id, len,
                    type == RecordType::ArraySingleString ? &kStringElement : &kObjectElement);
            }
            case RecordType::BinaryArray:
                return ReadBinaryArray();
            default:
                Fail(fmt::format("unexpected record type {}{}", static_cast<int>(type),
                                 nested ? " in a member" : ""));
        }
    }

    // Short spans compared in words, inline (a description is some forty bytes).
    static bool SameBytes(const uint8_t* a, const uint8_t* b, size_t n) {
        // Below eight bytes, the word that ends at n would begin in front of the span.
        if (n < 8) return std::memcmp(a, b, n) == 0;
        auto word = [](const uint8_t* at) {
            uint64_t w;
            std::memcpy(&w, at, 8);
            return w;
        };
        // The last word overlaps the one before it where n is no multiple of eight.
        uint64_t diff = word(a + n - 8) ^ word(b + n - 8);
        // For n = 20 the word above covers bytes 12 to 19 and this loop covers 0 to 15. For n = 8
        // the loop does not run.
        for (size_t i = 0; i + 8 < n; i += 8) diff |= word(a + i) ^ word(b + i);
        return diff == 0;
    }

    // The element description of a BinaryArray. Arrays of one element type mostly follow
    // each other, so the one read last is shared when the stream repeats its bytes exactly
    // (its library was checked then); any other is read and checked afresh.
    const MemberType* ReadArrayElement() {
        // Comparing raw bytes is enough because a description marks its own length: equal bytes
        // parse to equal descriptions. The remembered position stays readable since the stream
        // does not move during decoding.
        const uint8_t* at = p_;
        if (lastElement_ && Remaining() >= lastElementBytes_ &&
            SameBytes(at, lastElementAt_, lastElementBytes_)) {
            p_ += lastElementBytes_;
            return lastElement_;
        }
        uint8_t bt = U8();
        if (bt > 7) Fail(fmt::format("invalid element type {}", bt));
        MemberType el = ReadMemberTypeInfo(static_cast<BinaryType>(bt));
        if (el.binaryType == BinaryType::Class) CheckLibrary(el.libraryId);
        // Nodes of the finished tree point to this copy, so it belongs in the arena.
        auto* kept = tree_.arena.New<MemberType>();
        *kept = el;
        // Remembered only after the checks above have passed, so a repeat may skip them.
        lastElement_ = kept;
        lastElementAt_ = at;
        lastElementBytes_ = static_cast<size_t>(p_ - at);
        return kept;
    }

    // The length is tested against the bytes left and the budget before the node and its slots are
    // made, so an impossible length costs no memory.
    Value ReadElements(int32_t id, int32_t len, const MemberType* element) {
        if (len < 0) Fail("negative array length");
        if (element->binaryType == BinaryType::Primitive &&
            static_cast<uint64_t>(len) * MinSize(element->primitive) > Remaining())
            Fail(fmt::format("array of {} elements exceeds the {} bytes left", len, Remaining()));
        Spend(len);
        if (++depth_ > limits_.maxDepth) Fail("records nested too deeply");
        Node& n = NewNode(id, Node::Kind::Array);
        n.element = element;
        Value* values = Values(n, len);
        auto count = static_cast<size_t>(len);
        // Primitive elements follow each other without a record type byte; all other elements are
        // records of their own.
        if (element->binaryType == BinaryType::Primitive) {
            const PrimitiveType t = element->primitive;
            for (size_t i = 0; i < count; ++i) std::construct_at(values + i, Primitive(t));
        } else {
            size_t filled = 0;
            // Counts filled slots and not records: an array of five may come as one string, a run
            // of three nulls and one reference.
            while (filled < count) {
                uint32_t nulls = 0;
                Value v = ReadElement(nulls);
                if (nulls == 0) {
                    std::construct_at(values + filled++, v);
                    continue;
                }
                // A longer run would write past the end of the slots.
                if (nulls > count - filled) Fail("run of nulls longer than its array");
                std::uninitialized_value_construct_n(values + filled, nulls);
                filled += nulls;
            }
        }
        --depth_;
        return Ref(id);
    }

    // The order is id, shape, rank, length, a lower bound for the offset forms only, and the
    // element description. The element values follow last.
    Value ReadBinaryArray() {
        int32_t id, rank;
        uint8_t shape;
        // Four bytes of id, one of shape and four of rank, covered by one test.
        if (Remaining() >= 9) [[likely]] {
            std::memcpy(&id, p_, 4);
            shape = p_[4];
            std::memcpy(&rank, p_ + 5, 4);
            p_ += 9;
        } else {
            id = I32();  // fails where the bytes end
            shape = U8();
            rank = I32();
        }
        // Single (0), jagged (1) and their offset forms with a zero lower bound are lists of
        // elements; rectangular arrays are not used by save records.
        if ((shape != 0 && shape != 1 && shape != 3 && shape != 4) || rank != 1)
            Fail(fmt::format("unsupported array shape {} of rank {}", shape, rank));
        int32_t len = I32();
        // The lower bound is in the stream only for shapes 3 and 4; the short-circuit keeps it
        // from being read for the others.
        if (shape >= 3 && I32() != 0) Fail("arrays with a lower bound are not supported");
        const MemberType* element = ReadArrayElement();
        if (len == 0) {
            // Empty lists are common in records: no values to read.
            if (depth_ + 1 > limits_.maxDepth) Fail("records nested too deeply");
            NewNode(id, Node::Kind::Array).element = element;
            return Ref(id);
        }
        return ReadElements(id, len, element);
    }

    Limits limits_;
    Tree tree_;
    const uint8_t* begin_ = nullptr;
    const uint8_t* p_ = nullptr;
    const uint8_t* end_ = nullptr;
    uint64_t budget_;
    uint64_t used_ = 0;
    // Counts the classes and arrays now being read, each of which also holds stack frames, so the
    // limit bounds the recursion.
    uint32_t depth_ = 0;
    size_t denseLimit_ = 0;
    const MemberType* lastElement_ = nullptr;
    const uint8_t* lastElementAt_ = nullptr;
    size_t lastElementBytes_ = 0;
    struct MetaSlot {
        int32_t id = 0;
        const ClassMeta* meta = nullptr;
    };
    // Ids that differ by a multiple of 64 share a slot: 5 and 69 both use slot 5. The cast to
    // unsigned keeps a negative id inside the array, so -1 uses slot 63.
    static size_t MetaSlotOf(int32_t id) { return static_cast<uint32_t>(id) % kMetaSlots; }
    static constexpr size_t kMetaSlots = 64;
    MetaSlot metaCache_[kMetaSlots];
    // Holds every description read, while metaCache_ is only a shortcut in front of it that may
    // lose entries.
    std::unordered_map<int32_t, const ClassMeta*> metaById_;
};

// A primitive prints as its bare name, such as "Int32", and an array of them as "PrimitiveArray
// Int32". A class adds its library in brackets.
nlohmann::ordered_json TypeJson(const MemberType& t, const Tree& tree) {
    std::string s = BinaryTypeName(t.binaryType);
    switch (t.binaryType) {
        case BinaryType::Primitive:
            return PrimitiveName(t.primitive);
        case BinaryType::PrimitiveArray:
            return s + " " + PrimitiveName(t.primitive);
        case BinaryType::SystemClass:
            return fmt::format("{} {}", s, t.className);
        case BinaryType::Class: {
            const std::string_view* lib = tree.Library(t.libraryId);
            return fmt::format("{} {} ({})", s, t.className, lib ? *lib : "?");
        }
        default:
            return s;
    }
}

// Turns the 64 bits stored by Decoder::Primitive back into a number or text; the type decides how
// they are read.
nlohmann::ordered_json PrimitiveJson(const Value& v, const Tree& tree) {
    switch (v.type) {
        case PrimitiveType::Boolean:
            return v.bits != 0;
        case PrimitiveType::Byte:
        case PrimitiveType::UInt16:
        case PrimitiveType::UInt32:
        case PrimitiveType::UInt64:
            // Returned unsigned, so that a UInt64 above the signed range does not print as
            // negative.
            return v.bits;
        case PrimitiveType::SByte:
        case PrimitiveType::Int16:
        case PrimitiveType::Int32:
        case PrimitiveType::Int64:
            return static_cast<int64_t>(v.bits);
        case PrimitiveType::Char: {
            std::string s;
            platform::detail::AppendUtf8(s, static_cast<char16_t>(v.bits));
            return s;
        }
        case PrimitiveType::Decimal:
            return tree.decimals[v.bits];
        case PrimitiveType::Single: {
            float f;
            auto b = static_cast<uint32_t>(v.bits);
            std::memcpy(&f, &b, 4);
            // JSON has no numbers for infinity and NaN, so they are printed as text.
            if (!std::isfinite(f)) return fmt::format("{}", f);
            return f;
        }
        case PrimitiveType::Double: {
            double d;
            std::memcpy(&d, &v.bits, 8);
            if (!std::isfinite(d)) return fmt::format("{}", d);
            return d;
        }
        case PrimitiveType::TimeSpan:
            return {{"ticks", static_cast<int64_t>(v.bits)}};
        case PrimitiveType::DateTime: {
            // The top two bits select the kind and the lower 62 are the ticks: 0x4000000000000064
            // is "Utc" with 100 ticks. Four entries cover every value of two bits.
            static const char* kinds[] = {"Unspecified", "Utc", "Local", "Local"};
            return {{"ticks", static_cast<int64_t>(v.bits & 0x3fffffffffffffffULL)},
                    {"kind", kinds[v.bits >> 62]}};
        }
        default:
            return nullptr;
    }
}

// Typed positions print the bare value; untyped ones say which primitive it is.
nlohmann::ordered_json ValueJson(const Value& v, const Tree& tree, bool typed) {
    switch (v.kind) {
        case Value::Kind::Null:
            return nullptr;
        case Value::Kind::Reference:
            // Prints the id and not the object, so objects that refer to each other in a circle
            // cannot make the output endless.
            return {{"ref", v.ref}};
        case Value::Kind::Primitive:
            if (typed) return PrimitiveJson(v, tree);
            return {{PrimitiveName(v.type), PrimitiveJson(v, tree)}};
    }
    return nullptr;
}

}  // namespace

// Hands each id table to the thread's spare set when it has more room than the one kept there and
// is within the size limit. An empty table never replaces a spare, since the comparison is strict.
Tree::~Tree() {
    if (SpareTables::gone) return;
    if (positiveIds.capacity() <= kMaxSpareIds &&
        positiveIds.capacity() > spare.positive.capacity())
        spare.positive = std::move(positiveIds);
    if (negativeIds.capacity() <= kMaxSpareIds &&
        negativeIds.capacity() > spare.negative.capacity())
        spare.negative = std::move(negativeIds);
}

// The tree owns a copy of the bytes, so the caller may free or change its buffer afterwards.
Tree Decode(std::span<const uint8_t> bytes, const Limits& limits) {
    return Decoder(bytes, limits, true).Run();
}

// Nothing is copied: names, strings and decimals in the tree point into the caller's bytes, which
// have to stay in place and unchanged while the tree is in use.
Tree DecodeInPlace(std::span<const uint8_t> bytes, const Limits& limits) {
    return Decoder(bytes, limits, false).Run();
}

// Objects are printed as a flat list in which values name each other by id, so the nesting of the
// stream is not repeated.
nlohmann::ordered_json ToJson(const Tree& tree) {
    nlohmann::ordered_json libs = nlohmann::ordered_json::object();
    // JSON keys have to be text, so the numeric ids are converted.
    for (const auto& [id, name] : tree.libraries) libs[std::to_string(id)] = name;
    nlohmann::ordered_json objects = nlohmann::ordered_json::array();
    tree.ForEachNode([&](const Node& n) {
        nlohmann::ordered_json o;
        o["id"] = n.id;
        switch (n.kind) {
            case Node::Kind::String:
                o["kind"] = "string";
                o["value"] = n.text();
                break;
            case Node::Kind::Class: {
                const ClassMeta& m = tree.MetaOf(n);
                o["kind"] = "class";
                o["class"] = m.name;
                o["library"] = m.libraryId ? nlohmann::ordered_json(tree.LibraryOf(m)) : nullptr;
                nlohmann::ordered_json members = nlohmann::ordered_json::array();
                for (size_t i = 0; i < m.memberNames.size(); ++i) {
                    // hasTypes is tested first because a class described without types has no
                    // memberTypes to index. In such a class each primitive value prints with its
                    // type name.
                    bool typed = m.hasTypes && m.memberTypes[i].binaryType == BinaryType::Primitive;
                    members.push_back(
                        {{"name", m.memberNames[i]},
                         {"type", m.hasTypes ? TypeJson(m.memberTypes[i], tree) : nullptr},
                         {"value", ValueJson(n.values()[i], tree, typed)}});
                }
                o["members"] = std::move(members);
                break;
            }
            case Node::Kind::Array: {
                o["kind"] = "array";
                o["element"] = TypeJson(*n.element, tree);
                // An array has one element type, so the choice is made once for all its values.
                bool typed = n.element->binaryType == BinaryType::Primitive;
                nlohmann::ordered_json values = nlohmann::ordered_json::array();
                for (const Value& v : n.values()) values.push_back(ValueJson(v, tree, typed));
                o["values"] = std::move(values);
                break;
            }
        }
        objects.push_back(std::move(o));
    });
    return {{"root", tree.rootId}, {"libraries", std::move(libs)}, {"objects", std::move(objects)}};
}

}  // namespace dusk::platform::nrbf
