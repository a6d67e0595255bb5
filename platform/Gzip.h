#pragma once
// gzip streams (RFC 1952), as the cloud-save file is stored.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/FormatError.h"

namespace dusk::platform {

// Decompression stops with an error past this size, so a small hostile file cannot expand
// into all memory.
inline constexpr size_t kMaxInflatedBytes = 64u << 20;

std::vector<uint8_t> GzipCompress(std::span<const uint8_t> bytes);
// Throws FormatError for anything that is not a complete gzip stream (concatenated members
// are read in turn), a bad checksum, or output beyond `maxOutput`.
std::vector<uint8_t> GzipDecompress(std::span<const uint8_t> bytes,
                                    size_t maxOutput = kMaxInflatedBytes);

// Reads `bytes` as gzip with `read`; if either the decompression or `read` fails with a
// FormatError, reads them again as they are.
template <class Read>
auto ReadGzipOrPlain(std::span<const uint8_t> bytes, Read&& read) {
    try {
        std::vector<uint8_t> inflated = GzipDecompress(bytes);
        return read(std::span<const uint8_t>(inflated));
    } catch (const FormatError&) {
        return read(bytes);
    }
}

}  // namespace dusk::platform
