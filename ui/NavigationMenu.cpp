#include "ui/NavigationMenu.h"

#include "engine/anim/Animator.h"

namespace dusk {

void NavigationMenu::TabPressed(int pressed) {
    if (pressed == index) return;
    if (pressed == CAMPAIGN_MENU_INDEX)
        PlayAnimation(index);
    else
        ResetAnimation();
    index = pressed;
}

void NavigationMenu::PlayAnimation(int previousTabIndex) {
    for (const auto& a : tiltAnimators) {
        if (!a) continue;
        a->SetInteger("previousTabIndex", previousTabIndex);
        a->SetTrigger("tilt");
    }
}

void NavigationMenu::ResetAnimation() {
    for (const auto& a : tiltAnimators)
        if (a) a->SetTrigger("stop");
}

}  // namespace dusk
