#include "platform/NrbfTree.h"

#include <cmath>
#include <cstring>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/FormatError.h"
#include "platform/detail/Traits.h"

namespace dusk::platform::nrbf {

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
    return "?";
}

int ClassMeta::IndexOf(std::string_view member) const {
    for (size_t i = 0; i < memberNames.size(); ++i)
        if (memberNames[i] == member) return static_cast<int>(i);
    return -1;
}

const Node* Tree::Find(int32_t id) const {
    uint32_t at = 0;
    if (id > 0 && static_cast<size_t>(id) < positiveIds.size()) {
        at = positiveIds[id];
    } else if (id < 0 && id != INT32_MIN && static_cast<size_t>(-id) < negativeIds.size()) {
        at = negativeIds[-id];
    } else if (auto it = otherIds.find(id); it != otherIds.end()) {
        at = it->second;
    }
    return at ? &nodes[at - 1] : nullptr;
}

const std::string& Tree::LibraryOf(const ClassMeta& m) const {
    static const std::string kSystem, kUnknown = "?";
    if (m.libraryId == 0) return kSystem;
    auto it = libraries.find(m.libraryId);
    return it == libraries.end() ? kUnknown : it->second;
}

std::string NormalizeTypeName(std::string_view name) {
    // Drop the version, culture and key parts of every assembly name in the text.
    std::string out;
    out.reserve(name.size());
    size_t i = 0;
    while (i < name.size()) {
        if (name[i] == ',') {
            size_t j = i + 1;
            while (j < name.size() && name[j] == ' ') ++j;
            auto rest = name.substr(j);
            if (rest.starts_with("Version=") || rest.starts_with("Culture=") ||
                rest.starts_with("PublicKeyToken=")) {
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

// The node and value buffers of the last tree freed on this thread, reused by the next decode
// so that reading file after file does not fault in fresh memory each time.
struct SpareBuffers {
    std::vector<Node> nodes;
    std::vector<Value> values;
    ~SpareBuffers() { gone = true; }
    static inline thread_local bool gone = false;
};
thread_local SpareBuffers spare;
constexpr size_t kMaxSpareBytes = 32u << 20;

class Decoder {
  public:
    Decoder(std::span<const uint8_t> bytes, const Limits& limits, bool copy)
        : limits_(limits),
          budget_(static_cast<uint64_t>(limits.elementsPerByte) * bytes.size() + 4096) {
        if (!SpareBuffers::gone) {
            tree_.nodes = std::move(spare.nodes);
            tree_.values = std::move(spare.values);
            tree_.nodes.clear();
            tree_.values.clear();
        }
        if (copy) {
            tree_.storage.assign(bytes.begin(), bytes.end());
            bytes = tree_.storage;
        }
        begin_ = p_ = bytes.data();
        end_ = begin_ + bytes.size();
        // Every record takes some bytes, so ids beyond this are rare; they go to the map.
        denseLimit_ = std::min<size_t>(bytes.size() / 4 + 16, 1u << 24);
    }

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
            auto type = static_cast<RecordType>(U8());
            if (type == RecordType::MessageEnd) break;
            if (type == RecordType::BinaryLibrary) {
                ReadLibrary();
                continue;
            }
            Value v = ReadRecordOfType(type, false);
            if (v.kind != Value::Kind::Reference) Fail("a top-level record must be an object");
        }
        if (!tree_.Find(tree_.rootId)) Fail(fmt::format("root object {} missing", tree_.rootId));
        for (Node& n : tree_.nodes)
            n.values = std::span<const Value>(tree_.values).subspan(n.first, n.values.size());
        return std::move(tree_);
    }

  private:
    [[noreturn]] void Fail(const std::string& what) const {
        throw FormatError(fmt::format("save stream: {} (at byte {})", what, p_ - begin_));
    }
    size_t Remaining() const { return static_cast<size_t>(end_ - p_); }
    void Need(size_t n) const {
        if (Remaining() < n) Fail("truncated");
    }
    uint8_t U8() {
        Need(1);
        return *p_++;
    }
    template <class T>
    T Raw() {
        Need(sizeof(T));
        T v;
        std::memcpy(&v, p_, sizeof(T));
        p_ += sizeof(T);
        return v;
    }
    int32_t I32() { return Raw<int32_t>(); }
    int32_t Count(const char* what, size_t minBytesEach) {
        int32_t n = I32();
        if (n < 0) Fail(fmt::format("negative {} count {}", what, n));
        if (minBytesEach && static_cast<uint64_t>(n) * minBytesEach > Remaining())
            Fail(fmt::format("{} count {} exceeds the {} bytes left", what, n, Remaining()));
        return n;
    }
    std::string String() { return std::string(StringView()); }
    std::string_view StringView() {
        uint32_t len = 0;
        for (int shift = 0;; shift += 7) {
            if (shift > 28) Fail("string length too long");
            uint8_t b = U8();
            len |= static_cast<uint32_t>(b & 0x7f) << shift;
            if (!(b & 0x80)) break;
        }
        if (len > 0x7fffffffu) Fail("string length too long");
        if (len > Remaining())
            Fail(fmt::format("string of {} bytes exceeds the {} bytes left", len, Remaining()));
        std::string_view s(reinterpret_cast<const char*>(p_), len);
        p_ += len;
        return s;
    }

    void ReadLibrary() {
        int32_t id = I32();
        std::string name = String();
        if (!tree_.libraries.emplace(id, std::move(name)).second)
            Fail(fmt::format("library {} declared twice", id));
    }

    PrimitiveType ReadPrimitiveType() {
        uint8_t b = U8();
        auto t = static_cast<PrimitiveType>(b);
        switch (t) {
            case PrimitiveType::Boolean:
            case PrimitiveType::Byte:
            case PrimitiveType::Char:
            case PrimitiveType::Decimal:
            case PrimitiveType::Double:
            case PrimitiveType::Int16:
            case PrimitiveType::Int32:
            case PrimitiveType::Int64:
            case PrimitiveType::SByte:
            case PrimitiveType::Single:
            case PrimitiveType::TimeSpan:
            case PrimitiveType::DateTime:
            case PrimitiveType::UInt16:
            case PrimitiveType::UInt32:
            case PrimitiveType::UInt64:
                return t;
            default:
                Fail(fmt::format("invalid primitive type {}", b));
        }
    }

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

    Value Primitive(PrimitiveType t) {
        Value v;
        v.kind = Value::Kind::Primitive;
        v.type = t;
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
                v.bits = tree_.decimals.size();
                tree_.decimals.push_back(String());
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
                v.bits = Raw<uint32_t>();
                break;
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

    uint32_t Utf8Char() {
        uint8_t b = U8();
        if (b < 0x80) return b;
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

    uint32_t NewNode(int32_t id, Node::Kind kind) {
        auto idx = static_cast<uint32_t>(tree_.nodes.size());
        uint32_t* slot = nullptr;
        auto dense = [&](std::vector<uint32_t>& table, size_t at) {
            if (at >= table.size())
                table.resize(std::min(denseLimit_, std::max(at + 1, table.size() * 2)));
            return &table[at];
        };
        if (id > 0 && static_cast<size_t>(id) < denseLimit_)
            slot = dense(tree_.positiveIds, static_cast<size_t>(id));
        else if (id < 0 && id != INT32_MIN && static_cast<size_t>(-id) < denseLimit_)
            slot = dense(tree_.negativeIds, static_cast<size_t>(-id));
        else
            slot = &tree_.otherIds[id];
        if (*slot) Fail(fmt::format("object id {} used twice", id));
        *slot = idx + 1;
        Node& n = tree_.nodes.emplace_back();
        n.id = id;
        n.kind = kind;
        return idx;
    }

    Value Ref(int32_t id) {
        Value v;
        v.kind = Value::Kind::Reference;
        v.ref = id;
        return v;
    }

    void Spend(uint64_t elements) {
        used_ += elements;
        if (used_ > budget_)
            Fail(fmt::format("{} array elements exceed what a stream of {} bytes can hold", used_,
                             end_ - begin_));
    }

    void CheckLibrary(int32_t id) {
        if (!tree_.libraries.contains(id)) Fail(fmt::format("undeclared library {}", id));
    }

    MemberType ReadMemberTypeInfo(BinaryType bt) {
        MemberType mt;
        mt.binaryType = bt;
        switch (bt) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                mt.primitive = ReadPrimitiveType();
                break;
            case BinaryType::SystemClass:
                mt.className = String();
                break;
            case BinaryType::Class:
                mt.className = String();
                mt.libraryId = I32();
                break;
            default:
                break;
        }
        return mt;
    }

    uint32_t ReadClassInfo(int32_t& objectId, bool typed, bool system) {
        objectId = I32();
        auto meta = std::make_unique<ClassMeta>();
        meta->name = String();
        meta->normalizedName = NormalizeTypeName(meta->name);
        int32_t count = Count("member", 1);
        meta->memberNames.reserve(count);
        for (int32_t i = 0; i < count; ++i) meta->memberNames.push_back(String());
        meta->hasTypes = typed;
        if (typed) {
            Need(count);
            std::vector<BinaryType> types(count);
            for (int32_t i = 0; i < count; ++i) {
                uint8_t b = U8();
                if (b > 7) Fail(fmt::format("invalid member type {}", b));
                types[i] = static_cast<BinaryType>(b);
            }
            meta->memberTypes.reserve(count);
            for (int32_t i = 0; i < count; ++i)
                meta->memberTypes.push_back(ReadMemberTypeInfo(types[i]));
        }
        if (!system) {
            meta->libraryId = I32();
            CheckLibrary(meta->libraryId);
        }
        auto metaIndex = static_cast<uint32_t>(tree_.classes.size());
        tree_.classes.push_back(std::move(meta));
        metaById_[objectId] = metaIndex;
        return metaIndex;
    }

    Value ReadClass(int32_t objectId, uint32_t metaIndex) {
        if (++depth_ > limits_.maxDepth) Fail("records nested too deeply");
        uint32_t idx = NewNode(objectId, Node::Kind::Class);
        tree_.nodes[idx].meta = metaIndex;
        const ClassMeta& meta = *tree_.classes[metaIndex];
        size_t count = meta.memberNames.size();
        auto first = Reserve(idx, count);
        for (size_t i = 0; i < count; ++i) {
            // Nested records append after these slots, so each is filled by index.
            Value v = meta.hasTypes && meta.memberTypes[i].binaryType == BinaryType::Primitive
                          ? Primitive(meta.memberTypes[i].primitive)
                          : ReadMember();
            tree_.values[first + i] = v;
        }
        --depth_;
        return Ref(objectId);
    }

    // One value in member position (no null runs).
    Value ReadMember() {
        uint32_t nulls = 0;
        Value v = ReadElement(nulls);
        if (nulls > 1) Fail("a run of nulls in a member");
        return v;
    }

    // One value in element position; a null run sets `nulls` to its length.
    Value ReadElement(uint32_t& nulls) {
        for (;;) {
            auto type = static_cast<RecordType>(U8());
            if (type == RecordType::BinaryLibrary) {
                ReadLibrary();
                continue;
            }
            nulls = 0;
            switch (type) {
                case RecordType::ObjectNull:
                    nulls = 1;
                    return {};
                case RecordType::ObjectNullMultiple256:
                    nulls = U8();
                    if (nulls == 0) Fail("empty run of nulls");
                    return {};
                case RecordType::ObjectNullMultiple: {
                    int32_t n = I32();
                    if (n <= 0) Fail("empty run of nulls");
                    nulls = static_cast<uint32_t>(n);
                    return {};
                }
                case RecordType::MemberPrimitiveTyped:
                    return Primitive(ReadPrimitiveType());
                case RecordType::MemberReference:
                    return Ref(I32());
                default:
                    return ReadRecordOfType(type, true);
            }
        }
    }

    Value ReadRecordOfType(RecordType type, bool nested) {
        switch (type) {
            case RecordType::ClassWithId: {
                int32_t id = I32();
                int32_t metaId = I32();
                // Objects of one class mostly follow each other.
                if (metaId != lastMetaId_ || !lastMetaId_) {
                    auto it = metaById_.find(metaId);
                    if (it == metaById_.end())
                        Fail(fmt::format("undefined class metadata {}", metaId));
                    lastMetaId_ = metaId;
                    lastMeta_ = it->second;
                }
                return ReadClass(id, lastMeta_);
            }
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes: {
                bool typed = type == RecordType::SystemClassWithMembersAndTypes ||
                             type == RecordType::ClassWithMembersAndTypes;
                bool system = type == RecordType::SystemClassWithMembers ||
                              type == RecordType::SystemClassWithMembersAndTypes;
                int32_t id = 0;
                uint32_t meta = ReadClassInfo(id, typed, system);
                return ReadClass(id, meta);
            }
            case RecordType::BinaryObjectString: {
                int32_t id = I32();
                std::string_view s = StringView();
                uint32_t idx = NewNode(id, Node::Kind::String);
                tree_.nodes[idx].text = s;
                return Ref(id);
            }
            case RecordType::ArraySinglePrimitive: {
                int32_t id = I32();
                int32_t len = I32();
                if (len < 0) Fail("negative array length");
                PrimitiveType pt = ReadPrimitiveType();
                if (static_cast<uint64_t>(len) * MinSize(pt) > Remaining())
                    Fail(fmt::format("array of {} elements exceeds the {} bytes left", len,
                                     Remaining()));
                MemberType el;
                el.binaryType = BinaryType::Primitive;
                el.primitive = pt;
                return ReadElements(id, len, el);
            }
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString: {
                int32_t id = I32();
                int32_t len = I32();
                MemberType el;
                el.binaryType =
                    type == RecordType::ArraySingleString ? BinaryType::String : BinaryType::Object;
                return ReadElements(id, len, std::move(el));
            }
            case RecordType::BinaryArray:
                return ReadBinaryArray();
            default:
                Fail(fmt::format("unexpected record type {}{}", static_cast<int>(type),
                                 nested ? " in a member" : ""));
        }
    }

    // Slots for `count` values of node `idx` at the end of the tree's values.
    size_t Reserve(uint32_t idx, size_t count) {
        size_t first = tree_.values.size();
        tree_.values.resize(first + count);
        tree_.nodes[idx].first = static_cast<uint32_t>(first);
        tree_.nodes[idx].values = std::span<const Value>(static_cast<const Value*>(nullptr), count);
        return first;
    }

    // Arrays of one element type mostly follow each other; they share one description.
    const MemberType* Intern(const MemberType& element) {
        if (!lastElement_ || lastElement_->binaryType != element.binaryType ||
            lastElement_->primitive != element.primitive ||
            lastElement_->className != element.className ||
            lastElement_->libraryId != element.libraryId)
            lastElement_ = &tree_.elementTypes.emplace_back(element);
        return lastElement_;
    }

    Value ReadElements(int32_t id, int32_t len, const MemberType& element) {
        if (len < 0) Fail("negative array length");
        if (element.binaryType == BinaryType::Primitive &&
            static_cast<uint64_t>(len) * MinSize(element.primitive) > Remaining())
            Fail(fmt::format("array of {} elements exceeds the {} bytes left", len, Remaining()));
        Spend(len);
        if (++depth_ > limits_.maxDepth) Fail("records nested too deeply");
        uint32_t idx = NewNode(id, Node::Kind::Array);
        tree_.nodes[idx].element = Intern(element);
        size_t first = Reserve(idx, len);
        if (element.binaryType == BinaryType::Primitive) {
            for (int32_t i = 0; i < len; ++i)
                tree_.values[first + i] = Primitive(element.primitive);
        } else {
            size_t filled = 0;
            while (filled < static_cast<size_t>(len)) {
                uint32_t nulls = 0;
                Value v = ReadElement(nulls);
                if (nulls == 0) {
                    tree_.values[first + filled++] = v;
                    continue;
                }
                if (nulls > static_cast<size_t>(len) - filled)
                    Fail("run of nulls longer than its array");
                filled += nulls;  // the slots are null already
            }
        }
        --depth_;
        return Ref(id);
    }

    Value ReadBinaryArray() {
        int32_t id = I32();
        uint8_t shape = U8();
        int32_t rank = I32();
        // Single (0), jagged (1) and their offset forms with a zero lower bound are lists of
        // elements; rectangular arrays are not used by save records.
        if ((shape != 0 && shape != 1 && shape != 3 && shape != 4) || rank != 1)
            Fail(fmt::format("unsupported array shape {} of rank {}", shape, rank));
        int32_t len = I32();
        if (shape >= 3 && I32() != 0) Fail("arrays with a lower bound are not supported");
        uint8_t bt = U8();
        if (bt > 7) Fail(fmt::format("invalid element type {}", bt));
        MemberType el = ReadMemberTypeInfo(static_cast<BinaryType>(bt));
        if (el.binaryType == BinaryType::Class) CheckLibrary(el.libraryId);
        return ReadElements(id, len, el);
    }

    Limits limits_;
    Tree tree_;
    const uint8_t* begin_ = nullptr;
    const uint8_t* p_ = nullptr;
    const uint8_t* end_ = nullptr;
    uint64_t budget_;
    uint64_t used_ = 0;
    uint32_t depth_ = 0;
    const MemberType* lastElement_ = nullptr;
    size_t denseLimit_ = 0;
    int32_t lastMetaId_ = 0;
    uint32_t lastMeta_ = 0;
    std::unordered_map<int32_t, uint32_t> metaById_;
};

nlohmann::ordered_json TypeJson(const MemberType& t, const Tree& tree) {
    std::string s = BinaryTypeName(t.binaryType);
    switch (t.binaryType) {
        case BinaryType::Primitive:
            return PrimitiveName(t.primitive);
        case BinaryType::PrimitiveArray:
            return s + " " + PrimitiveName(t.primitive);
        case BinaryType::SystemClass:
            return s + " " + t.className;
        case BinaryType::Class: {
            auto it = tree.libraries.find(t.libraryId);
            return s + " " + t.className + " (" + (it == tree.libraries.end() ? "?" : it->second) +
                   ")";
        }
        default:
            return s;
    }
}

nlohmann::ordered_json PrimitiveJson(const Value& v, const Tree& tree) {
    switch (v.type) {
        case PrimitiveType::Boolean:
            return v.bits != 0;
        case PrimitiveType::Byte:
        case PrimitiveType::UInt16:
        case PrimitiveType::UInt32:
        case PrimitiveType::UInt64:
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
            return {{"ref", v.ref}};
        case Value::Kind::Primitive:
            if (typed) return PrimitiveJson(v, tree);
            return {{PrimitiveName(v.type), PrimitiveJson(v, tree)}};
    }
    return nullptr;
}

}  // namespace

Tree::~Tree() {
    if (SpareBuffers::gone) return;
    if (nodes.capacity() * sizeof(Node) + values.capacity() * sizeof(Value) > kMaxSpareBytes)
        return;
    if (nodes.capacity() > spare.nodes.capacity()) spare.nodes = std::move(nodes);
    if (values.capacity() > spare.values.capacity()) spare.values = std::move(values);
}

Tree Decode(std::span<const uint8_t> bytes, const Limits& limits) {
    return Decoder(bytes, limits, true).Run();
}

Tree DecodeInPlace(std::span<const uint8_t> bytes, const Limits& limits) {
    return Decoder(bytes, limits, false).Run();
}

nlohmann::ordered_json ToJson(const Tree& tree) {
    nlohmann::ordered_json libs = nlohmann::ordered_json::object();
    for (const auto& [id, name] : tree.libraries) libs[std::to_string(id)] = name;
    nlohmann::ordered_json objects = nlohmann::ordered_json::array();
    for (const Node& n : tree.nodes) {
        nlohmann::ordered_json o;
        o["id"] = n.id;
        switch (n.kind) {
            case Node::Kind::String:
                o["kind"] = "string";
                o["value"] = n.text;
                break;
            case Node::Kind::Class: {
                const ClassMeta& m = tree.MetaOf(n);
                o["kind"] = "class";
                o["class"] = m.name;
                o["library"] = m.libraryId ? nlohmann::ordered_json(tree.LibraryOf(m)) : nullptr;
                nlohmann::ordered_json members = nlohmann::ordered_json::array();
                for (size_t i = 0; i < m.memberNames.size(); ++i) {
                    bool typed = m.hasTypes && m.memberTypes[i].binaryType == BinaryType::Primitive;
                    members.push_back(
                        {{"name", m.memberNames[i]},
                         {"type", m.hasTypes ? TypeJson(m.memberTypes[i], tree) : nullptr},
                         {"value", ValueJson(n.values[i], tree, typed)}});
                }
                o["members"] = std::move(members);
                break;
            }
            case Node::Kind::Array: {
                o["kind"] = "array";
                o["element"] = TypeJson(*n.element, tree);
                bool typed = n.element->binaryType == BinaryType::Primitive;
                nlohmann::ordered_json values = nlohmann::ordered_json::array();
                for (const Value& v : n.values) values.push_back(ValueJson(v, tree, typed));
                o["values"] = std::move(values);
                break;
            }
        }
        objects.push_back(std::move(o));
    }
    return {{"root", tree.rootId}, {"libraries", std::move(libs)}, {"objects", std::move(objects)}};
}

}  // namespace dusk::platform::nrbf
