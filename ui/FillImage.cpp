/*
 * Passes the fill on unchanged; without an image nothing happens.
 */
#include "ui/FillImage.h"

#include "engine/ui/Image.h"

namespace dusk {

void FillImage::SetFill(float fill) {
    if (engine::ui::Image* i = image.get()) i->SetFillAmount(fill);
}

}  // namespace dusk
