#pragma once
// The gift-chest reveal: a closed chest bounces until the player taps it, opens, and the gifts
// just collected appear one by one in rows of `ColumnMax`; a second tap closes the view. The
// main screen shows it by activating its object (GUIManager::ShowGift, through IGUIPage).
#include <optional>
#include <string>
#include <vector>

#include "core/types/CurrencyType.h"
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
    // One gift: an amount of a currency, or of an item drawn with its own picture.
    struct Gift {
        std::optional<CurrencyType> currency;
        std::string sprite;
        std::string amount;
    };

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
    // Templates of one row and of one gift of each currency; an item gift takes ItemTemplate.
    std::string RowTemplate, NetherTemplate, BloodTemplate, SoulsTemplate, HeartsTemplate,
        PumpkinsTemplate, CookiesTemplate, ItemTemplate;
    engine::Ref<engine::ui::Image> Background;
    engine::Ref<engine::SceneObject> Title, Container;
    engine::Ref<engine::ui::Image> ChestImage;
    engine::Ref<engine::SceneObject> ChestGlow, ChestEffect;
    engine::Ref<engine::ui::Label> ChestText;
    engine::Ref<engine::SceneObject> ChestSpawn;
    // Terms of the hints under the chest before and after it opened.
    std::string TapToOpenTerm, TapToCloseTerm;
    std::vector<engine::Ref<engine::SceneObject>> rows, gifts;
    int rowIndex = 0;
    bool pressedButton = false;
    engine::RoutineHandle routine;

    // The main screen's view (GUIManager::GiftView), or none.
    static GiftView* Instance();
    // Remembers the gifts the next opening reveals and opens the view (GUIManager::ShowGift).
    static void Reveal(std::vector<Gift> collected);

    void OpenPage() override;
    // The view's full-screen button: opens the chest, then closes the view.
    void PressedButton() { pressedButton = true; }
    // The template a gift is made from; empty when the view has none for it.
    const std::string& TemplateFor(const Gift& gift) const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Routine<> Play();
    engine::Routine<> Fade(float from, float to);
    void Clear();
    void AddGift(const Gift& gift);

    std::vector<Gift> pending_;
    std::vector<float> fadeAlphas_;
};

}  // namespace dusk
