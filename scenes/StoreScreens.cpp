/*
 * Builds two pieces of interface in code: the question asked while a purchase is open and the
 * celebration after one. A component on the question's root polls the store each tick and, when
 * the open purchase differs from the one it drew last, fills the labels and shows or hides the
 * window. The two buttons only send an answer to the store; the window closes when a later tick
 * finds no open purchase. The celebration is built inactive, its parts are handed to a
 * PurchaseView, and that view is published through the shared instance reference.
 */
#include "scenes/StoreScreens.h"

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "platform/localization/Localization.h"
#include "platform/store/Store.h"
#include "shop/PurchaseView.h"
#include "ui/DialogLayout.h"
#include "ui/LayoutHelpers.h"

namespace dusk {

namespace {

// Over the loading overlay and the banner: the store's question must be answerable.
constexpr int kStoreSortingOrder = 1300;
// Under the store's dialog, over the screens and the loading overlay.
constexpr int kThanksSortingOrder = 1250;

// Falls back to the key when there is no translation, so a missing "Store/Buy" shows as the words
// "Store/Buy" and not as an empty button.
std::string Term(const char* term) {
    return platform::Localization::GetTranslation(term).value_or(term);
}

// Lives on the parent of the window it shows and hides, so hiding the window leaves this
// component's own object active and the next purchase is still noticed.
class StoreQuestion : public engine::Behaviour {
  public:
    engine::Ref<engine::SceneObject> window;
    engine::Ref<engine::ui::Label> title, price, buy, cancel;

    // Polled: a store installed later (a test's) is asked as well.
    void OnTick() override {
        // Products are compared by address. The same pointer means nothing to redraw; another one,
        // null included, goes through Show, so the texts are read only at a change and not on
        // every tick.
        const platform::CatalogueProduct* open = platform::Store::Instance().OpenPurchase();
        if (open != shown) Show(open);
    }
    void Show(const platform::CatalogueProduct* product) {
        // Remembered before the window is checked: if the window is gone, the same product is not
        // tried again on every tick.
        shown = product;
        if (!window) return;
        window->SetActive(product != nullptr);
        // With no product the window is already hidden, and the old texts stay in place until the
        // next purchase overwrites them.
        if (!product) return;
        if (title) title->text = product->product.title;
        if (price) price->text = platform::PriceText(product->product);
        // The button words are looked up at each opening, so they follow the language in force at
        // that moment and replace the plain "Buy" and "Cancel" the buttons were built with.
        if (buy) buy->text = Term("Store/Buy");
        if (cancel) cancel->text = Term("Store/Cancel");
    }

  private:
    // Starts null, which equals "no purchase open": until a purchase first opens, Show is not
    // called and the window keeps the state it was built in.
    const platform::CatalogueProduct* shown = nullptr;
};

}  // namespace

void StoreScreens::BuildPurchaseDialog(engine::SceneObject& parent) {
    engine::SceneObject& window = DialogLayout::Build(parent, "StoreDialog", "", "", false);
    // Build returns the inner window, while the canvas that decides the drawing order is looked
    // for on its parent.
    engine::SceneObject& root = *window.parent();
    if (auto* canvas = root.GetComponent<engine::ui::Canvas>())
        canvas->sortingOrder = kStoreSortingOrder;
    auto& question = root.AddComponent<StoreQuestion>();
    question.window = window;
    question.title = DialogLayout::AddLabel(
        LayoutHelpers::Child(window, "Product", {0.5f, 1}, {0, -150}, {420, 80}), "", 30);
    question.price = DialogLayout::AddLabel(
        LayoutHelpers::Child(window, "Price", {0.5f, 1}, {0, -230}, {420, 60}), "", 36);
    auto& buy = DialogLayout::AddButton(window, "Buy", "Buy", 1);
    question.buy = buy.object().GetComponentInChildren<engine::ui::Label>(true);
    // The answer names no product: it goes to the store alone, and neither handler touches the
    // window.
    buy.onClick.Add(engine::Event<>::Handler::Of(
        question, [] { platform::Store::Instance().Answer(platform::StoreAnswer::Buy); }));
    auto& cancel = DialogLayout::AddButton(window, "Cancel", "Cancel", 0);
    question.cancel = cancel.object().GetComponentInChildren<engine::ui::Label>(true);
    cancel.onClick.Add(engine::Event<>::Handler::Of(
        question, [] { platform::Store::Instance().Answer(platform::StoreAnswer::Cancel); }));
}

void StoreScreens::BuildPurchaseView(engine::SceneObject& parent) {
    engine::SceneObject& canvas =
        LayoutHelpers::AddCanvas(parent.CreateChild("PurchaseCanvas"), kThanksSortingOrder);
    engine::ui::RectOf(canvas).Stretch();
    engine::SceneObject& root = canvas.CreateChild("PurchaseView");
    engine::ui::RectOf(root).Stretch();
    // Switched off before the components go on, so the references below are in place by the time
    // the view is first shown.
    root.SetActive(false);
    LayoutHelpers::AddImage(root, "", engine::Color::FromBytes(10, 6, 18, 220), true);
    // The button sits on the stretched root, whose image takes the taps, so a tap anywhere closes
    // the celebration.
    auto& close = root.AddComponent<engine::ui::Button>();
    auto& view = root.AddComponent<PurchaseView>();
    close.onClick.Add(engine::Event<>::Handler::Of(view, [&root] { root.SetActive(false); }));
    view.background = &close;
    // The glow, the character and the flash share the point {0, 80} above the centre, at 420, 200
    // and 540 units across; moving one means moving all three.
    engine::SceneObject& glow =
        LayoutHelpers::Child(root, "Background", {0.5f, 0.5f}, {0, 80}, {420, 420});
    LayoutHelpers::AddImage(glow, "Moon", engine::Color::FromBytes(120, 60, 160, 120));
    view.Background = &glow;
    engine::SceneObject& character =
        LayoutHelpers::Child(root, "Character", {0.5f, 0.5f}, {0, 80}, {200, 200});
    LayoutHelpers::AddImage(character, "Drinker", engine::Color::White());
    view.Character = &character;
    engine::SceneObject& flash =
        LayoutHelpers::Child(root, "Overlay", {0.5f, 0.5f}, {0, 80}, {540, 540});
    LayoutHelpers::AddImage(flash, "", engine::Color::FromBytes(255, 240, 255, 160));
    view.OverlayEffect = &flash;
    engine::SceneObject& congratulations =
        LayoutHelpers::Child(root, "Congratulations", {0.5f, 0.5f}, {0, -120}, {480, 60});
    // Translated once, when the view is built, unlike the dialog's words, which are looked up at
    // each opening.
    DialogLayout::AddLabel(congratulations, Term("Store/Thanks"), 40);
    view.Congratulations = &congratulations;
    view.DescriptionTMP = &DialogLayout::AddLabel(
        LayoutHelpers::Child(root, "Description", {0.5f, 0.5f}, {0, -180}, {480, 50}), "", 28);
    *PurchaseView::instance = &view;
}

}  // namespace dusk
