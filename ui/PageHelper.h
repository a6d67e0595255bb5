#pragma once
// Turns a page or a page action into toggles and button presses of the menu, so any feature can
// send the player to a page (a question about missing blood straight to the right blood pack).
#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace dusk::engine::ui {
class Button;
class Toggle;
}  // namespace dusk::engine::ui

namespace dusk {

class PageHelper : public engine::Behaviour {
  public:
    // Page identifiers, not positions.
    enum class Page : int32_t {
        None = 0,
        Shop = 1,
        Research = 10,
        Campaign = 20,
        Armory = 30,
        Armory_Minion = 31,
        Armory_Necromancer = 32,
        Gacha = 40,
    };
    enum class PageAction : int32_t {
        None = 0,
        Shop_Placeholder = 1,
        Shop_Blood_Small_Dose = 2,
        Shop_Blood_Small_Vial = 3,
        Shop_Blood_Vial_Pack = 4,
        Shop_Blood_Royal = 5,
        Shop_Blood_Royal_Pack = 6,
        Shop_Blood_Bloodbath = 7,
        Research_Placeholder = 10,
        Campaign_Placeholder = 20,
        Armory_Placeholder = 30,
        Armory_Minion_Upgrade_Inventory = 31,
        Gacha_Placeholder = 40,
    };
    // The toggle that opens a page; `parent` is None for a top-level page.
    struct PageToggle {
        Page parent = Page::None;
        Page page = Page::None;
        engine::Ref<engine::ui::Toggle> toggle;
    };
    // A button on `page` that performs `action`.
    struct PageButton {
        Page page = Page::None;
        PageAction action = PageAction::None;
        engine::Ref<engine::ui::Button> button;
    };

    std::vector<PageToggle> toggles;
    std::vector<PageButton> buttons;

    // Switches the page's toggle on, then its parents' up to the top-level page. An unknown page
    // throws (the routine ends with the error logged) and changes nothing.
    engine::Routine<> Show(Page type);
    // Opens the button's page, lets the swipe settle for 0.25 s and submits the button. An
    // unknown action ends quietly.
    engine::Routine<> Action(PageAction action);
};

}  // namespace dusk
