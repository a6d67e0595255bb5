// The wardrobe's screen pieces: WardrobePopup, WardrobeSkinView, WardrobeSkinImage and
// WardrobeToggle.
#include <chrono>

#include "engine/Engine.h"
#include "engine/Reset.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "inventory/WardrobeManager.h"
#include "inventory/WardrobePopup.h"
#include "inventory/WardrobeSkinImage.h"
#include "inventory/WardrobeSkinView.h"
#include "inventory/WardrobeToggle.h"

namespace dusk {

namespace {

// Shared by Instance, OnCreate and OnDestroy; empty until a popup is created.
engine::ProcessValue<engine::Ref<WardrobePopup>> registered;

void SetColor(const engine::Ref<engine::ui::Image>& image, float alpha) {
    if (engine::ui::Image* i = image.get()) i->color = engine::Color{1, 1, 1, alpha};
}
void SetShown(const engine::Ref<engine::ui::Image>& image, bool shown) {
    if (engine::ui::Image* i = image.get()) i->object().SetActive(shown);
}

}  // namespace

WardrobePopup* WardrobePopup::Instance() {
    // The scene search runs only while no popup is registered; its true argument takes in inactive
    // objects, so a popup that starts hidden is found too.
    if (WardrobePopup* p = registered->get()) return p;
    return engine::Engine::FindObjectOfType<WardrobePopup>(true);
}

void WardrobePopup::OnCreate() {
    Popup::OnCreate();
    *registered = this;
}

void WardrobePopup::OnDestroy() {
    // A popup created later has taken the registration over; destroying the older one must not
    // clear it.
    if (registered->get() == this) *registered = nullptr;
}

bool WardrobeSkinView::Released(const WardrobeSkin& s, DateTime estNow) {
    if (!s.ReleaseDate) return false;
    const auto& d = *s.ReleaseDate;
    using namespace std::chrono;
    const year_month_day day{year{d.Year}, month{static_cast<unsigned>(d.Month)},
                             std::chrono::day{static_cast<unsigned>(d.Day)}};
    // The raw month and day are tested as well as ok(), because a negative number cast to unsigned
    // could wrap into a valid one. ok() refuses days such as 30 February, so Midnight is asked
    // only of a real date.
    if (d.Month < 1 || d.Day < 1 || !day.ok()) return false;
    return estNow >= d.Midnight();
}

void WardrobeSkinView::OnCreate() {
    if (!button) button = GetComponent<engine::ui::Button>();
    if (engine::ui::Button* b = button.get())
        b->onClick.Add(this, &WardrobeSkinView::PressedButton);
}

void WardrobeSkinView::OnStart() {
    if (skin && WardrobeManager::IsSkinLocked(skin.get())) StartRoutine(HideUntilReleased());
}

engine::Routine<> WardrobeSkinView::HideUntilReleased() {
    co_await engine::Until([] { return DateTimeManager::IsReady(); });
    // The skin is tested again because the reference may have emptied during the wait.
    if (skin && !Released(*skin, DateTimeManager::EstNow())) object().SetActive(false);
}

void WardrobeSkinView::OnTick() {
    const WardrobeSkin* s = skin.get();
    if (!s) return;
    if (engine::ui::Image* image = skinImage.get()) image->SetSprite(s->Sprite);
    // The asset's own name, without its folder.
    const std::string& asset = s->assetName();
    // "Wardrobe/Skins/Necromancer Default" becomes "Necromancer Default". Without a slash, npos +
    // 1 wraps to 0 and the whole name stays.
    object().name = asset.empty() ? s->Title : asset.substr(asset.find_last_of('/') + 1);
    const bool active = WardrobeManager::IsSkinActive(s);
    const bool choosable = WardrobeManager::CanSelect(s);
    const bool locked = WardrobeManager::IsSkinLocked(s);
    if (engine::ui::Label* title = titleText.get()) title->text = s->Title;
    SetShown(activeIMG, active);
    // The worn skin keeps its frame even when CanSelect refuses it.
    SetShown(selectableIMG, active || choosable);
    SetColor(skinImage, locked ? 0.4f : 1);
    SetColor(activeIMG, active ? 1 : 0.4f);
    SetColor(selectableIMG, active || choosable ? 1 : 0.4f);
}

void WardrobeSkinView::PressedButton() {
    // Asked again at the press, since the answer may have changed since the last tick.
    if (WardrobeManager::CanSelect(skin.get())) WardrobeManager::SelectSkin(skin.get());
}

void WardrobeSkinImage::OnCreate() {
    if (!image) image = GetComponent<engine::ui::Image>();
}

void WardrobeSkinImage::OnTick() {
    const WardrobeSkin* s = WardrobeManager::GetActiveSkin(character);
    // With no active skin the image keeps the picture it had.
    if (engine::ui::Image* i = image.get(); i && s) i->SetSprite(s->Sprite);
}

void WardrobeToggle::OnCreate() {
    if (!_btn) _btn = GetComponent<engine::ui::Button>();
    if (engine::ui::Button* b = _btn.get()) {
        // Handlers added earlier are dropped, so one press toggles the popup once; a second toggle
        // would undo the first.
        b->onClick.Clear();
        b->onClick.Add(this, &WardrobeToggle::OnClick);
    }
}

void WardrobeToggle::OnClick() {
    if (WardrobePopup* popup = WardrobePopup::Instance()) popup->Toggle();
}

}  // namespace dusk
