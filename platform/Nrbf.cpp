#include "platform/Nrbf.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <unordered_map>

#include <fmt/format.h>

namespace dusk::platform {

namespace detail {
std::string JoinPath(const std::vector<std::string>& innermostFirst) {
    std::string out;
    for (auto it = innermostFirst.rbegin(); it != innermostFirst.rend(); ++it) {
        if (!out.empty() && !it->starts_with("[")) out += '.';
        out += *it;
    }
    return out;
}
}  // namespace detail

namespace nrbf {

namespace {
struct Registry {
    std::mutex mutex;
    std::unordered_map<std::string, const platform::detail::ObjectOps*> byName;
};
Registry& TheRegistry() {
    static Registry r;
    return r;
}
std::string RegistryKey(std::string_view normalizedName, std::string_view library) {
    std::string key(normalizedName);
    key += '\n';
    key += library;
    return key;
}
}  // namespace

void RegisterOps(const platform::detail::ObjectOps& ops) {
    const auto& info = ops.info();
    auto& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    r.byName.emplace(RegistryKey(info.normalized, info.simpleLibrary), &ops);
}

const platform::detail::ObjectOps* FindRegistered(std::string_view normalizedName,
                                                  std::string_view library) {
    auto& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    auto it = r.byName.find(RegistryKey(normalizedName, library));
    return it == r.byName.end() ? nullptr : it->second;
}

namespace detail {

namespace {
constexpr std::string_view kCoreSuffix =
    ", Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
}

std::string FullLibraryName(std::string_view library) {
    if (library.empty() || library.find(',') != std::string_view::npos) return std::string(library);
    if (library == "mscorlib" || library == "System" || library == "System.Core")
        return std::string(library) + std::string(kCoreSuffix);
    return std::string(library) + ", Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
}

std::string CoreQualified(std::string_view className) {
    return std::string(className) + ", mscorlib" + std::string(kCoreSuffix);
}

TypeInfo ClassInfo(BinaryType bt, std::string className, std::string library) {
    TypeInfo t;
    t.binaryType = bt;
    t.className = std::move(className);
    t.library = std::move(library);
    t.qualified = t.library.empty() ? CoreQualified(t.className) : t.className + ", " + t.library;
    t.normalized = NormalizeTypeName(t.className);
    t.simpleLibrary = std::string(SimpleLibraryName(t.library));
    return t;
}

std::string GenericName(std::string_view generic, std::initializer_list<const TypeInfo*> args) {
    std::string s(generic);
    s += '[';
    bool first = true;
    for (const TypeInfo* a : args) {
        if (!first) s += ',';
        first = false;
        s += '[';
        s += a->qualified;
        s += ']';
    }
    s += ']';
    return s;
}

int32_t HashSize(size_t n) {
    static constexpr int32_t primes[] = {
        3,       7,       11,      17,      23,      29,      37,      47,      59,
        71,      89,      107,     131,     163,     197,     239,     293,     353,
        431,     521,     631,     761,     919,     1103,    1327,    1597,    1931,
        2333,    2801,    3371,    4049,    4861,    5839,    7013,    8419,    10103,
        12143,   14591,   17519,   21023,   25229,   30293,   36353,   43627,   52361,
        62851,   75431,   90523,   108631,  130363,  156437,  187751,  225307,  270371,
        324449,  389357,  467237,  560689,  672827,  807403,  968897,  1162687, 1395263,
        1674319, 2009191, 2411033, 2893249, 3471899, 4166287, 4999559, 5999471, 7199369};
    for (int32_t p : primes)
        if (static_cast<size_t>(p) >= n) return p;
    auto isPrime = [](size_t c) {
        for (size_t d = 3; d * d <= c; d += 2)
            if (c % d == 0) return false;
        return true;
    };
    for (size_t c = n | 1;; c += 2)
        if (isPrime(c)) return static_cast<int32_t>(c);
}

uint32_t NextLayoutIndex() {
    static std::atomic<uint32_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}

// ---- Writer -------------------------------------------------------------------------------

namespace {
// The last writer's buffers on this thread: a save is written into memory that is already
// there, then copied out at its exact size.
struct SpareBuffers {
    std::vector<uint8_t> bytes;
    std::vector<Writer::Pending> queue;
    AddressIds shared;
    ~SpareBuffers() { gone = true; }
    static inline thread_local bool gone = false;
};
thread_local SpareBuffers spareBuffers;
constexpr size_t kFirstBuffer = 16u << 10;
constexpr size_t kMaxSpareBytes = 8u << 20;
}  // namespace

Writer::Writer() {
    if (!SpareBuffers::gone) {
        buf_ = std::move(spareBuffers.bytes);
        queue_ = std::move(spareBuffers.queue);
        queue_.clear();
        std::swap(shared_, spareBuffers.shared);
    }
    if (buf_.size() < kFirstBuffer) buf_.resize(kFirstBuffer);
    p_ = buf_.data();
    end_ = p_ + buf_.size();
}

Writer::~Writer() {
    if (SpareBuffers::gone) return;
    if (buf_.size() <= kMaxSpareBytes && buf_.size() > spareBuffers.bytes.size())
        spareBuffers.bytes = std::move(buf_);
    if (queue_.capacity() * sizeof(Pending) <= kMaxSpareBytes &&
        queue_.capacity() > spareBuffers.queue.capacity())
        spareBuffers.queue = std::move(queue_);
    if (shared_.Bytes() <= kMaxSpareBytes && shared_.Bytes() > spareBuffers.shared.Bytes()) {
        shared_.Clear();
        std::swap(shared_, spareBuffers.shared);
    }
}

void AddressIds::Grow() {
    std::vector<Slot> old(std::max<size_t>(64, slots_.size() * 2));
    old.swap(slots_);
    used_ = 0;
    for (const Slot& s : old)
        if (s.key) At(s.key) = s.id;
}

void AddressIds::Clear() {
    if (used_) std::fill(slots_.begin(), slots_.end(), Slot{});
    used_ = 0;
}

void Writer::Grow(size_t n) {
    size_t used = static_cast<size_t>(p_ - buf_.data());
    buf_.resize(std::max(buf_.size() * 2, used + n));
    p_ = buf_.data() + used;
    end_ = buf_.data() + buf_.size();
}

void Writer::String(std::string_view s) {
    Ensure(5 + s.size());
    auto len = static_cast<uint32_t>(s.size());
    while (len >= 0x80) {
        *p_++ = static_cast<uint8_t>(len | 0x80);
        len >>= 7;
    }
    *p_++ = static_cast<uint8_t>(len);
    if (!s.empty()) std::memcpy(p_, s.data(), s.size());
    p_ += s.size();
}

void Writer::Utf8Char(char16_t c) {
    std::string s;
    platform::detail::AppendUtf8(s, c);
    Ensure(s.size());
    std::memcpy(p_, s.data(), s.size());
    p_ += s.size();
}

void Writer::WriteNulls(uint32_t& count) {
    if (count == 1) {
        Null();
    } else if (count > 1 && count < 256) {
        U8(static_cast<uint8_t>(RecordType::ObjectNullMultiple256));
        U8(static_cast<uint8_t>(count));
    } else if (count >= 256) {
        U8(static_cast<uint8_t>(RecordType::ObjectNullMultiple));
        I32(static_cast<int32_t>(count));
    }
    count = 0;
}

void Writer::StringRecord(std::string_view s) {
    Ensure(5);
    *p_++ = static_cast<uint8_t>(RecordType::BinaryObjectString);
    int32_t id = NewId();
    std::memcpy(p_, &id, 4);
    p_ += 4;
    String(s);
}

int32_t Writer::LibraryId(const std::string& fullName) {
    // Library names are kept by type descriptions, so one is mostly met again at one address.
    for (const auto& [name, id] : libraries_)
        if (name == &fullName) return id;
    for (const auto& [name, id] : libraries_) {
        if (*name == fullName) {
            int32_t known = id;
            libraries_.emplace_back(&fullName, known);
            return known;
        }
    }
    int32_t id = NewId();
    libraries_.emplace_back(&fullName, id);
    U8(static_cast<uint8_t>(RecordType::BinaryLibrary));
    I32(id);
    String(fullName);
    return id;
}

void Writer::BeginNewClass(int32_t id, const ClassLayout& layout) {
    // Every library the header names is declared before it.
    int32_t lib = layout.library.empty() ? 0 : LibraryId(layout.library);
    std::vector<int32_t> memberLibs(layout.memberTypes.size(), 0);
    for (size_t i = 0; i < layout.memberTypes.size(); ++i)
        if (layout.memberTypes[i]->binaryType == BinaryType::Class)
            memberLibs[i] = LibraryId(layout.memberTypes[i]->library);
    U8(static_cast<uint8_t>(lib ? RecordType::ClassWithMembersAndTypes
                                : RecordType::SystemClassWithMembersAndTypes));
    I32(id);
    String(layout.name);
    I32(static_cast<int32_t>(layout.memberNames.size()));
    for (const auto& n : layout.memberNames) String(n);
    for (const TypeInfo* t : layout.memberTypes) U8(static_cast<uint8_t>(t->binaryType));
    for (size_t i = 0; i < layout.memberTypes.size(); ++i) {
        const TypeInfo* t = layout.memberTypes[i];
        switch (t->binaryType) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                U8(static_cast<uint8_t>(t->primitive));
                break;
            case BinaryType::SystemClass:
                String(t->className);
                break;
            case BinaryType::Class:
                String(t->className);
                I32(memberLibs[i]);
                break;
            default:
                break;
        }
    }
    if (lib) I32(lib);
    if (layout.index >= metadata_.size()) metadata_.resize(layout.index + 1, 0);
    metadata_[layout.index] = id;
}

void Writer::BeginArrayOfClass(int32_t id, int32_t count, const TypeInfo& element) {
    int32_t lib = element.binaryType == BinaryType::Class ? LibraryId(element.library) : 0;
    U8(static_cast<uint8_t>(RecordType::BinaryArray));
    I32(id);
    U8(0);  // single-dimension
    I32(1);
    I32(count);
    U8(static_cast<uint8_t>(element.binaryType));
    switch (element.binaryType) {
        case BinaryType::PrimitiveArray:
            U8(static_cast<uint8_t>(element.primitive));
            break;
        case BinaryType::SystemClass:
            String(element.className);
            break;
        case BinaryType::Class:
            String(element.className);
            I32(lib);
            break;
        default:
            break;
    }
}

int32_t Writer::SharedId(const void* p, bool& isNew) {
    int32_t& id = shared_.At(p);
    isNew = id == 0;
    if (isNew) id = NewId();
    return id;
}

void Writer::Comparer(const ClassLayout& layout) {
    // The reference collections share one comparer object per key type.
    int32_t& known = comparers_.At(&layout);
    if (known) {
        Ref(known);
        return;
    }
    const int32_t fresh = known = NewId();
    Ref(fresh);
    Schedule(fresh, &layout, [](Writer& w, int32_t id, const void* l) {
        w.BeginClass(id, *static_cast<const ClassLayout*>(l));
    });
}

void Writer::Begin(int32_t rootId) {
    U8(static_cast<uint8_t>(RecordType::SerializedStreamHeader));
    I32(rootId);
    I32(-1);
    I32(1);
    I32(0);
}

void Writer::Finish() {
    // Writing an object may schedule more behind it.
    for (size_t i = 0; i < queue_.size(); ++i) {
        Pending p = queue_[i];
        p.fn(*this, p.id, p.obj);
    }
    queue_.clear();
    U8(static_cast<uint8_t>(RecordType::MessageEnd));
}

// ---- Binder -------------------------------------------------------------------------------

namespace {
struct SpareShared {
    std::vector<Binder::SharedObjects::Entry> entries;
    ~SpareShared() { gone = true; }
    static inline thread_local bool gone = false;
};
thread_local SpareShared spareShared;
constexpr size_t kMaxSpareEntries = 1u << 16;
}  // namespace

Binder::SharedObjects::SharedObjects() {
    if (!SpareShared::gone) entries_.swap(spareShared.entries);
}

Binder::SharedObjects::~SharedObjects() {
    entries_.clear();
    if (SpareShared::gone || entries_.capacity() > kMaxSpareEntries) return;
    if (entries_.capacity() > spareShared.entries.capacity()) entries_.swap(spareShared.entries);
}

std::string Binder::Describe(const Value& v) const {
    switch (v.kind) {
        case Value::Kind::Null:
            return "null";
        case Value::Kind::Primitive:
            return PrimitiveName(v.type);
        case Value::Kind::Reference:
            break;
    }
    const Node* n = tree_.Find(v.ref);
    if (!n) return fmt::format("a reference to missing object {}", v.ref);
    switch (n->kind) {
        case Node::Kind::String:
            return "a string";
        case Node::Kind::Array:
            return "an array";
        case Node::Kind::Class:
            break;
    }
    const ClassMeta& m = tree_.MetaOf(*n);
    std::string_view lib = tree_.LibraryOf(m);
    return lib.empty() ? std::string(m.name)
                       : fmt::format("{} of {}", m.name, SimpleLibraryName(lib));
}

void Binder::NotANode(const Value& v, const TypeInfo& expected) const {
    if (v.kind != Value::Kind::Reference)
        Fail(fmt::format("expected {}, found {}", expected.className, Describe(v)));
    Fail(fmt::format("reference to missing object {}", v.ref));
}

void Binder::NotA(const Value& v, const TypeInfo& expected) const {
    Fail(fmt::format("expected {}, found {}", expected.className, Describe(v)));
}

void Binder::MemberMissing(const ClassLayout& layout, size_t i) const {
    Fail(fmt::format("member {} missing", layout.memberNames[i]));
}

void Binder::CheckClass(const Value& v, const Node& n, const TypeInfo& expected) const {
    bool ok = n.kind == Node::Kind::Class;
    if (ok) {
        const ClassMeta& m = tree_.MetaOf(n);
        std::string_view lib = SimpleLibraryName(tree_.LibraryOf(m));
        if (lib == "mscorlib") lib = "";
        ok = m.normalizedName == expected.normalized &&
             lib == (expected.simpleLibrary == "mscorlib" ? "" : expected.simpleLibrary);
    }
    if (ok) {
        tree_.MetaOf(n).matched = &expected;
        return;
    }
    std::string want = expected.simpleLibrary.empty()
                           ? expected.className
                           : fmt::format("{} of {}", expected.className, expected.simpleLibrary);
    Fail(fmt::format("expected {}, found {}", want, Describe(v)));
}

void Binder::PrimitiveMismatch(const Value& v, PrimitiveType t) const {
    Fail(fmt::format("expected {}, found {}", PrimitiveName(t), Describe(v)));
}

const int* Binder::NewMemberMap(const ClassMeta& meta, const ClassLayout& layout) const {
    int* at = tree_.arena.New<int>(layout.memberNames.size());
    for (size_t i = 0; i < layout.memberNames.size(); ++i)
        at[i] = meta.IndexOf(layout.memberNames[i]);
    auto* map = tree_.arena.New<ClassMeta::MemberMap>();
    *map = {&layout, at, meta.memberMaps};
    meta.memberMaps = map;
    return at;
}

void BindObject(Binder& b, const Value& v, Object& out) {
    switch (v.kind) {
        case Value::Kind::Null:
            out = Object();
            return;
        case Value::Kind::Primitive:
            switch (v.type) {
                case PrimitiveType::Boolean:
                    out = Object(PrimitiveValue<bool>(b, v));
                    return;
                case PrimitiveType::Byte:
                    out = Object(PrimitiveValue<uint8_t>(b, v));
                    return;
                case PrimitiveType::SByte:
                    out = Object(PrimitiveValue<int8_t>(b, v));
                    return;
                case PrimitiveType::Char:
                    out = Object(PrimitiveValue<char16_t>(b, v));
                    return;
                case PrimitiveType::Decimal:
                    out = Object(PrimitiveValue<Decimal>(b, v));
                    return;
                case PrimitiveType::Double:
                    out = Object(PrimitiveValue<double>(b, v));
                    return;
                case PrimitiveType::Int16:
                    out = Object(PrimitiveValue<int16_t>(b, v));
                    return;
                case PrimitiveType::Int32:
                    out = Object(PrimitiveValue<int32_t>(b, v));
                    return;
                case PrimitiveType::Int64:
                    out = Object(PrimitiveValue<int64_t>(b, v));
                    return;
                case PrimitiveType::Single:
                    out = Object(PrimitiveValue<float>(b, v));
                    return;
                case PrimitiveType::TimeSpan:
                    out = Object(PrimitiveValue<TimeSpan>(b, v));
                    return;
                case PrimitiveType::DateTime:
                    out = Object(PrimitiveValue<DateTime>(b, v));
                    return;
                case PrimitiveType::UInt16:
                    out = Object(PrimitiveValue<uint16_t>(b, v));
                    return;
                case PrimitiveType::UInt32:
                    out = Object(PrimitiveValue<uint32_t>(b, v));
                    return;
                case PrimitiveType::UInt64:
                    out = Object(PrimitiveValue<uint64_t>(b, v));
                    return;
                default:
                    b.Fail("invalid primitive");
            }
        case Value::Kind::Reference:
            break;
    }
    static const TypeInfo anyObject = ClassInfo(BinaryType::Object, "System.Object", "");
    const Node& n = b.Deref(v, anyObject);
    if (n.kind == Node::Kind::String) {
        out = Object(std::string(n.text()));
        return;
    }
    const platform::detail::ObjectOps* ops = nullptr;
    if (n.kind == Node::Kind::Class) {
        const ClassMeta& m = b.tree().MetaOf(n);
        std::string_view lib = SimpleLibraryName(b.tree().LibraryOf(m));
        ops = FindRegistered(m.normalizedName, lib);
        if (!ops && lib == "mscorlib") ops = FindRegistered(m.normalizedName, "");
        if (!ops)
            b.Fail(fmt::format("unknown class {}{}{}", m.name, lib.empty() ? "" : " of ", lib));
    } else {
        b.Fail("an array in an object member is not a registered type");
    }
    if (const auto* known = b.shared.Find(n)) {
        if (known->type != ops->type) b.Fail("one object read as two types");
        out = Object::FromRaw(known->Share(), *ops);
        return;
    }
    std::shared_ptr<void> p = ops->make();
    b.shared.AddOwned(n, p, ops->type);
    ops->bind(b, v, p.get());
    out = Object::FromRaw(std::move(p), *ops);
}

void Rethrow(const PathError& e, std::string_view root) {
    std::string path = platform::detail::JoinPath(e.path);
    throw FormatError(
        fmt::format("save stream: {}{}{}: {}", root, path.empty() ? "" : ".", path, e.message));
}

}  // namespace detail
}  // namespace nrbf
}  // namespace dusk::platform
