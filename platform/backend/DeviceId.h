#pragma once
// Identifiers of this installation, kept in the data folder and made once.
#include <string>

namespace dusk::platform {

// The install secret, the guest login's only credential: 128 random bits as 32 hex digits in
// "<data>/device.secret", readable by the owner only. Not the machine id. Never log it. Throws
// std::runtime_error when it can be neither read nor made.
std::string DeviceSecret();
// A non-secret random id of this installation ("<data>/device.id"), for device reports.
std::string DeviceIdentifier();
// The key the local store signs its receipts with: made like the install secret, in
// "<data>/store.key", owner-only. Never log it.
std::string StoreReceiptKey();
// 2 * `bytes` lower-case hex digits of a cryptographic random source.
std::string RandomHex(size_t bytes);

}  // namespace dusk::platform
