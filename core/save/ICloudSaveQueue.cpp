#include "core/save/ICloudSaveQueue.h"

namespace dusk {

namespace {
// Set during static initialisation, so it needs no dynamic initialiser of its own. A process
// reset keeps it: the queue holds no state, it only forwards to the back end's manager.
constinit ICloudSaveQueue* registered = nullptr;
}  // namespace

ICloudSaveQueue* ICloudSaveQueue::Registered() { return registered; }

void ICloudSaveQueue::Register(ICloudSaveQueue* queue) { registered = queue; }

}  // namespace dusk
