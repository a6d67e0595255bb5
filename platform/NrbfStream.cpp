/*
 * Binds a save stream to its target front to back, giving up by exception at the first byte that
 * differs from what the layouts declare. Begin checks the stream header and enters the root as the
 * first referenced object. Run then takes records one by one, looks up the entry an earlier
 * reference left for the record's id and calls its fill function, which reads the body and may
 * enter further objects. Class descriptions and library names met on the way are kept in small
 * fixed tables, so later records can refer to them by id. For a root of type Object, TryReadObject
 * first skims the root's class header to choose the registered type whose quick read to run.
 */
#include "platform/NrbfStream.h"

#include <algorithm>

namespace dusk::platform::nrbf::detail::stream {

namespace {
// The last reader's tables on this thread, reused by the next read.
struct SpareTables {
    std::vector<uint8_t> positive, negative;
    // Kept together with positive, since both are indexed by the same positive ids; negative ids
    // have states but no entries.
    std::unique_ptr<Pending[]> pending;
    size_t pendingSize = 0;
    ~SpareTables() { gone = true; }
    // Stays readable after spare is destroyed at thread exit, so a reader that lives later can
    // tell not to touch it.
    static inline thread_local bool gone = false;
};
thread_local SpareTables spare;
// Tables for more than 1,048,576 ids are freed rather than held by the thread.
constexpr size_t kMaxSpareIds = 1u << 20;
}  // namespace

Reader::Reader(std::span<const uint8_t> bytes, const Limits& limits)
    : Cursor(bytes.data(), bytes.data() + bytes.size()),
      budget_(static_cast<uint64_t>(limits.elementsPerByte) * bytes.size() + 4096),
      maxDepth_(std::min<uint32_t>(limits.maxDepth, 100)),
      // As the decoder: ids beyond this are rare, and left to it.
      denseLimit_(std::min<size_t>(bytes.size() / 4 + 16, 1u << 24)) {
    // Moving the tables out leaves spare empty, so a second reader alive on the same thread simply
    // allocates its own.
    if (!SpareTables::gone) {
        positive_ = std::move(spare.positive);
        negative_ = std::move(spare.negative);
        pending_owner_ = std::move(spare.pending);
        pendingSize_ = std::exchange(spare.pendingSize, 0);
    }
    // Fresh states for as many ids as the last read used (or this stream can hold).
    const size_t first = std::min(denseLimit_, std::max<size_t>(positive_.capacity(), 64));
    // Only the states are reset. Entries in pending_ may hold leftovers or uninitialized memory,
    // which is harmless because an entry is filled in when its state leaves kFree and is not read
    // before that.
    positive_.assign(first, kFree);
    negative_.assign(std::min(denseLimit_, std::max<size_t>(negative_.capacity(), 64)), kFree);
    if (pendingSize_ < first) {
        pending_owner_ = std::make_unique_for_overwrite<Pending[]>(first);
        pendingSize_ = first;
    }
    pending_ = pending_owner_.get();
}

Reader::~Reader() {
    if (SpareTables::gone || positive_.capacity() > kMaxSpareIds) return;
    // The larger tables win, so a small nested read does not displace those of a big one.
    if (positive_.capacity() >= spare.positive.capacity()) {
        spare.positive = std::move(positive_);
        spare.pending = std::move(pending_owner_);
        spare.pendingSize = pendingSize_;
    }
    if (negative_.capacity() <= kMaxSpareIds && negative_.capacity() >= spare.negative.capacity())
        spare.negative = std::move(negative_);
}

void Reader::Grow(std::vector<uint8_t>& states, size_t at, bool withEntries) {
    if (at >= denseLimit_) Quit();
    // At least doubles, so rising ids cost few copies: from 64 states, id 64 gives 128 and id 200
    // gives 201, capped at denseLimit_.
    const size_t size = std::min(denseLimit_, std::max(at + 1, states.size() * 2));
    states.resize(size, kFree);
    if (withEntries && size > pendingSize_) {
        auto bigger = std::make_unique_for_overwrite<Pending[]>(size);
        std::copy_n(pending_, pendingSize_, bigger.get());
        pending_owner_ = std::move(bigger);
        // The entries have moved, so a Pending reference obtained before this call no longer
        // points into the table.
        pending_ = pending_owner_.get();
        pendingSize_ = size;
    }
}

void Reader::Begin(void (*fill)(Reader&, Pending&, RecordType), void* root) {
    if (U8() != static_cast<uint8_t>(RecordType::SerializedStreamHeader)) Quit();
    const int32_t rootId = I32();
    I32();  // header id
    if (I32() != 1 || I32() != 0) Quit();
    bool isNew = false;
    // Depth 0 here makes the root's own depth 1. Its holder stays null, so a shared pointer
    // leading back to the root makes the read give up.
    Pending& e = Refer(rootId, 0, isNew);
    e.fill = fill;
    e.target = root;
}

void Reader::Run() {
    for (;;) {
        const uint8_t type = U8();
        if (type == static_cast<uint8_t>(RecordType::MessageEnd)) break;
        if (type == static_cast<uint8_t>(RecordType::BinaryLibrary)) {
            Library();
            continue;
        }
        // Every object record starts with its id; only objects referenced before are read.
        Need(4);
        int32_t id;
        std::memcpy(&id, p_, 4);
        if (id <= 0 || static_cast<size_t>(id) >= positive_.size() ||
            positive_[static_cast<size_t>(id)] != kReferred)
            Quit();
        // Marked before the fill runs, so a reference from inside the object to itself counts as
        // one to an object already read, and a second record with this id is refused.
        positive_[static_cast<size_t>(id)] = kBound;
        --open_;
        // A copy: reading the record may grow the table.
        Pending e = pending_[static_cast<size_t>(id)];
        e.fill(*this, e, static_cast<RecordType>(type));
    }
    // Bytes after the end marker, or a referenced object whose record never came, make the read
    // give up.
    if (p_ != end_ || open_ != 0) Quit();
}

std::string_view Cursor::LongStr() {
    uint32_t len = 0;
    for (int shift = 0;; shift += 7) {
        if (shift > 28) Quit();
        const uint8_t b = U8();
        // Seven bits per byte, lowest first, with the high bit meaning more follows: 0xAC 0x02
        // gives 44 + (2 << 7) = 300.
        len |= static_cast<uint32_t>(b & 0x7f) << shift;
        if (!(b & 0x80)) break;
    }
    if (len > 0x7fffffffu || len > static_cast<size_t>(end_ - p_)) Quit();
    // The view points into the stream's bytes, so it is valid only as long as they are.
    std::string_view s(reinterpret_cast<const char*>(p_), len);
    p_ += len;
    return s;
}

void Reader::Library() {
    const int32_t id = I32();
    const std::string_view name = Str();
    if (LibraryName(id) || libraryCount_ == kLibraries) Quit();
    libraries_[libraryCount_++] = {id, name};
}

const std::string_view* Reader::LibraryName(int32_t id) const {
    for (size_t i = 0; i < libraryCount_; ++i)
        if (libraries_[i].id == id) return &libraries_[i].name;
    return nullptr;
}

const ClassLayout* Reader::FindMeta(int32_t metaId) {
    for (size_t i = 0; i < metaCount_; ++i) {
        if (metas_[i].id != metaId) continue;
        // Layouts whose indexes are equal modulo kMetaCache share a slot, 3 and 19 for example.
        // The quick check in Class compares both layout and id, so a collision costs another
        // search, not a wrong match.
        metaCache_[metas_[i].layout->index % kMetaCache] = metas_[i];
        return metas_[i].layout;
    }
    Quit();
}

int32_t Reader::NewClass(RecordType type, const ClassLayout* first, const ClassLayout* other,
                         const ClassLayout** matched) {
    // Both layouts of a class have its name and library; they differ in their member count.
    const bool hasLibrary = !first->library.empty();
    if (type != (hasLibrary ? RecordType::ClassWithMembersAndTypes
                            : RecordType::SystemClassWithMembersAndTypes))
        Quit();
    const int32_t id = I32();
    if (Str() != first->name) Quit();
    const int32_t declared = I32();
    const ClassLayout& layout =
        other && declared == static_cast<int32_t>(other->memberNames.size()) ? *other : *first;
    const size_t count = layout.memberNames.size();
    if (declared != static_cast<int32_t>(count)) Quit();
    for (size_t i = 0; i < count; ++i)
        if (Str() != layout.memberNames[i]) Quit();
    for (size_t i = 0; i < count; ++i)
        if (U8() != static_cast<uint8_t>(layout.memberTypes[i]->binaryType)) Quit();
    // Extra type information follows all the type bytes, in member order, and only for the kinds
    // handled here.
    for (size_t i = 0; i < count; ++i) {
        const TypeInfo& t = *layout.memberTypes[i];
        switch (t.binaryType) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                if (U8() != static_cast<uint8_t>(t.primitive)) Quit();
                break;
            case BinaryType::SystemClass:
                if (Str() != t.className) Quit();
                break;
            case BinaryType::Class:
                if (Str() != t.className) Quit();
                ClassLibrary(t);
                break;
            default:
                break;
        }
    }
    if (hasLibrary) {
        const std::string_view* name = LibraryName(I32());
        if (!name || *name != layout.library) Quit();
    }
    if (metaCount_ == kMetas) Quit();
    // Recorded only once the whole description has matched, so a later ClassWithId record needs
    // just its id compared.
    metas_[metaCount_++] = {&layout, id};
    metaCache_[layout.index % kMetaCache] = {&layout, id};
    if (matched) *matched = &layout;
    return id;
}

namespace {
// The registered type of the stream's root, found as the general read finds it: by the stored
// class of the root's record, which our writer puts first, after the libraries it names.
const platform::detail::ObjectOps* RootType(std::span<const uint8_t> bytes) {
    Cursor c(bytes.data(), bytes.data() + bytes.size());
    if (c.U8() != static_cast<uint8_t>(RecordType::SerializedStreamHeader)) return nullptr;
    const int32_t rootId = c.I32();
    c.Skip(12);  // header id, versions
    struct Lib {
        int32_t id;
        std::string_view name;
    } libraries[4];
    size_t libraryCount = 0;
    uint8_t type = c.U8();
    for (; type == static_cast<uint8_t>(RecordType::BinaryLibrary); type = c.U8()) {
        if (libraryCount == std::size(libraries)) return nullptr;
        libraries[libraryCount].id = c.I32();
        libraries[libraryCount++].name = c.Str();
    }
    const bool system = type == static_cast<uint8_t>(RecordType::SystemClassWithMembersAndTypes);
    if (!system && type != static_cast<uint8_t>(RecordType::ClassWithMembersAndTypes))
        return nullptr;
    if (c.I32() != rootId) return nullptr;
    const std::string_view name = c.Str();
    const int32_t count = c.I32();
    // A negative count would turn into a huge size in the Skip below.
    if (count < 0) return nullptr;
    for (int32_t i = 0; i < count; ++i) c.Str();
    const uint8_t* types = c.Skip(static_cast<size_t>(count));
    // Walks the extra type information only to reach the library id behind it.
    for (int32_t i = 0; i < count; ++i) {
        switch (static_cast<BinaryType>(types[i])) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                c.U8();
                break;
            case BinaryType::SystemClass:
                c.Str();
                break;
            case BinaryType::Class:
                c.Str();
                c.I32();
                break;
            default:
                break;
        }
    }
    std::string_view library;
    if (!system) {
        const int32_t id = c.I32();
        const Lib* lib = std::find_if(libraries, libraries + libraryCount,
                                      [&](const Lib& l) { return l.id == id; });
        if (lib == libraries + libraryCount) return nullptr;
        library = SimpleLibraryName(lib->name);
    }
    const std::string normalized = NormalizeTypeName(name);
    const platform::detail::ObjectOps* ops = FindRegistered(normalized, library);
    // Types registered without a library are also found when the stream names mscorlib explicitly.
    if (!ops && library == "mscorlib") ops = FindRegistered(normalized, "");
    return ops;
}
}  // namespace

bool TryReadObject(std::span<const uint8_t> bytes, const Limits& limits, Object& out) {
    const platform::detail::ObjectOps* ops = nullptr;
    try {
        ops = RootType(bytes);
    } catch (const GiveUp&) {
        return false;
    }
    std::shared_ptr<void> root;
    // On failure out is left untouched, as objects are built under root and handed over only after
    // a complete read.
    if (!ops || !ops->quickRead || !ops->quickRead(bytes, limits, root)) return false;
    out = Object::FromRaw(std::move(root), *ops);
    return true;
}

}  // namespace dusk::platform::nrbf::detail::stream
