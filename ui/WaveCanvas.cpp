/*
 * Reads both canvases through the current instance, giving null when there is none or the
 * reference is unset.
 */
#include "ui/WaveCanvas.h"

#include "engine/ui/Canvas.h"

namespace dusk {

engine::ui::Canvas* WaveCanvas::Base() {
    WaveCanvas* w = Instance();
    return w ? w->_base.get() : nullptr;
}

engine::ui::Canvas* WaveCanvas::Top() {
    WaveCanvas* w = Instance();
    return w ? w->_top.get() : nullptr;
}

}  // namespace dusk
