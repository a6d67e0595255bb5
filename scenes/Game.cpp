#include "scenes/Game.h"

#include <memory>

#include "battle/units/UnitPrefabs.h"
#include "core/config/SortingLayersAsset.h"
#include "engine/Resources.h"
#include "inventory/ItemTilePrefabs.h"
#include "platform/app/StoreReview.h"
#include "platform/prefabs/PrefabFiles.h"
#include "scenes/CampaignBattleScene.h"
#include "scenes/ChestGiftScreens.h"
#include "scenes/GameModeBattleScenes.h"
#include "scenes/GrimoireScreen.h"
#include "scenes/NotificationBanner.h"
#include "scenes/QuestScreens.h"
#include "scenes/RewardTiles.h"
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
    NotificationBanner::Register();
    GrimoireScreen::Register();
    // The desktop's store has no review flow of its own: the game asks with its own dialog.
    platform::StoreReview::Install(std::make_unique<InGameStoreReview>());
}

}  // namespace dusk
