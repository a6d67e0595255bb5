#pragma once
// The popup before a battle: the level's title, up to five of its enemies with the power of all
// of them, the power of the current team, and the start button.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/flow/Wave.h"
#include "engine/Ref.h"
#include "inventory/BagObject.h"
#include "platform/prefabs/PrefabRef.h"
#include "ui/Popup.h"

namespace dusk::engine {
class SceneObject;
}
namespace dusk::engine::ui {
class Button;
class Label;
}  // namespace dusk::engine::ui
namespace dusk::battle {
class IBattleContext;
}

namespace dusk {

class Label_i2L;

class StartLevelPopupView : public Popup {
  public:
    static constexpr int32_t MAX_ENEMY_COUNT = 5;

    struct ViewModel {
        std::string titel;  // spelled so in the stored records
        std::vector<EnemySpawnDetail> enemies;
        std::function<void()> OnSubmit;
    };

    // The title's term: "Tomb 12" reads LevelNames/Tomb with index "12"; other titles read
    // their own words run together. `dynamic` when the index is set.
    struct TitleTerm {
        std::string key;
        std::string index;
        bool dynamic = false;
    };

    battle::IBattleContext* contextReference = nullptr;  // an asset; outlives the popup
    engine::Ref<engine::ui::Label> Title;
    engine::Ref<Label_i2L> TitleI2l;
    engine::Ref<engine::ui::Label> EnemyPowerText;
    engine::Ref<engine::ui::Label> MinionPowerText;
    engine::Ref<engine::ui::Button> StartButton;
    engine::Ref<engine::SceneObject> EnemyContainer;
    platform::PrefabRef EnemyRowTemplate;  // one row with an image in its children
    BagObject* teamBag = nullptr;          // an asset, watched while shown

    static TitleTerm TermOf(std::string_view titel);
    // Every entry counts, not only the rows shown.
    static double EnemyPower(const std::vector<EnemySpawnDetail>& enemies);
    static std::string PowerText(double power);

    battle::IBattleContext* Context() const { return contextReference; }
    const ViewModel& viewModel() const { return _viewModel; }

    virtual void ShowPopup(ViewModel viewModel);
    // A campaign stage counted from 1; std::out_of_range for a stage not built.
    void ShowPopup(int32_t stageIndex);
    void PressedButton();

    void OnEnable() override;
    void OnDisable() override;
    void OnTick() override;

  private:
    void TeamBagOnItemsChanged(BagObject& sender, const BagObject::ItemsEventArgs* e);
    void ReloadTeam();

    ViewModel _viewModel;
    BagObject* watched_ = nullptr;
};

}  // namespace dusk
