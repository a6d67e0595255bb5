/*
 * Registers the second kingdom's controller and gives it its config asset.
 */
#include "campaign/bloodrite/BloodRiteControllerK2.h"

namespace dusk {

void BloodRiteControllerK2::OnCreate() {
    BloodRiteController::OnCreate();
    *instance = this;
    UseConfigAsset("Campaign/BloodRiteConfigK2");
}

}  // namespace dusk
