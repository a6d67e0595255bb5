#include "ui/FullscreenPageCover.h"

#include "ui/GUIManager.h"

namespace dusk {

bool FullscreenPageCover::IsFullscreen() { return GUIManager::IsFullscreen(); }

void FullscreenPageCover::Install() {
    static FullscreenPageCover cover;
    Register(&cover);
}

}  // namespace dusk
