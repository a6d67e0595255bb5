#pragma once
// Most remote-backed asset files store their remote snapshot as a byte-for-byte copy of the
// local value. Finding the copy in the text lets the asset parse that value once.
#include <optional>
#include <string>
#include <string_view>

namespace dusk {

// The text of a top-level JSON object without its `copy` member, when that member's value is
// byte for byte the value of `original` and both keys are written once, plainly (no escapes),
// with no other key matching either regardless of case. Nothing otherwise, or where the scan
// cannot follow the text: the caller then reads the text as it stands.
std::optional<std::string> WithoutCopiedMember(std::string_view text, std::string_view original,
                                               std::string_view copy);

}  // namespace dusk
