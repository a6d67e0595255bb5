#pragma once
// Every exception the engine catches at a hook, a routine or a main-thread job is told here
// after it is logged, so a crash reporter hears of it. Handlers run on the main thread; one
// caught off it is posted there. A handler that throws is logged and never told again as a
// caught error, so a broken reporter cannot feed itself.
#include <string>
#include <string_view>

#include "engine/Event.h"

namespace dusk::engine {

class Component;

struct CaughtError {
    std::string type;     // the exception's type, "unknown exception" for a non-exception
    std::string message;  // what()
    std::string component;
    std::string objectPath;
    std::string where;  // the hook or routine that caught it
};

class CaughtErrors {
  public:
    // Subscribe with the owner form (Add(obj, method) or Delegate::Of(owner, f)) so a destroyed
    // listener is skipped.
    static inline StaticEvent<const CaughtError&> OnCaught;

    // Call inside a catch block: reads the exception in flight. `c` may be null.
    static void Report(const Component* c, std::string_view where);
};

}  // namespace dusk::engine
