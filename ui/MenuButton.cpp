/*
 * Ties a tab's toggle to a page swiper. A tab that is on at the start jumps to its page, and later
 * each switch-on goes through OnValueChanged to ShowPage, while the tick copies the toggle's state
 * to the two looks. The static handlers keep nothing themselves: the flag and the events come in
 * as arguments.
 */
#include "ui/MenuButton.h"

#include "core/audio/AudioManager.h"
#include "engine/SceneObject.h"
#include "engine/ui/PageSwiper.h"
#include "engine/ui/Toggle.h"
#include "ui/IWallet.h"

namespace dusk {

namespace {

// The taps of the game's first second are the start's own toggles, not the player's.
float GameTime() {
    // Without a registered wallet the time reads 0, which counts as still starting, so neither the
    // shop sound nor the press event comes.
    IWallet* wallet = IWallet::Registered();
    return wallet ? wallet->GameTime() : 0;
}

}  // namespace

void MenuButton::ShowPage(engine::ui::PageSwiper* swiper, int32_t page) {
    if (!swiper) return;
    // Switched on by a swipe that ended on this page: the page is already shown.
    if (swiper->currentPage() == page && !swiper->isChanging()) return;
    // While a swipe is running the request goes through even if currentPage already equals page,
    // since only a finished swipe settles the page.
    swiper->ChangePage(page);
}

void MenuButton::ShopChanged(bool value, bool& inShop) {
    if (!value) {
        inShop = false;
        return;
    }
    // A switch-on that comes too early returns before inShop is set, so it does not count as a
    // visit.
    if (inShop || GameTime() <= 1) return;
    inShop = true;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEnableShopSFX();
}

void MenuButton::ArmoryChanged(bool value, const engine::Event<>& onArmoryPressed) {
    if (value) onArmoryPressed.Raise();
}

void MenuButton::Pressed(bool value, const engine::Event<>& onButtonPressed) {
    if (value && GameTime() >= 1) onButtonPressed.Raise();
}

void MenuButton::OnValueChanged(bool value) {
    if (value) ShowPage(ScrollSnap.get(), Page);
}

void MenuButton::OnCreate() {
    toggle = object().GetComponent<engine::ui::Toggle>();
    if (engine::ui::Toggle* t = toggle.get())
        t->onValueChanged.Add(this, &MenuButton::OnValueChanged);
}

void MenuButton::OnStart() {
    if (toggle && toggle->isOn())
        if (engine::ui::PageSwiper* swiper = ScrollSnap.get()) swiper->ChangePage(Page, true);
}

void MenuButton::OnTick() {
    const bool on = toggle && toggle->isOn();
    if (engine::SceneObject* b = Background.get()) b->SetActive(!on);
    if (engine::SceneObject* s = Selected.get()) s->SetActive(on);
}

void MenuButton::OnDestroy() {
    // Pairs with the Add in OnCreate, so the toggle keeps no handler bound to a destroyed tab.
    if (engine::ui::Toggle* t = toggle.get())
        t->onValueChanged.Remove(this, &MenuButton::OnValueChanged);
}

}  // namespace dusk
