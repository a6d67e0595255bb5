#pragma once
// Stand-in for the wardrobe until it is built: only the unlocking of skins, which skin items
// do when they are created. The unlocked set lives for the run; saving comes with the
// wardrobe's own record.
#include <vector>

#include "core/save/ScriptableSingletonManager.h"
#include "engine/Ref.h"
#include "inventory/WardrobeSkin.h"

namespace dusk {

class WardrobeManager : public ScriptableSingletonManager<WardrobeManager> {
  public:
    std::vector<engine::Ref<WardrobeSkin>> unlockedSkins;

    // Adds the skin to the unlocked ones; nothing without a wardrobe or a skin.
    static void UnlockSkin(WardrobeSkin* skin, bool save);
    static bool IsSkinUnlocked(const WardrobeSkin* skin);
};

}  // namespace dusk
