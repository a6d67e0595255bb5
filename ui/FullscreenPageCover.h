#pragma once
// The GUI manager's answer to whether a full-screen page covers the battlefield, as the sounds
// of the game world ask it.
#include "core/audio/IScreenCover.h"

namespace dusk {

class FullscreenPageCover final : public IScreenCover {
  public:
    // GUIManager::IsFullscreen.
    bool IsFullscreen() override;

    // Registers the one cover; the GUI manager's code does when the program starts.
    static void Install();
};

}  // namespace dusk
