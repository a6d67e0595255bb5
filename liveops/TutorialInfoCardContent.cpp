/*
 * Fills three kinds of info-card content and runs the reveal of a new minion. The message kinds
 * check the class of the content they get and pass its texts and pictures to their widgets. The
 * minion kind works in stages: Setup looks up the item, fills the widgets and leaves the three
 * groups transparent, DoShowSequence fades them in, DoFadeSequence hides them, and OnDisable drops
 * the item. The show sequence relies on the itemObject that Setup found, so Setup has to come
 * first.
 */
#include "liveops/TutorialInfoCardContent.h"

#include <stdexcept>

#include "abilities/AbilityHelper.h"
#include "abilities/records/MinionAbilitiesConfigurationManager.h"
#include "core/text/Label_i2L.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "inventory/Item.h"
#include "inventory/ItemDatabaseObject.h"
#include "inventory/MinionBase.h"
#include "inventory/MinionBaseValuesReference.h"
#include "inventory/MinionCardObject.h"
#include "liveops/InfoCardContent.h"
#include "platform/localization/Localization.h"
#include "ui/MinionPreviewController.h"

namespace dusk::tutorial {

namespace {

void SetAlpha(const engine::Ref<engine::ui::CanvasGroup>& group, float alpha) {
    if (engine::ui::CanvasGroup* g = group.get()) g->alpha = alpha;
}

void ShowPictures(const std::vector<engine::Ref<engine::ui::Image>>& images,
                  const std::vector<std::string>& icons) {
    // Picture i shows icon i. With four images and two icons the first two are shown and the last
    // two hidden; with two images and four icons the last two icons are dropped. An unset image
    // still uses up its position.
    for (size_t i = 0; i < images.size(); ++i) {
        engine::ui::Image* image = images[i].get();
        if (!image) continue;
        const bool shown = i < icons.size();
        image->object().SetActive(shown);
        if (shown) {
            image->SetSprite(icons[i]);
            image->preserveAspect = true;
        }
    }
}

// Fades a group in over a third of a second after a delay, in real time: the cards may hold
// the game still.
engine::Routine<> FadeIn(engine::Ref<engine::ui::CanvasGroup> group, double delay, double seconds) {
    const double start = engine::Time::unscaledTime() + delay;
    while (engine::Time::unscaledTime() < start) co_await engine::NextFrame();
    for (;;) {
        // With a delay of 0.25 and 0.334 seconds to fade, 0.417 seconds after the call t is (0.417
        // - 0.25) / 0.334 = 0.5, and so is alpha. The value is capped at 1 and written before the
        // end is tested, so a late frame still leaves the group fully opaque. seconds has to be
        // above 0.
        const double t = (engine::Time::unscaledTime() - start) / seconds;
        SetAlpha(group, static_cast<float>(std::min(1.0, t)));
        if (t >= 1) co_return;
        co_await engine::NextFrame();
    }
}

}  // namespace

void TutorialInfoCardContentSimpleText::Setup(const InfoCardContent& content) {
    const auto* text = dynamic_cast<const InfoCardContentSimpleText*>(&content);
    if (!text) throw std::invalid_argument("a simple-text card needs simple-text content");
    if (Label_i2L* label = messageLabel.get())
        label->SetLabel(text->messageLocalizationSheet, text->messageLocalizationKey, true);
}

void TutorialInfoCardContentTextAndImages::Setup(const InfoCardContent& content) {
    const auto* c = dynamic_cast<const InfoCardContentTextAndImages*>(&content);
    if (!c) throw std::invalid_argument("a text-and-images card needs text-and-images content");
    if (Label_i2L* label = messageLabel.get())
        label->SetLabel(c->messageLocalizationSheet, c->messageLocalizationKey, true);
    // Only the chosen row gets pictures; the images of the other row keep their state and
    // disappear with their layout object, which is switched off below.
    ShowPictures(c->allignIconsTop ? topImages : bottomImages, c->icons);
    if (engine::ui::HorizontalLayoutGroup* top = topImageLayout.get()) {
        top->childForceExpandWidth = c->allignIconsTop && c->childForceExpandWidth;
        top->object().SetActive(c->allignIconsTop);
    }
    if (engine::ui::HorizontalLayoutGroup* bottom = bottomImageLayout.get()) {
        bottom->childForceExpandWidth = !c->allignIconsTop && c->childForceExpandWidth;
        bottom->object().SetActive(!c->allignIconsTop);
    }
}

void TutorialInfoCardContentFirstTimeMinionReveal::Setup(const Item& minion) {
    item = &minion;
    const ItemDatabaseObject* db = database.get();
    // A missing database or an entry that is no minion card gives null; kind then becomes None,
    // and the card shows no race icon.
    itemObject = db ? dynamic_cast<const MinionCardObject*>(db->GetItem(minion.Index)) : nullptr;
    const GeneratorType kind = itemObject ? itemObject->GeneratorType : GeneratorType::None;
    const MinionBase* base = minionBase ? minionBase->UnitBase(kind) : nullptr;
    if (engine::ui::Label* name = nameTxt.get()) {
        const std::string display = base ? base->DisplayName() : std::string();
        name->text = platform::Localization::GetTranslation("Minions/" +
                                                            AbilityHelper::RemoveSpaces(display))
                         .value_or(display);
    }
    if (engine::ui::Label* description = descriptionTxt.get()) {
        description->text.clear();
        const auto* manager = abilities::MinionAbilitiesConfigurationManager::Instance();
        // Searched from the back: of abilities A, B and C with C excluded from the preview, B
        // gives the description. When none qualifies the text stays cleared.
        if (const auto* list = manager ? manager->GetByType(kind) : nullptr)
            for (auto it = list->abilities.rbegin(); it != list->abilities.rend(); ++it)
                if (*it && !manager->ExcludedFromPreview(*it)) {
                    description->text = AbilityHelper::TranslateDescription(kind, (*it)->ability());
                    break;
                }
    }
    if (engine::ui::Image* picture = minionImage.get())
        picture->SetSprite(itemObject ? itemObject->ItemSprite : std::string());
    if (engine::SceneObject* types = Types.get())
        for (engine::SceneObject* c : types->children()) c->SetActive(false);
    // All stands for no race here: it matches none of the four cases below, so no icon is switched
    // on.
    const RaceType race = base && kind != GeneratorType::None ? base->race : RaceType::All;
    engine::SceneObject* icon = race == RaceType::Zombie     ? Zombie.get()
                                : race == RaceType::Skeletal ? Skeletal.get()
                                : race == RaceType::Ethereal ? Ethereal.get()
                                : race == RaceType::Vampiric ? Vampiric.get()
                                                             : nullptr;
    if (icon) icon->SetActive(true);
    SetAlpha(minionFadeGroup, 0);
    SetAlpha(nameFadeGroup, 0);
    SetAlpha(descriptionFadeGroup, 0);
}

void TutorialInfoCardContentFirstTimeMinionReveal::DoShowSequence() {
    // Fades still running from an earlier show would go on writing alpha over the zeros below.
    StopAllRoutines();
    SetAlpha(minionFadeGroup, 0);
    SetAlpha(nameFadeGroup, 0);
    SetAlpha(descriptionFadeGroup, 0);
    if (itemObject) MinionPreviewController::Enable(itemObject->GeneratorType);
    // The fades overlap: they start at 0, 0.25 and 0.5 seconds and end at about 0.334, 0.584 and
    // 0.834.
    StartRoutine(FadeIn(minionFadeGroup, 0, kFadeSeconds));
    StartRoutine(FadeIn(nameFadeGroup, 0.25, kFadeSeconds));
    StartRoutine(FadeIn(descriptionFadeGroup, 0.5, kFadeSeconds));
    if (engine::SceneObject* p = revealParticle.get()) p->SetActive(true);
}

// Hides the three groups at once, with no fade out; the preview is left to OnDisable.
void TutorialInfoCardContentFirstTimeMinionReveal::DoFadeSequence() {
    StopAllRoutines();
    if (engine::SceneObject* p = revealParticle.get()) p->SetActive(false);
    SetAlpha(minionFadeGroup, 0);
    SetAlpha(nameFadeGroup, 0);
    SetAlpha(descriptionFadeGroup, 0);
}

void TutorialInfoCardContentFirstTimeMinionReveal::OnDisable() {
    // Neither pointer is owned. Once they are dropped, a DoShowSequence without a new Setup
    // enables no preview.
    item = nullptr;
    itemObject = nullptr;
    if (engine::ui::Label* name = nameTxt.get()) name->text.clear();
    if (engine::SceneObject* types = Types.get())
        for (engine::SceneObject* c : types->children()) c->SetActive(false);
    MinionPreviewController::Disable();
    TutorialInfoCardContent::OnDisable();
}

}  // namespace dusk::tutorial
