/*
 * Unlocks one event's wardrobe skins, doing nothing without a wardrobe.
 */
#include "liveops/EventCurrencyController.h"

#include <vector>

#include "inventory/WardrobeManager.h"
#include "inventory/WardrobeSkin.h"

namespace dusk {

void UnlockEventSkins(WardrobeEventContext event) {
    WardrobeManager* wardrobe = WardrobeManager::Instance();
    if (!wardrobe) return;
    // Gathered first, so that no skin is unlocked while the wardrobe's list is being walked.
    std::vector<WardrobeSkin*> skins;
    for (const auto& skin : wardrobe->Skins())
        if (skin && skin->EventContext == event) skins.push_back(skin.get());
    for (WardrobeSkin* skin : skins) WardrobeManager::UnlockSkin(skin, true);
}

}  // namespace dusk
