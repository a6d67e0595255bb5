#include "platform/Gzip.h"

#include <fmt/format.h>
#include <zlib.h>

namespace dusk::platform {

std::vector<uint8_t> GzipCompress(std::span<const uint8_t> bytes) {
    z_stream z{};
    // 15 window bits + 16: a gzip wrapper rather than zlib's own. The fastest level: save
    // streams repeat their class names, so it packs them nearly as small as the default
    // level at a quarter of the time.
    if (deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw FormatError("gzip: cannot start the compressor");
    std::vector<uint8_t> out(deflateBound(&z, static_cast<uLong>(bytes.size())));
    z.next_in = const_cast<Bytef*>(bytes.data());
    z.avail_in = static_cast<uInt>(bytes.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    int rc = deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    if (rc != Z_STREAM_END) throw FormatError("gzip: compression failed");
    return out;
}

std::vector<uint8_t> GzipDecompress(std::span<const uint8_t> bytes, size_t maxOutput) {
    if (bytes.size() < 18 || bytes[0] != 0x1f || bytes[1] != 0x8b)
        throw FormatError("gzip: not a gzip stream");
    z_stream z{};
    if (inflateInit2(&z, 15 + 16) != Z_OK) throw FormatError("gzip: cannot start the reader");
    std::vector<uint8_t> out;
    uint8_t chunk[16384];
    z.next_in = const_cast<Bytef*>(bytes.data());
    z.avail_in = static_cast<uInt>(bytes.size());
    int rc = Z_OK;
    for (;;) {
        z.next_out = chunk;
        z.avail_out = sizeof chunk;
        rc = inflate(&z, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) break;
        size_t got = sizeof chunk - z.avail_out;
        if (out.size() + got > maxOutput) {
            inflateEnd(&z);
            throw FormatError(fmt::format("gzip: content larger than {} bytes", maxOutput));
        }
        out.insert(out.end(), chunk, chunk + got);
        if (rc == Z_STREAM_END) {
            if (z.avail_in == 0) break;
            // Another member follows.
            if (inflateReset(&z) != Z_OK) break;
            continue;
        }
        if (got == 0 && z.avail_in == 0) {
            rc = Z_BUF_ERROR;
            break;
        }
    }
    inflateEnd(&z);
    if (rc != Z_STREAM_END)
        throw FormatError(rc == Z_BUF_ERROR ? "gzip: stream truncated" : "gzip: corrupt stream");
    return out;
}

}  // namespace dusk::platform
