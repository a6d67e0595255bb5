#pragma once
// Where a raiser was called from. For diagnostics only: no handler may depend on it.
#include <source_location>

namespace dusk {

struct EventSender {
    std::source_location site;
};

}  // namespace dusk
