#include "platform/NrbfStream.h"

#include <algorithm>

namespace dusk::platform::nrbf::detail::stream {

namespace {
// The last reader's tables on this thread, reused by the next read.
struct SpareTables {
    std::vector<uint8_t> positive, negative;
    std::unique_ptr<Pending[]> pending;
    size_t pendingSize = 0;
    ~SpareTables() { gone = true; }
    static inline thread_local bool gone = false;
};
thread_local SpareTables spare;
constexpr size_t kMaxSpareIds = 1u << 20;
}  // namespace

Reader::Reader(std::span<const uint8_t> bytes, const Limits& limits)
    : p_(bytes.data()),
      end_(bytes.data() + bytes.size()),
      budget_(static_cast<uint64_t>(limits.elementsPerByte) * bytes.size() + 4096),
      maxDepth_(std::min<uint32_t>(limits.maxDepth, 100)),
      // As the decoder: ids beyond this are rare, and left to it.
      denseLimit_(std::min<size_t>(bytes.size() / 4 + 16, 1u << 24)) {
    if (!SpareTables::gone) {
        positive_ = std::move(spare.positive);
        negative_ = std::move(spare.negative);
        pending_owner_ = std::move(spare.pending);
        pendingSize_ = std::exchange(spare.pendingSize, 0);
    }
    // Fresh states for as many ids as the last read used (or this stream can hold).
    const size_t first = std::min(denseLimit_, std::max<size_t>(positive_.capacity(), 64));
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
    const size_t size = std::min(denseLimit_, std::max(at + 1, states.size() * 2));
    states.resize(size, kFree);
    if (withEntries && size > pendingSize_) {
        auto bigger = std::make_unique_for_overwrite<Pending[]>(size);
        std::copy_n(pending_, pendingSize_, bigger.get());
        pending_owner_ = std::move(bigger);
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
        positive_[static_cast<size_t>(id)] = kBound;
        --open_;
        // A copy: reading the record may grow the table.
        Pending e = pending_[static_cast<size_t>(id)];
        e.fill(*this, e, static_cast<RecordType>(type));
    }
    if (p_ != end_ || open_ != 0) Quit();
}

std::string_view Reader::LongStr() {
    uint32_t len = 0;
    for (int shift = 0;; shift += 7) {
        if (shift > 28) Quit();
        const uint8_t b = U8();
        len |= static_cast<uint32_t>(b & 0x7f) << shift;
        if (!(b & 0x80)) break;
    }
    if (len > 0x7fffffffu || len > static_cast<size_t>(end_ - p_)) Quit();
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

void Reader::FindMeta(int32_t metaId, const ClassLayout& layout) {
    for (size_t i = 0; i < metaCount_; ++i) {
        if (metas_[i].id != metaId) continue;
        if (metas_[i].layout != &layout) Quit();
        metaCache_[layout.index % kMetaCache] = metas_[i];
        return;
    }
    Quit();
}

int32_t Reader::NewClass(RecordType type, const ClassLayout& layout) {
    const bool hasLibrary = !layout.library.empty();
    if (type != (hasLibrary ? RecordType::ClassWithMembersAndTypes
                            : RecordType::SystemClassWithMembersAndTypes))
        Quit();
    const int32_t id = I32();
    if (Str() != layout.name) Quit();
    const size_t count = layout.memberNames.size();
    if (I32() != static_cast<int32_t>(count)) Quit();
    for (size_t i = 0; i < count; ++i)
        if (Str() != layout.memberNames[i]) Quit();
    for (size_t i = 0; i < count; ++i)
        if (U8() != static_cast<uint8_t>(layout.memberTypes[i]->binaryType)) Quit();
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
    metas_[metaCount_++] = {&layout, id};
    metaCache_[layout.index % kMetaCache] = {&layout, id};
    return id;
}

}  // namespace dusk::platform::nrbf::detail::stream
