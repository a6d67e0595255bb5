#include "online/PlayfabUserView.h"

#include "engine/ui/Label.h"
#include "online/PlayFabManager.h"

namespace dusk {

void PlayfabUserView::OnTick() {
    engine::ui::Label* label = userIdTMP.get();
    if (!label) return;
    const platform::LoginResult* login = play_fab::PlayFabManager::LoginInfo();
    std::string text = login ? "ID: " + login->playerId : std::string();
    if (label->text != text) label->text = std::move(text);
}

}  // namespace dusk
