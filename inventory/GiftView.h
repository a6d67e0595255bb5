#pragma once
// The gift-chest reveal's page object: its layout and timing settings only. The main screen
// shows it by activating its object (GUIManager::ShowGift, through IGUIPage); the reveal that
// would play them is not part of the game yet.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/tween/Ease.h"
#include "ui/IGUIPage.h"

namespace dusk::engine {
class SceneObject;
namespace ui {
class Graphic;
class Image;
class Label;
}  // namespace ui
}  // namespace dusk::engine

namespace dusk {

class GiftView : public engine::Behaviour, public IGUIPage {
  public:
    int ColumnMax = 3;  // gifts per row
    float MiddlePause = 0.5f;
    float FadeDuration = 0.5f;
    std::vector<engine::Ref<engine::ui::Graphic>> FadeGraphics;
    float ItemPause = 0.2f;
    engine::Vec3 ItemBounce{};
    float ItemBounceDuration = 0;
    engine::Ease ItemEaseType = engine::Ease::NotSet;
    std::string ChestOpen, ChestClosed;  // sprites
    engine::Vec3 ChestBounce{};
    float ChestBounceDuration = 0;
    // Templates of one row and of one gift of each currency.
    std::string RowTemplate, NetherTemplate, BloodTemplate, SoulsTemplate, HeartsTemplate,
        PumpkinsTemplate, CookiesTemplate;
    engine::Ref<engine::ui::Image> Background;
    engine::Ref<engine::SceneObject> Title, Container;
    engine::Ref<engine::ui::Image> ChestImage;
    engine::Ref<engine::SceneObject> ChestGlow, ChestEffect;
    engine::Ref<engine::ui::Label> ChestText;
    engine::Ref<engine::SceneObject> ChestSpawn;
    std::vector<engine::Ref<engine::SceneObject>> rows, gifts;
    int rowIndex = 0;
    bool pressedButton = false;
    engine::RoutineHandle routine;

    void OpenPage() override;
};

}  // namespace dusk
