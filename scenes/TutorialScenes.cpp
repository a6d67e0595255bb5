/*
 * Builds the tutorials of the two opening battles and of the home screen. A shared routine makes
 * the dim layer, the step views, the skip button and a controller on an inactive root object; each
 * tutorial is then a view on that root with its asset and a list of steps, and the root is woken
 * last. Steps are data: a comment, a display model, optional actions to run before, and often a
 * function that finds the target when the step needs it. Many targets are found by object name and
 * path, so renaming an object on a screen can leave a step without its element. The info cards are
 * prefabs, registered by key apart from the scenes.
 */
#include "scenes/TutorialScenes.h"

#include <memory>
#include <string>
#include <utility>

#include "battle/flow/VictoryView.h"
#include "campaign/kingdoms/StageRewards.h"
#include "core/startup/SceneIndices.h"
#include "core/startup/SceneTransitioner.h"
#include "core/text/Label_i2L.h"
#include "engine/Prefabs.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PointerEventRelay.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "inventory/BagObject.h"
#include "inventory/BagSlot.h"
#include "inventory/BagView.h"
#include "inventory/InventoryPooledDataProvider.h"
#include "inventory/InventoryPooledView.h"
#include "inventory/Item.h"
#include "inventory/ItemDatabaseObject.h"
#include "inventory/ItemObject.h"
#include "inventory/MinionBaseValuesReference.h"
#include "inventory/MinionCardObject.h"
#include "liveops/DynamicTargetTag.h"
#include "liveops/FeatureTutorialViews.h"
#include "liveops/HighlightTarget.h"
#include "liveops/InfoCardsStepView.h"
#include "liveops/TutorialAsset.h"
#include "liveops/TutorialController.h"
#include "liveops/TutorialInfoCardContent.h"
#include "liveops/TutorialManager.h"
#include "liveops/TutorialStepViews.h"
#include "scenes/CampaignBattleScene.h"
#include "scenes/CampaignMapScreen.h"
#include "scenes/HomeScreen.h"
#include "scenes/ShopScreens.h"
#include "shop/ChestGiftView.h"
#include "shop/ShopItemView.h"
#include "shop/ShopView.h"
#include "ui/ConfirmationView.h"
#include "ui/DialogLayout.h"
#include "ui/GUIManager.h"
#include "ui/LayoutHelpers.h"

namespace dusk {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;
using namespace tutorial;

// Alpha 170 of 255 leaves about a third of the scene's light, so the player still sees what is
// under the dim.
constexpr Color kDim = Color::FromBytes(8, 4, 14, 170);
constexpr Color kBubble = Color::FromBytes(40, 26, 62, 235);
// Above the highlighted element, which draws on the same layer at order 0.
constexpr int kStepOrder = 10;
// Above the steps at 10, so the full-screen touch area of the text step does not cover the skip
// button.
constexpr int kSkipOrder = 20;
constexpr const char* kInfoCardPrefab = TutorialScenes::kInfoCardPrefab;
constexpr int32_t kEntriesTutorialVersion = TutorialScenes::kEntriesTutorialVersion;
// The team window of the second battle: over the home screen, under the tutorial's layers.
constexpr int kNewStageOrder = DialogLayout::kSortingOrder + 100;

// Turns `o` into a canvas on a named sorting layer. AddCanvas takes only the order, so the layer's
// name is set on the component afterwards; the order then counts among the canvases of that layer.
engine::ui::Canvas& LayerCanvas(SceneObject& o, const char* layer, int order) {
    LayoutHelpers::AddCanvas(o, order);
    auto* canvas = o.GetComponent<engine::ui::Canvas>();
    canvas->sortingLayerName = layer;
    return *canvas;
}

// Returns the empty label, which the step views fill, and not the box around it. Code that needs
// the box finds it by its name "Bubble", as the tap step does, so the name has to stay.
engine::ui::Label& Bubble(SceneObject& parent, Vec2 anchor, Vec2 position, Vec2 size) {
    SceneObject& box = LayoutHelpers::Child(parent, "Bubble", anchor, position, size);
    LayoutHelpers::AddImage(box, "", kBubble);
    SceneObject& text = box.CreateChild("Text");
    engine::ui::RectOf(text).Stretch();
    engine::ui::Label& label = DialogLayout::AddLabel(text, "", 24);
    label.wordWrap = true;
    return label;
}

// Gives each step view the same pair of canvases and returns the view, so the call can wrap
// AddComponent. Because the background is shared, switching it off through one view removes the
// dim for all of them; ConfirmYes relies on that.
template <class T>
T& WithCanvases(T& view, engine::ui::Canvas& background, engine::ui::Canvas& steps) {
    view.backgroundCanvas = &background;
    view.parentCanvas = &steps;
    return view;
}

// The tutorial's layers over a scene: the dim background, the step views with their text,
// hand and full-screen touch, and the skip control; the controller on `root`.
TutorialController& BuildTutorialUi(engine::Scene& scene, SceneObject& root) {
    SceneObject& backgroundObject = scene.CreateObject("TutorialBackground");
    engine::ui::Canvas& background = LayerCanvas(backgroundObject, "TutorialBackground", 0);
    SceneObject& dim = backgroundObject.CreateChild("Dim");
    engine::ui::RectOf(dim).Stretch();
    // Takes the taps meant for anything but the step's element.
    LayoutHelpers::AddImage(dim, "", kDim, true);
    // Both this canvas and the steps' canvas start disabled, so the scene is not dimmed before a
    // step is shown.
    background.SetEnabled(false);

    SceneObject& stepsObject = scene.CreateObject("TutorialSteps");
    engine::ui::Canvas& steps = LayerCanvas(stepsObject, "Tutorial", kStepOrder);
    steps.SetEnabled(false);

    // The text step: the words and a touch anywhere that continues.
    SceneObject& didozoObject = stepsObject.CreateChild("Didozo");
    engine::ui::RectOf(didozoObject).Stretch();
    auto& didozo = WithCanvases(didozoObject.AddComponent<DidozoStepView>(), background, steps);
    SceneObject& touch = didozoObject.CreateChild("Touch");
    engine::ui::RectOf(touch).Stretch();
    // A fully clear image, there to be hit and not to be seen: it gives the relay an area as large
    // as the screen.
    LayoutHelpers::AddImage(touch, "", Color::Clear(), true);
    auto& relay = touch.AddComponent<engine::ui::PointerEventRelay>();
    // Continues when the finger is lifted, not when it lands.
    relay.AddEntry(engine::ui::PointerEventType::PointerUp)
        .callback.AddLambda([](engine::ui::PointerEventData&) { TutorialManager::Continue(); });
    didozo.trigger = &relay;
    didozo.textTMP = &Bubble(didozoObject, {0.5f, 0.5f}, {0, -40}, {460, 200});
    SceneObject& hint =
        LayoutHelpers::Child(didozoObject, "Hint", {0.5f, 0.5f}, {0, -160}, {460, 30});
    DialogLayout::AddLabel(hint, "Tap to continue", 18);

    // The tap step: a hand at the element and the words beside it, following the element.
    SceneObject& tapObject = LayoutHelpers::Child(stepsObject, "Tap", {0.5f, 0.5f}, {0, 0}, {1, 1});
    auto& tap = WithCanvases(tapObject.AddComponent<TapStepView>(), background, steps);
    SceneObject& hand = LayoutHelpers::Child(tapObject, "Hand", {0.5f, 0.5f}, {22, -30}, {56, 56});
    LayoutHelpers::AddImage(hand, "LootHint", Color::White());
    tap.anchor = &hand;
    tap.textTMP = &Bubble(tapObject, {0.5f, 0.5f}, {0, 130}, {420, 120});
    // Bubble returned the label inside the box, so the box is looked up by name; without a child
    // of that name the field stays null.
    tap.textBox =
        tapObject.Find("Bubble") ? &engine::ui::RectOf(*tapObject.Find("Bubble")) : nullptr;
    // The same offset at which the bubble was created above; change both together.
    tap.textBoxOffset = {0, 130};

    // The reveal step: a feature's icon unlocked under a lock, then flown to its place.
    SceneObject& revealObject = stepsObject.CreateChild("Reveal");
    engine::ui::RectOf(revealObject).Stretch();
    auto& reveal = WithCanvases(revealObject.AddComponent<RevealStepView>(), background, steps);
    // The reveal is nested so that each effect has its own object: moving is done on the
    // outermost, scaling one level in, and the lock has its own pair for scaling and turning.
    // Effects running together then do not overwrite each other's transform, and fading the outer
    // group takes the icon and the lock with it.
    SceneObject& move =
        LayoutHelpers::Child(revealObject, "Move", {0.5f, 0.5f}, {0, 60}, {200, 200});
    reveal.moveObject = &engine::ui::RectOf(move);
    reveal.overallFadeGroup = &move.AddComponent<engine::ui::CanvasGroup>();
    SceneObject& scale = LayoutHelpers::Child(move, "Scale", {0.5f, 0.5f}, {0, 0}, {200, 200});
    reveal.scaleObject = &engine::ui::RectOf(scale);
    reveal.icon = &LayoutHelpers::AddImage(
        LayoutHelpers::Child(scale, "Icon", {0.5f, 0.5f}, {0, 0}, {150, 150}), "", Color::White());
    SceneObject& lockScale = LayoutHelpers::Child(scale, "Lock", {0.5f, 0.5f}, {0, -40}, {80, 80});
    reveal.lockScaleObject = &engine::ui::RectOf(lockScale);
    reveal.lockFadeGroup = &lockScale.AddComponent<engine::ui::CanvasGroup>();
    SceneObject& lockRotate =
        LayoutHelpers::Child(lockScale, "Rotate", {0.5f, 0.5f}, {0, 0}, {80, 80});
    reveal.lockRotateObject = &engine::ui::RectOf(lockRotate);
    LayoutHelpers::AddImage(lockRotate, "Lock", Color::White());
    // The words hang beside the moving part and not under it, with a fade group of their own, so
    // they stay in place while the icon flies.
    SceneObject& revealText =
        LayoutHelpers::Child(revealObject, "Words", {0.5f, 0.5f}, {0, -140}, {460, 120});
    reveal.textFadeGroup = &revealText.AddComponent<engine::ui::CanvasGroup>();
    reveal.textTMP = &Bubble(revealText, {0.5f, 0.5f}, {0, 0}, {460, 120});

    // The info cards: a stack in the middle of the screen.
    SceneObject& cardsObject = stepsObject.CreateChild("InfoCards");
    engine::ui::RectOf(cardsObject).Stretch();
    auto& cards = WithCanvases(cardsObject.AddComponent<InfoCardsStepView>(), background, steps);
    SceneObject& cardsScale =
        LayoutHelpers::Child(cardsObject, "Scale", {0.5f, 0.5f}, {0, 0}, {440, 600});
    // One object serves as scale, rotation, fade and card holder, so an effect on it applies to
    // the stack as a whole. Single cards have their own objects for this, see BuildInfoCard.
    cards.scaleObject = &engine::ui::RectOf(cardsScale);
    cards.rotationObject = &engine::ui::RectOf(cardsScale);
    cards.fadeGroup = &cardsScale.AddComponent<engine::ui::CanvasGroup>();
    cards.infoCardHolder = &engine::ui::RectOf(cardsScale);
    // Shows nothing: a marker 700 units left of the centre whose position tells the cards where to
    // leave to.
    cards.cardOutOfFramePositionObject = &engine::ui::RectOf(
        LayoutHelpers::Child(cardsObject, "Out", {0.5f, 0.5f}, {-700, 0}, {1, 1}));
    cards.infoCardPrefab = kInfoCardPrefab;
    cards.minionRevealMinimumTutorialVersion = 1;

    // The question dialog itself is the confirmation step's screen: no dim, no bubble over it.
    auto& confirmation =
        stepsObject.CreateChild("Confirmation").AddComponent<ConfirmationStepView>();

    // The skip control, over everything, shown by the tutorials that allow it.
    SceneObject& skipObject = scene.CreateObject("TutorialSkip");
    // This canvas stays enabled, unlike the other two. Whether the button shows depends only on
    // the active flag of the "Skip" object, which is what the controller is given.
    LayerCanvas(skipObject, "Tutorial", kSkipOrder);
    SceneObject& skip = LayoutHelpers::Child(skipObject, "Skip", {1, 1}, {-70, -130}, {120, 50});
    LayoutHelpers::AddImage(skip, "", kBubble, true);
    skip.AddComponent<engine::ui::Button>().onClick.AddLambda([] { TutorialManager::SkipStep(); });
    DialogLayout::AddLabel(skip.CreateChild("Caption"), "Skip", 22);
    // The caption was created without a size, so it is stretched over the button here.
    engine::ui::RectOf(*skip.Find("Caption")).Stretch();
    skip.SetActive(false);

    // The step views are set before the controller wakes: it hides them when created.
    root.SetActive(false);
    // Nothing here wakes the root again. The caller first adds its tutorial views to it and then
    // activates it, so controller and views start together with their fields filled.
    auto& controller = root.AddComponent<TutorialController>();
    controller.didozo = &didozo;
    controller.tap = &tap;
    controller.reveal = &reveal;
    controller.infoCards = &cards;
    controller.confirmation = &confirmation;
    controller.skip = &skip;
    controller.cardsBag = &engine::Resources::Load<BagObject>("Inventory/Bags/CardsBag");
    return controller;
}

// The display of a plain text step: it has no target, and a tap anywhere continues.
std::shared_ptr<StepDisplayModel> Text(std::string text) {
    auto d = std::make_shared<DidozoStepDisplayModel>();
    d->Text = std::move(text);
    return d;
}

// Makes the display of a tap step without a target. The caller supplies that, either through
// TapStep, which sets the finding function, or by choosing a dynamic trigger, as the grimoire's
// node step does. The concrete type is returned because both ways need its fields.
std::shared_ptr<TapStepDisplayModel> TapOn(std::string text, dusk::Alignment alignment,
                                           Vec2 offset) {
    auto d = std::make_shared<TapStepDisplayModel>();
    d->Text = std::move(text);
    d->Alignment = alignment;
    d->Offset = offset;
    return d;
}

// Wraps any display into a step with no actions before it; callers that need some push them onto
// `Before` of the result.
StepViewModel Step(std::string comment, std::shared_ptr<StepDisplayModel> display) {
    StepViewModel s;
    s.comment = std::move(comment);
    s.Display = std::move(display);
    return s;
}

// A tap step on an element made at run time, looked for until it exists.
StepViewModel TapStep(std::string comment, std::shared_ptr<TapStepDisplayModel> display,
                      std::function<engine::ui::RectTransform*()> find) {
    // Returns the rectangle to highlight and its object as the one to tap, or a pair of nulls
    // while the element does not exist. The function is stored and not run here, so it may name
    // things that are made much later.
    display->FindElement = [find = std::move(find)]() {
        engine::ui::RectTransform* r = find();
        return std::pair<engine::ui::RectTransform*, SceneObject*>(r, r ? &r->object() : nullptr);
    };
    return Step(std::move(comment), display);
}

// Adds one tutorial to the shared root and ties it to its asset by path. The root must still be
// inactive: callers fill in the steps and the view's other fields after this returns.
template <class View>
View& AddView(SceneObject& root, const char* tutorial) {
    auto& view = root.AddComponent<View>();
    view.viewModel.Tutorial = &engine::Resources::Load<TutorialAsset>(tutorial);
    return view;
}

// Looks for `path` under the root objects named `root`. An empty path means the root itself, so
// `path` must be a string and not null. If a root of that name lacks the path, the search goes on
// with the next one of the same name; null if none has it.
engine::ui::RectTransform* Found(engine::Scene& scene, const char* root, const char* path) {
    for (SceneObject* r : scene.roots())
        if (r->name == root)
            if (SceneObject* o = path[0] ? r->Find(path) : r) return &engine::ui::RectOf(*o);
    return nullptr;
}

// Skips inactive children: with a hidden first card and a visible second one, the second is
// returned. Null if the parent is missing or has no active child.
engine::ui::RectTransform* FirstChild(engine::Scene& scene, const char* root, const char* path) {
    engine::ui::RectTransform* parent = Found(scene, root, path);
    if (!parent) return nullptr;
    for (SceneObject* c : parent->object().children())
        if (c->activeSelf()) return &engine::ui::RectOf(*c);
    return nullptr;
}

// The victory panel's menu button: the end of each tutorial battle.
engine::ui::Button* VictoryMenu(engine::Scene& scene) {
    // The panel is recognised by its component, so its object's name does not matter, but the
    // component must be on a root object. The button is recognised by its name "Menu". The search
    // runs both while the scene is being built and while a step looks for its target.
    for (SceneObject* r : scene.roots())
        if (auto* victory = r->GetComponent<battle::VictoryView>())
            if (SceneObject* view = victory->view.get())
                for (auto* b : view->GetComponentsInChildren<engine::ui::Button>(true))
                    if (b->object().name == "Menu") return b;
    return nullptr;
}

StepViewModel TapVictoryMenu(engine::Scene& scene, std::string text) {
    // The finder keeps a plain pointer to the scene, so the step must not be used after the scene
    // is gone; it is stored in a view of that same scene.
    engine::Scene* s = &scene;
    return TapStep("the way home", TapOn(std::move(text), dusk::Alignment::TopCenter, {0, 10}),
                   [s] {
                       engine::ui::Button* b = VictoryMenu(*s);
                       return b ? &engine::ui::RectOf(b->object()) : nullptr;
                   });
}

// The tutorial views end up on the controller's object; the object wakes with them all.
void Wake(SceneObject& root) { root.SetActive(true); }

// Returns the button for attaching a handler. BuildInfoCard afterwards finds the object itself by
// `name`, so the name passed here and the one given to Find must agree.
engine::ui::Button& CardButton(SceneObject& card, const char* name, Vec2 anchor, Vec2 position,
                               const char* caption) {
    SceneObject& o = LayoutHelpers::Child(card, name, anchor, position, {110, 50});
    LayoutHelpers::AddImage(o, "", kBubble, true);
    SceneObject& text = o.CreateChild("Caption");
    engine::ui::RectOf(text).Stretch();
    DialogLayout::AddLabel(text, caption, 22);
    return o.AddComponent<engine::ui::Button>();
}

// One card of a stack: title, page counter, content holder and the three buttons.
void BuildInfoCard(SceneObject& root) {
    // The card is a chain of nested objects of the same size: "Offset" carries its place and tilt
    // in the stack, "Move" inside it carries the sliding. A card can therefore slide without
    // losing its offset.
    engine::ui::RectOf(root).sizeDelta = {440, 600};
    auto& card = root.AddComponent<TutorialInfoCard>();
    SceneObject& offset = LayoutHelpers::Child(root, "Offset", {0.5f, 0.5f}, {0, 0}, {440, 600});
    card.positionOffsetObject = &engine::ui::RectOf(offset);
    card.rotationOffsetObject = &engine::ui::RectOf(offset);
    SceneObject& move = LayoutHelpers::Child(offset, "Move", {0.5f, 0.5f}, {0, 0}, {440, 600});
    card.moveObject = &engine::ui::RectOf(move);
    // This group covers the whole card. The two groups below it split the card into its frame and
    // its content, so the content can fade while title, page number and buttons stay.
    card.overallFadeGroup = &move.AddComponent<engine::ui::CanvasGroup>();
    LayoutHelpers::AddImage(move, "", Color::FromBytes(52, 34, 78), true);
    SceneObject& general = LayoutHelpers::Child(move, "General", {0.5f, 0.5f}, {0, 0}, {440, 600});
    card.generalFadeGroup = &general.AddComponent<engine::ui::CanvasGroup>();
    SceneObject& title = LayoutHelpers::Child(general, "Title", {0.5f, 1}, {0, -40}, {400, 50});
    auto& term = title.AddComponent<Label_i2L>();
    term.label = &DialogLayout::AddLabel(title, "", 30);
    card.headerLabel = &term;
    card.pageIndexLabel = &DialogLayout::AddLabel(
        LayoutHelpers::Child(general, "Page", {0.5f, 0}, {0, 40}, {120, 30}), "", 20);
    // A sibling of "General" and not its child; otherwise fading the frame would fade the content
    // as well.
    SceneObject& holder = LayoutHelpers::Child(move, "Content", {0.5f, 0.5f}, {0, 10}, {400, 440});
    card.contentHolder = &engine::ui::RectOf(holder);
    card.contentFadeGroup = &holder.AddComponent<engine::ui::CanvasGroup>();
    // The handlers hold a reference they can test, so a click that arrives when the card is
    // already gone does nothing.
    engine::Ref<TutorialInfoCard> self = &card;
    CardButton(general, "Previous", {0, 0}, {70, 40}, "Back").onClick.AddLambda([self] {
        if (self) self->PreviousClick();
    });
    card.previousButton = general.Find("Previous");
    CardButton(general, "Next", {1, 0}, {-70, 40}, "Next").onClick.AddLambda([self] {
        if (self) self->NextClick();
    });
    card.nextButton = general.Find("Next");
    CardButton(general, "Close", {1, 1}, {-70, -40}, "Close").onClick.AddLambda([self] {
        if (self) self->CloseClick();
    });
    card.closeButton = general.Find("Close");
}

// Returns the Label_i2L and not the label it is tied to, as that is what the contents'
// `messageLabel` takes.
Label_i2L& MessageTerm(SceneObject& parent, Vec2 position, Vec2 size) {
    SceneObject& o = LayoutHelpers::Child(parent, "Message", {0.5f, 0.5f}, position, size);
    auto& term = o.AddComponent<Label_i2L>();
    engine::ui::Label& label = DialogLayout::AddLabel(o, "", 24);
    label.wordWrap = true;
    term.label = &label;
    return term;
}

// The message area of 380 by 400 fits into the card's content holder of 400 by 440.
void BuildSimpleTextContent(SceneObject& root) {
    engine::ui::RectOf(root).Stretch();
    root.AddComponent<TutorialInfoCardContentSimpleText>().messageLabel =
        &MessageTerm(root, {0, 0}, {380, 400});
}

// One message between two rows of pictures. The message is 160 high around the centre and the rows
// are 130 high at 140 and -140.
void BuildTextAndImagesContent(SceneObject& root) {
    engine::ui::RectOf(root).Stretch();
    auto& content = root.AddComponent<TutorialInfoCardContentTextAndImages>();
    content.messageLabel = &MessageTerm(root, {0, 0}, {380, 160});
    // Fills whichever image list it is given and returns the row's layout. Three pictures of 110
    // with two gaps of 10 take 350 of the 380 units; the pictures all start at {0, 0} because the
    // layout group places them.
    const auto row = [&](const char* name, float y, auto& images) {
        SceneObject& o = LayoutHelpers::Child(root, name, {0.5f, 0.5f}, {0, y}, {380, 130});
        auto& layout = o.AddComponent<engine::ui::HorizontalLayoutGroup>();
        layout.spacing = 10;
        layout.childAlignment = engine::ui::ChildAlignment::Center;
        for (int i = 0; i < 3; ++i)
            images.emplace_back(
                &LayoutHelpers::AddImage(LayoutHelpers::Child(o, "Image" + std::to_string(i),
                                                              {0.5f, 0.5f}, {0, 0}, {110, 110}),
                                         "", Color::White()));
        return &layout;
    };
    content.topImageLayout = row("Top", 140, content.topImages);
    content.bottomImageLayout = row("Bottom", -140, content.bottomImages);
}

// The content for a newly met minion. Picture, name and description each get their own fade group,
// so they can appear one after another.
void BuildMinionRevealContent(SceneObject& root) {
    engine::ui::RectOf(root).Stretch();
    auto& content = root.AddComponent<TutorialInfoCardContentFirstTimeMinionReveal>();
    content.database = &engine::Resources::Load<ItemDatabaseObject>("Inventory/Databases/Cards");
    content.minionBase =
        &engine::Resources::Load<MinionBaseValuesReference>("battle/MinionBaseValues");
    SceneObject& minion = LayoutHelpers::Child(root, "Minion", {0.5f, 0.5f}, {0, 90}, {200, 200});
    content.minionFadeGroup = &minion.AddComponent<engine::ui::CanvasGroup>();
    content.minionImage = &LayoutHelpers::AddImage(
        LayoutHelpers::Child(minion, "Picture", {0.5f, 0.5f}, {0, 0}, {180, 180}), "",
        Color::White());
    // Keeps the proportions of pictures that are not square inside the 180 by 180 area.
    content.minionImage->preserveAspect = true;
    SceneObject& name = LayoutHelpers::Child(root, "Name", {0.5f, 0.5f}, {0, -40}, {380, 44});
    content.nameFadeGroup = &name.AddComponent<engine::ui::CanvasGroup>();
    content.nameTxt = &DialogLayout::AddLabel(name, "", 30);
    SceneObject& description =
        LayoutHelpers::Child(root, "Description", {0.5f, 0.5f}, {0, -130}, {380, 120});
    content.descriptionFadeGroup = &description.AddComponent<engine::ui::CanvasGroup>();
    content.descriptionTxt = &DialogLayout::AddLabel(description, "", 20);
    content.descriptionTxt->wordWrap = true;
    SceneObject& types = LayoutHelpers::Child(root, "Types", {0.5f, 0.5f}, {150, 160}, {40, 40});
    content.Types = &types;
    // The badges share one spot and start inactive, so they are meant to be shown one at a time.
    // The returned pointer goes into the field of its race.
    const auto badge = [&](const char* race, Color c) {
        SceneObject& b = LayoutHelpers::Child(types, race, {0.5f, 0.5f}, {0, 0}, {36, 36});
        LayoutHelpers::AddImage(b, "", c);
        b.SetActive(false);
        return &b;
    };
    content.Zombie = badge("Zombie", Color::FromBytes(120, 200, 90));
    content.Skeletal = badge("Skeletal", Color::FromBytes(230, 230, 210));
    content.Ethereal = badge("Ethereal", Color::FromBytes(120, 200, 250));
    content.Vampiric = badge("Vampiric", Color::FromBytes(200, 40, 60));
}

// `end` is the place the icon flies to and also the element highlighted, both as root and as
// trigger. It may be null, for example when the home page was not found: the step is then made
// without a highlight.
StepViewModel Reveal(std::string text, RevealType type, const char* sprite, SceneObject* end) {
    auto d = std::make_shared<RevealStepDisplayModel>();
    d->Text = std::move(text);
    d->type = type;
    d->sprite = sprite;
    d->EndPositionTransform = end;
    if (end) {
        d->HighlightElementRoot = &engine::ui::RectOf(*end);
        d->HighlightElementTrigger = end;
    }
    return Step("unlock", d);
}

// Returns null for a page past the end of the toggles, and callers pass that null on. The page
// number must not be negative, as only the upper end is checked.
engine::ui::Toggle* MenuToggle(const GUIManager& gui, int page) {
    return page < static_cast<int>(gui.MenuToggles.size()) ? gui.MenuToggles[page].get() : nullptr;
}

// The second battle's team: the window the new-stage tutorial fills and starts from.
void AddNewStage(SceneObject& root, SceneObject& canvas, engine::Scene& scene) {
    // The window gets a canvas of its own, so it can be ordered above the ordinary dialogs by 100.
    SceneObject& layer = scene.CreateObject("NewStageCanvas");
    LayoutHelpers::AddCanvas(layer, kNewStageOrder);
    SceneObject& window = DialogLayout::Build(layer, "NewStageTeam", "Stage 2",
                                              "Pick the minions who fight the next stage.", false);
    engine::ui::RectOf(window).sizeDelta = {500, 700};
    // The same team bag goes to the picker here and to the view below, so what the player picks in
    // the window is the team the tutorial works with.
    auto& teamBag = engine::Resources::Load<BagObject>("Inventory/Bags/TutorialTeamBag");
    auto& ownedBag = engine::Resources::Load<BagObject>("Inventory/Bags/TutorialOwnedBag");
    CampaignMapScreen::TeamPicker picker = CampaignMapScreen::AddTeamPicker(window, &teamBag);
    engine::ui::Button& start = DialogLayout::AddButton(window, "Start", "Start", 0);
    auto& cards = engine::Resources::Load<ItemDatabaseObject>("Inventory/Databases/Cards");

    auto& view = AddView<NewStageTutorialView>(root, "Tutorials/NewStage");
    view.bagView = &picker.cards;
    view.teamView = &picker.team;
    view.teamBag = &teamBag;
    view.ownedBag = &ownedBag;
    view.zombie = cards.Find("Zombie Card");
    view.flyingSkull = cards.Find("Flying Skull Card");
    view.startStage = &start;
    // The steps hold the window by a reference they test before use, both to show it and to find
    // the Start button in it.
    engine::Ref<SceneObject> shown = &window;
    StepViewModel open = Step("a new stage", Text("A new stage awaits. Pick your team first."));
    // The window appears when the first step begins. The later steps look for their targets inside
    // it, so this step has to stay first.
    open.Before.push_back([shown] {
        if (shown) shown->SetActive(true);
    });
    engine::Scene* s = &scene;
    // The owned list's tile of that kind: the list recycles its tiles as the team changes.
    engine::Ref<ItemDatabaseObject> db = &cards;
    // Makes a finder for one kind of minion. The kind is fixed now, but the tile is searched anew
    // at each call: after the Zombie has moved to the team, the tile it had may show another card.
    const auto card = [s, db](GeneratorType kind) {
        return [s, db, kind]() -> engine::ui::RectTransform* {
            // The path follows from the names used above: canvas "NewStageCanvas", dialog
            // "NewStageTeam", then the window's "Cards". Null while it is missing, so the step
            // keeps waiting.
            engine::ui::RectTransform* list =
                Found(*s, "NewStageCanvas", "NewStageTeam/Window/Cards");
            if (!list || !db) return nullptr;
            for (InventoryPooledView* tile :
                 list->object().GetComponentsInChildren<InventoryPooledView>()) {
                const auto slot = tile->Slot();
                // From tile to slot to item to the database entry at the item's index. An empty
                // slot, or an entry that is not a minion card, gives null here and the tile is
                // passed over.
                const auto* definition =
                    slot && slot->Item
                        ? dynamic_cast<const MinionCardObject*>(db->GetItem(slot->Item->Index))
                        : nullptr;
                if (definition && definition->GeneratorType == kind)
                    return &engine::ui::RectOf(tile->object());
            }
            return nullptr;
        };
    };
    view.viewModel.Steps = {
        std::move(open),
        TapStep(
            "zombie",
            TapOn("Tap the Zombie to put it in your team.", dusk::Alignment::TopCenter, {0, 10}),
            card(GeneratorType::Zombie)),
        TapStep("skull",
                TapOn("Now the Flying Skull: it strikes from afar.", dusk::Alignment::TopCenter,
                      {0, 10}),
                card(GeneratorType::FlyingSkull)),
        TapStep("start", TapOn("Start the battle!", dusk::Alignment::TopCenter, {0, 10}),
                [shown] {
                    // Asked through the window at each call, so a window that is gone gives no
                    // target instead of a stale one.
                    SceneObject* w = shown.get();
                    SceneObject* b = w ? w->Find("Start") : nullptr;
                    return b ? &engine::ui::RectOf(*b) : nullptr;
                }),
    };
    (void)canvas;
}

// A tap step on the element at `path` under `base`, looked up when the step runs.
StepViewModel TapAt(std::string comment, std::string text, SceneObject& base, std::string path,
                    dusk::Alignment alignment = dusk::Alignment::TopCenter) {
    // The path is resolved at each lookup and not now, so the element may be created, or its popup
    // filled, after the tutorial is built. A wrong path is not reported: the finder just returns
    // null.
    engine::Ref<SceneObject> b = &base;
    return TapStep(std::move(comment), TapOn(std::move(text), alignment, {0, 10}),
                   [b, path = std::move(path)]() -> engine::ui::RectTransform* {
                       SceneObject* o = b ? b->Find(path) : nullptr;
                       return o ? &engine::ui::RectOf(*o) : nullptr;
                   });
}

// A tap step on a menu tab of the home screen.
StepViewModel TapTab(std::string comment, std::string text, const GUIManager& gui, int page) {
    // Unlike TapAt, the toggle is picked now, so the menu must already have its toggles when the
    // steps are built. If the page has none, the finder returns null each time.
    engine::Ref<engine::ui::Toggle> tab = MenuToggle(gui, page);
    return TapStep(std::move(comment), TapOn(std::move(text), dusk::Alignment::TopCenter, {0, 10}),
                   [tab]() -> engine::ui::RectTransform* {
                       return tab ? &engine::ui::RectOf(tab->object()) : nullptr;
                   });
}

// A tap step on an entry of a scrolled list: its set-up tags the entry under the tutorial's key
// and lets the view scroll it into sight; an entry not there yet is waited for untagged.
template <class View>
StepViewModel ScrolledTap(View& view, void (View::*scroll)(), std::string comment, std::string text,
                          std::function<engine::ui::RectTransform*()> find) {
    // The display is shared between the step and its set-up action, so the highlight the action
    // chooses later is seen by the step.
    std::shared_ptr<TapStepDisplayModel> display =
        TapOn(std::move(text), dusk::Alignment::TopCenter, {0, 10});
    // `find` is copied and not moved, as the set-up action below needs it too.
    StepViewModel step = TapStep(std::move(comment), display, find);
    // The address of the tutorial's asset serves as the key, so the views of different tutorials
    // do not claim each other's tags.
    const engine::Object* key = view.viewModel.Tutorial.get();
    engine::Ref<View> v = &view;
    step.Before.push_back([v, scroll, display, find, key] {
        // Cleared first: if an earlier run tagged an entry and this time there is none, the step
        // must not keep the old key. It then falls back on the finder that TapStep set.
        display->HighlightTarget = nullptr;
        engine::ui::RectTransform* entry = find();
        if (!entry || !v || !key) return;
        // An entry may already carry a tag, for instance from an earlier run; it is reused so that
        // the object does not collect several.
        auto* tag = entry->object().GetComponent<DynamicTargetTag>();
        if (!tag) tag = &entry->object().AddComponent<DynamicTargetTag>();
        // Filled before Setup gets the key, since a tag found by its key is read for its Root, as
        // the daily gift's finder does.
        tag->Root = entry;
        tag->Trigger = entry;
        tag->Setup(key);
        // Set only once the entry carries the tag, so the step never waits for a key without an
        // owner. The scrolling comes after it, when the view can find the entry by that key.
        display->HighlightTarget = key;
        ((*v).*scroll)();
    });
    return step;
}

// A step showing the stack of info cards shipped as `asset`.
StepViewModel Cards(std::string comment, const char* asset) {
    auto d = std::make_shared<InfoCardsDisplayModel>();
    // The display wants a shared pointer, but the asset is not its to delete. The pointer made
    // below shares an empty owner: it points at the stack, counts no references and deletes
    // nothing when the step goes away. The asset must therefore stay loaded as long as the step.
    auto& stack = engine::Resources::Load<TutorialInfoCardStackAsset>(asset);
    // The stack lives with the loaded assets.
    d->infoCardStack = std::shared_ptr<TutorialInfoCardStackAsset>(
        std::shared_ptr<TutorialInfoCardStackAsset>(), &stack);
    return Step(std::move(comment), d);
}

// A step answered by the Yes of the question the step before opened. The dim goes first: the
// question is drawn under the tutorial's layers.
StepViewModel ConfirmYes(std::string comment, TutorialController& controller) {
    // Has to come right after the step whose tap opens the question, as this step opens nothing
    // itself.
    auto d = std::make_shared<ConfirmationDisplayModel>();
    d->type = ConfirmationDisplayModel::ConfirmationTutorialType::ConfirmationYes;
    StepViewModel step = Step(std::move(comment), d);
    // Any step view would do: they were all given the same background canvas, and the text view is
    // simply one of them. The controller must already have its views, so BuildTutorialUi runs
    // first.
    engine::Ref<TutorialStepView> dimmed = controller.didozo.get();
    step.Before.push_back([dimmed] {
        if (TutorialStepView* v = dimmed.get())
            if (engine::ui::Canvas* background = v->backgroundCanvas.get())
                background->SetEnabled(false);
    });
    return step;
}

// The home screen's tutorials of the features met after the second battle.
void AddFeatureTutorials(SceneObject& root, SceneObject& canvas, const GUIManager& gui,
                         TutorialController& controller) {
    // Toggles, pages and scroll areas are looked up once here and shared by several tutorials, so
    // the home screen's canvas has to be complete before this is called. A missing shop page
    // leaves both shop rectangles null.
    engine::ui::Toggle* campaign = MenuToggle(gui, HomeScreen::kCampaignPage);
    SceneObject* shopPage = canvas.Find("Pages/Content/ShopPage");
    engine::ui::RectTransform* shopView = shopPage && shopPage->Find("Scroll")
                                              ? &engine::ui::RectOf(*shopPage->Find("Scroll"))
                                              : nullptr;
    engine::ui::RectTransform* shopContent =
        shopPage && shopPage->Find("Scroll/Content")
            ? &engine::ui::RectOf(*shopPage->Find("Scroll/Content"))
            : nullptr;

    // The path leads to one fixed chest, the first of stage 1 on the first kingdom's map,
    // whichever stage the player cleared last.
    auto& collect = AddView<CollectRewardTutorialView>(root, "Tutorials/CollectReward");
    collect.viewModel.Steps = {
        Step("chests", Text("Every stage you clear leaves chests on the map.")),
        TapAt("first chest", "Tap the first stage's chest to open it.", canvas,
              "Pages/Content/CampaignPage/CampaignMapK1/Map/Content/Stage1/Chest1"),
    };

    // The text comes first, then the tap on the tab, and only then the cards, so the armory is
    // already open behind them.
    auto& armory = AddView<ArmoryTutorialView>(root, "Tutorials/Armory");
    armory.campaignToggle = campaign;
    armory.viewModel.Steps = {
        Step("stronger", Text("Your minions grow stronger in the armory.")),
        TapTab("armory tab", "Open the armory.", gui, HomeScreen::kArmoryPage),
        Cards("ranks", "Tutorials/Cards/Armory"),
    };

    auto& gift = AddView<ShopAndFragmentsTutorialView>(root, "Tutorials/ShopAndFragments");
    gift.view = shopView;
    gift.content = shopContent;
    // The gift's tile that leads the day's deals in the list (the strip above the list claims
    // the same gift, but outside what the list scrolls): the list's own tag names it.
    engine::Ref<engine::Object> giftKey =
        &engine::Resources::Load<tutorial::HighlightTarget>(ShopScreens::kDailyGiftTarget);
    // The tab tap must precede the gift: the gift's finder accepts only a tile that is active in
    // the tree, which it is not while its page is hidden.
    gift.viewModel.Steps = {
        Step("gift", Text("The shop gives you a free gift every day.")),
        TapTab("shop tab", "Open the shop.", gui, HomeScreen::kShopPage),
        ScrolledTap(gift, &ShopAndFragmentsTutorialView::ScrollDailyGiftIntoView, "daily gift",
                    "Claim today's gift: its fragments make new minions.",
                    [giftKey]() -> engine::ui::RectTransform* {
                        // Three conditions: the key has a tag, the tagged object is a gift tile,
                        // and it is active along with its parents. If one fails the answer is null
                        // and the step goes on waiting.
                        DynamicTargetTag* tag = DynamicTargetTag::Find(giftKey.get());
                        engine::ui::RectTransform* tile = tag ? tag->Root.get() : nullptr;
                        return tile && tile->object().GetComponent<ChestGiftView>() &&
                                       tile->object().activeInTree()
                                   ? tile
                                   : nullptr;
                    }),
    };

    auto& equipment = AddView<EquipmentTutorialView>(root, "Tutorials/Equipment");
    equipment.shopToggle = MenuToggle(gui, HomeScreen::kShopPage);
    equipment.view = shopView;
    equipment.content = shopContent;
    // The order matters: the tap on the offer opens the buying question, the next step waits for
    // its Yes, and the last text assumes that the purchase went through.
    equipment.viewModel.Steps = {
        Step("equipment", Text("You can afford equipment for your necromancer.")),
        ScrolledTap(equipment, &EquipmentTutorialView::ScrollEquipmentIntoView, "offer",
                    "Buy this piece of equipment.",
                    []() -> engine::ui::RectTransform* {
                        // Asked again at each lookup, since the shop may build its offers after
                        // the steps; null while there is no such offer.
                        ShopItemView* offer = ShopView::CommonRareEquipment();
                        return offer ? &engine::ui::RectOf(offer->object()) : nullptr;
                    }),
        ConfirmYes("buy", controller),
        Step("wear it", Text("Your necromancer wears it at once. See it in the armory.")),
    };

    auto& gacha = AddView<GachaTutorialView>(root, "Tutorials/Gacha");
    gacha.summonToggle = MenuToggle(gui, HomeScreen::kGachaPage);
    // This path passes through "Summon Layout", with a space; the names must match the screen's
    // objects exactly.
    gacha.viewModel.Steps = {
        Step("coffins", Text("Coffins hold new minions. You have one to open.")),
        TapAt("summon", "Tap to open a coffin.", canvas,
              "Pages/Content/GachaPage/Summon Layout/Normal/Buttons/Single"),
    };

    auto& quests = AddView<QuestsTutorialView>(root, "Tutorials/Quests");
    quests.campaignToggle = campaign;
    // The bubble sits below its target here, where the other tap steps of the home screen place it
    // above.
    quests.viewModel.Steps = {
        Step("done", Text("You finished a daily quest. Its reward is waiting.")),
        TapAt("quests", "Open the quests to collect it.", canvas,
              "Pages/Content/CampaignPage/QuestsButton", dusk::Alignment::BottomCenter),
    };

    auto& usage = AddView<GrimoireUsageTutorialView>(root, "Tutorials/GrimoireUsage");
    usage.Toggle = MenuToggle(gui, HomeScreen::kResearchPage);
    usage.k1StageRewardsConfig =
        engine::Resources::TryLoad<K1StageRewardsReference>("Campaign/K1StageRewards");
    // The target is not known by path, so this display goes to Step and not to TapStep: no finder
    // is set, and the dynamic type tells which node to highlight.
    auto node = TapOn("Learn your first talent.", dusk::Alignment::TopCenter, {0, 10});
    node->isDynamicHighlightTrigger = true;
    node->dynamicTriggerType = DynamicHighlightTriggerType::FirstNecromancerNode;
    usage.viewModel.Steps = {
        Step("talents", Text("Pages of the grimoire teach your necromancer talents.")),
        TapAt("grimoire tab", "Open the grimoire.", canvas,
              "Pages/Content/ResearchPage/GrimoireTab"),
        Step("first node", node),
    };

    auto& upgrade = AddView<ReliquaryUpgradeTutorialView>(root, "Tutorials/ReliquaryUpgrade");
    upgrade.minimumTutorialVersion = kEntriesTutorialVersion;
    upgrade.boosterView = canvas.Find("Pages/Content/CampaignPage/ReliquaryButton");
    // Each tap opens what the next one needs: the button opens the popup, the tab shows the
    // relics, and only there is the upgrade button. Popup paths start at "HomePopups", outside the
    // pages.
    upgrade.viewModel.Steps = {
        Step("relics", Text("Relics raise the Blood your crypt earns.")),
        TapAt("reliquary", "Open the reliquary.", canvas,
              "Pages/Content/CampaignPage/ReliquaryButton", dusk::Alignment::TopCenter),
        TapAt("relics tab", "Open the relics.", canvas,
              "HomePopups/ReliquaryPopup/Window/Tabs/Upgrades"),
        TapAt("upgrade", "Upgrade the campaign relic.", canvas,
              "HomePopups/ReliquaryPopup/Window/Reliquary/UpgradeButton"),
    };

    auto& kingdoms = AddView<KingdomSwitchingTutorialView>(root, "Tutorials/KingdomSwitching");
    kingdoms.campaignToggle = campaign;
    kingdoms.viewModel.Steps = {
        Step("conquered", Text("This kingdom is yours. A new one lies beyond.")),
        TapAt("kingdoms", "Open the kingdoms to travel on.", canvas,
              "Pages/Content/CampaignPage/KingdomButton"),
    };
}
}  // namespace

void TutorialScenes::AddHomeTutorials(engine::Scene& scene, SceneObject& canvas,
                                      const GUIManager& gui) {
    // The order in this method is fixed: the shared interface first, as the views need its
    // controller, then all tutorials on the still inactive root, then the wake at the end.
    SceneObject& root = scene.CreateObject("Tutorial");
    TutorialController& controller = BuildTutorialUi(scene, root);
    AddNewStage(root, canvas, scene);
    // The new kinds' cards come up over the home screen after a summon.
    SceneObject& preview = controller.infoCards->object().CreateChild("MinionPreview");
    // The holder is a child of the info cards' object, so it appears only when both that object
    // and the holder are active.
    preview.SetActive(false);
    controller.minionPreviewHolder = &preview;
    // No tutorial comes up over an open question (the update thanks five seconds in, say).
    if (SceneObject* dialogs = scene.FindRoot("Dialogs"))
        for (ConfirmationView* question : dialogs->GetComponentsInChildren<ConfirmationView>(true))
            controller.alsoBlocking.emplace_back(&question->object());

    engine::ui::Toggle* campaign = MenuToggle(gui, HomeScreen::kCampaignPage);
    SceneObject* page = canvas.Find("Pages/Content/CampaignPage");
    // A snapshot of the direct children of "HomePopups", copied into the two views below. A popup
    // created after this call is not in it and would not hold those tutorials back, so the popups
    // must be built first.
    std::vector<engine::Ref<SceneObject>> blocking;
    if (SceneObject* popups = canvas.Find("HomePopups"))
        for (SceneObject* p : popups->children()) blocking.emplace_back(p);

    auto& piggy = AddView<PiggyBankTutorialView>(root, "Tutorials/PiggyBank");
    piggy.Toggle = campaign;
    piggy.BlockingPopups = blocking;
    piggy.minimumTutorialVersion = kEntriesTutorialVersion;
    // If the campaign page or its button is missing, Reveal gets null and makes the step without a
    // place to fly to.
    piggy.viewModel.Steps = {
        Step("full", Text("Your victories have filled a piggy bank with Blood.")),
        Reveal("The piggy bank is open!", RevealType::PiggyBank, "PiggyBank",
               page ? page->Find("PiggyBankButton") : nullptr),
    };

    auto& reliquary = AddView<ReliquaryUsageTutorialView>(root, "Tutorials/ReliquaryUsage");
    reliquary.Toggle = campaign;
    reliquary.BlockingPopups = blocking;
    // The same minimum version as the piggy bank and the relic upgrade, taken from one constant so
    // that the three change together.
    reliquary.minimumTutorialVersion = kEntriesTutorialVersion;
    reliquary.viewModel.Steps = {
        Step("relics", Text("You hold enough relics to awaken the reliquary.")),
        Reveal("The reliquary is open!", RevealType::Reliquary, "Reliquary",
               page ? page->Find("ReliquaryButton") : nullptr),
    };

    auto& grimoire = AddView<GrimoireTutorialView>(root, "Tutorials/Grimoire");
    grimoire.Toggle = MenuToggle(gui, HomeScreen::kResearchPage);
    grimoire.k1StageRewardsConfig =
        engine::Resources::TryLoad<K1StageRewardsReference>("Campaign/K1StageRewards");
    // The icon's goal lies on the research page, not on the campaign page like the two above, so
    // it is looked up from the canvas.
    grimoire.viewModel.Steps = {
        Step("pages", Text("You found the first pages of the grimoire.")),
        Reveal("The grimoire is open! Spend its pages on talents.", RevealType::Grimoire,
               "Grimoire", canvas.Find("Pages/Content/ResearchPage/GrimoireTab")),
    };
    AddFeatureTutorials(root, canvas, gui, controller);
    Wake(root);
}

// Only the builders are stored; a card is built when its prefab is asked for by key. The info card
// step knows the card only by kInfoCardPrefab, so this has to run before any card is shown.
void TutorialScenes::RegisterInfoCards() {
    engine::Prefabs::Register(kInfoCardPrefab, BuildInfoCard);
    engine::Prefabs::Register(kSimpleTextPrefab, BuildSimpleTextContent);
    engine::Prefabs::Register(kTextAndImagesPrefab, BuildTextAndImagesContent);
    engine::Prefabs::Register(kMinionRevealPrefab, BuildMinionRevealContent);
}

void TutorialScenes::Register() {
    // The scene's number is written in two places; the build stops here if they ever differ, as
    // the change of scene would otherwise lead elsewhere.
    static_assert(kFirstBattleScene == SceneTransitioner::TUTORIAL_SCENE_INDEX);
    engine::Scenes::Register(kFirstBattleScene, "Tutorial", BuildFirstBattle);
    engine::Scenes::Register(kSecondBattleScene, "Tutorial2", BuildSecondBattle);
    RegisterInfoCards();
}

// Starts from the ordinary campaign battle and adds the tutorial on top. The battle comes first
// because the victory view is searched for in the finished scene.
void TutorialScenes::BuildFirstBattle(engine::Scene& scene) {
    CampaignBattleScene::Build(scene);
    // Only root objects are examined, so the victory view must be on one of them to be told that
    // this is a tutorial battle.
    for (SceneObject* r : scene.roots())
        if (auto* victory = r->GetComponent<battle::VictoryView>()) victory->tutorial = true;
    SceneObject& root = scene.CreateObject("Tutorial");
    BuildTutorialUi(scene, root);
    // Captured by the finders below, which run later during the battle; the scene outlives them
    // because their steps belong to its own objects.
    engine::Scene* s = &scene;

    auto& summon = AddView<StageSummonTutorialView>(root, "Tutorials/StageSummon");
    // The second tap assumes the first: the card is chosen, then the field is tapped to place it.
    // The card is the first active one in the bar, whichever it is, and the field is the whole
    // "TouchArea", so its bubble is centred without an offset.
    summon.viewModel.Steps = {
        Step("welcome", Text("The dead rise at your call, Necromancer. Enemies are coming!")),
        TapStep("pick the card",
                TapOn("Tap the zombie card to choose it.", dusk::Alignment::TopCenter, {0, 10}),
                [s] { return FirstChild(*s, "Canvas", "CardBar/Cards"); }),
        TapStep("summon",
                TapOn("Now tap the field to summon it.", dusk::Alignment::MiddleCenter, {0, 0}),
                [s] { return Found(*s, "Canvas", "TouchArea"); }),
        Step("go on", Text("Summon more minions to hold back every wave. Fight!")),
    };

    // A second tutorial on the same root as the summoning one; the two share the controller and
    // the step views and differ in their asset and steps.
    auto& victory = AddView<StageVictoryTutorialView>(root, "Tutorials/StageVictory");
    victory.viewModel.Steps = {
        Step("won", Text("Victory! The first stage is yours.")),
        TapVictoryMenu(scene, "Tap Menu to return to your crypt."),
    };
    // Last, because waking starts the controller and the views, which by then need their steps.
    Wake(root);
}

// Prepared like the first battle, but with a single tutorial, shown at the end.
void TutorialScenes::BuildSecondBattle(engine::Scene& scene) {
    CampaignBattleScene::Build(scene);
    for (SceneObject* r : scene.roots())
        if (auto* victory = r->GetComponent<battle::VictoryView>()) victory->tutorial = true;
    SceneObject& root = scene.CreateObject("Tutorial");
    BuildTutorialUi(scene, root);
    auto& defeated = AddView<Stage02DefeatedTutorialView>(root, "Tutorials/Stage02Defeated");
    // Looked up at once, so it relies on the battle scene having been built above. The step below
    // finds the same button again when it runs.
    defeated.menuBtn = VictoryMenu(scene);
    defeated.viewModel.Steps = {
        Step("won", Text("Two kinds fight better than one. Your crypt awaits its spoils.")),
        TapVictoryMenu(scene, "Tap Menu to collect them."),
    };
    Wake(root);
}

}  // namespace dusk
