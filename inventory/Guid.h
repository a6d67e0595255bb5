#pragma once
// Random identifiers in the 36-character hyphenated lower-case form
// ("xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx"). Drawn from one clock-seeded generator, which
// deterministic (headless, seeded) runs seed from the engine seed, so a replay gives the same
// identifiers.
#include <string>

namespace dusk {

std::string NewGuid();

}  // namespace dusk
