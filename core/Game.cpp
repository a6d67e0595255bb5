#include "core/Game.h"

#include <memory>

#include "core/AudioManager.h"
#include "core/scenes/StartupScenes.h"
#include "platform/app/StoreReview.h"
#include "ui/Background.h"  // Popup.h needs it
#include "ui/InGameStoreReview.h"
#include "ui/Popup.h"

namespace dusk {

void RegisterGame() {
    StartupScenes::Register();
    // The desktop's store has no review flow of its own: the game asks with its own dialog.
    platform::StoreReview::Install(std::make_unique<InGameStoreReview>());
    Popup::playEnablePopupSfx = [] {
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayEnablePopupSFX();
    };
    Popup::playDisablePopupSfx = [] {
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayDisablePopupSFX();
    };
}

}  // namespace dusk
