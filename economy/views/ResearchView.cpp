/*
 * Requests the refund of old research at start, if the manager exists.
 */
#include "economy/views/ResearchView.h"

#include "economy/ResearchManager.h"

namespace dusk {

void ResearchView::OnStart() {
    if (ResearchManager* m = ResearchManager::Instance()) m->RefundOldResearch();
}

}  // namespace dusk
