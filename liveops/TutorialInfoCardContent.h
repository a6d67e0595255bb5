#pragma once
// TutorialInfoCardContent, TutorialInfoCardContentSimpleText,
// TutorialInfoCardContentTextAndImages, TutorialInfoCardContentFirstTimeMinionReveal: the
// content a tutorial info card instantiates: a message, a message with pictures, or a minion
// kind the player has just obtained (its preview, name, ability and race).
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk {
class Item;
class ItemDatabaseObject;
class Label_i2L;
class MinionBaseValuesReference;
class MinionCardObject;
namespace engine {
class SceneObject;
namespace ui {
class CanvasGroup;
class HorizontalLayoutGroup;
class Image;
class Label;
}  // namespace ui
}  // namespace engine
}  // namespace dusk

namespace dusk::tutorial {

struct InfoCardContent;

class TutorialInfoCardContent : public engine::Behaviour {
  public:
    virtual void Setup(const InfoCardContent& /*content*/) {}
    virtual void Setup(const Item& /*item*/) {}
    virtual void DoShowSequence() {}
    virtual void DoFadeSequence() {}
};

class TutorialInfoCardContentSimpleText : public TutorialInfoCardContent {
  public:
    engine::Ref<Label_i2L> messageLabel;
    using TutorialInfoCardContent::Setup;
    // std::invalid_argument for content of another kind.
    void Setup(const InfoCardContent& content) override;
};

class TutorialInfoCardContentTextAndImages : public TutorialInfoCardContent {
  public:
    engine::Ref<Label_i2L> messageLabel;
    std::vector<engine::Ref<engine::ui::Image>> topImages, bottomImages;
    engine::Ref<engine::ui::HorizontalLayoutGroup> topImageLayout, bottomImageLayout;
    using TutorialInfoCardContent::Setup;
    // std::invalid_argument for content of another kind.
    void Setup(const InfoCardContent& content) override;
};

class TutorialInfoCardContentFirstTimeMinionReveal : public TutorialInfoCardContent {
  public:
    static constexpr double kFadeSeconds = 0.334;

    const Item* item = nullptr;  // the card's, which outlives its content
    const MinionCardObject* itemObject = nullptr;
    engine::Ref<ItemDatabaseObject> database;
    engine::Ref<MinionBaseValuesReference> minionBase;
    engine::Ref<engine::ui::Label> nameTxt, descriptionTxt;
    // The kind's card picture, for scenes without a preview rig.
    engine::Ref<engine::ui::Image> minionImage;
    engine::Ref<engine::ui::CanvasGroup> minionFadeGroup, nameFadeGroup, descriptionFadeGroup;
    engine::Ref<engine::SceneObject> Types, Zombie, Skeletal, Ethereal, Vampiric;
    engine::Ref<engine::SceneObject> revealParticle;

    using TutorialInfoCardContent::Setup;
    void Setup(const Item& item) override;
    void DoShowSequence() override;
    void DoFadeSequence() override;
    void OnDisable() override;
};

}  // namespace dusk::tutorial
