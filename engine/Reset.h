#pragma once
// Process-wide state (singleton instances, static events, caches) registers how to return to
// its start state, so a test fixture can reset the whole process between tests.
#include <functional>

namespace dusk::engine {

// Registers `fn` to run on every reset. Returns true so it can initialise a static:
//   static const bool registered = OnProcessReset([] { cache.clear(); });
bool OnProcessReset(std::function<void()> fn);

// Runs every registered reset, newest registration first.
void RunProcessResets();

}  // namespace dusk::engine
