/*
 * Equal bytes give equal digests; case and spacing count.
 */
#include "core/text/StringFilter.h"

#include "platform/text/Md5.h"

namespace dusk {

std::string StringFilter::Checksum(std::string_view s) { return platform::Md5::UpperHex(s); }

}  // namespace dusk
