#include "inventory/WardrobeManager.h"

#include <algorithm>

namespace dusk {

void WardrobeManager::UnlockSkin(WardrobeSkin* skin, bool /*save*/) {
    WardrobeManager* w = Instance();
    if (!w || !skin || IsSkinUnlocked(skin)) return;
    w->unlockedSkins.emplace_back(skin);
}

bool WardrobeManager::IsSkinUnlocked(const WardrobeSkin* skin) {
    WardrobeManager* w = Instance();
    if (!w || !skin) return false;
    return std::any_of(w->unlockedSkins.begin(), w->unlockedSkins.end(),
                       [&](const auto& s) { return s.get() == skin; });
}

}  // namespace dusk
