#include "core/notify/INotificationScheduler.h"

namespace dusk {

namespace {
// Set during static initialisation, so it needs no dynamic initialiser of its own. A process
// reset keeps it: the scheduler holds no state, it only forwards to the notifications manager.
constinit INotificationScheduler* registered = nullptr;
}  // namespace

INotificationScheduler* INotificationScheduler::Registered() { return registered; }

void INotificationScheduler::Register(INotificationScheduler* scheduler) { registered = scheduler; }

}  // namespace dusk
