#include "scenes/Game.h"

#include <memory>

#include "battle/units/UnitPrefabs.h"
#include "core/config/SortingLayersAsset.h"
#include "economy/Generators.h"
#include "engine/Resources.h"
#include "inventory/ItemTilePrefabs.h"
#include "platform/app/StoreReview.h"
#include "platform/prefabs/PrefabFiles.h"
#include "scenes/AbilityPreviewScreen.h"
#include "scenes/AdsScreens.h"
#include "scenes/CampaignBattleScene.h"
#include "scenes/ChestGiftScreens.h"
#include "scenes/CollectedLootFeed.h"
#include "scenes/FounderScreens.h"
#include "scenes/GameModeBattleScenes.h"
#include "scenes/GrimoireScreen.h"
#include "scenes/KingdomSelectionScreen.h"
#include "scenes/LimitedOfferScreens.h"
#include "scenes/NotificationBanner.h"
#include "scenes/QuestScreens.h"
#include "scenes/RewardTiles.h"
#include "scenes/ShopScreens.h"
#include "scenes/StartupScenes.h"
#include "scenes/TutorialScenes.h"
#include "ui/InGameStoreReview.h"

namespace dusk {

void RegisterGame() {
    // Unit, projectile and effect templates are data; a broken file is logged and skipped.
    platform::LoadPrefabFolder(engine::Resources::Root() / "prefabs");
    battle::UnitPrefabs::RegisterAll();
    ItemTilePrefabs::RegisterAll();
    StartupScenes::Register();
    CampaignBattleScene::Register();
    GameModeBattleScenes::Register();
    TutorialScenes::Register();
    SortingLayersAsset::Define();
    RewardTiles::RegisterCommand();
    QuestScreens::Register();
    ChestGiftScreens::Register();
    ShopScreens::Register();
    LimitedOfferScreens::Register();
    FounderScreens::Register();
    NotificationBanner::Register();
    AdsScreens::Register();
    CollectedLootFeed::Register();
    // An older player's idle save names generator classes; the saves load at boot, long
    // before the main scene's idle manager would make them readable.
    RegisterGenerators();
    AbilityPreviewScreen::Register();
    GrimoireScreen::Register();
    KingdomSelectionScreen::Register();
    // The desktop's store has no review flow of its own: the game asks with its own dialog.
    platform::StoreReview::Install(std::make_unique<InGameStoreReview>());
}

}  // namespace dusk
