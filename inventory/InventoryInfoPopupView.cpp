#include "inventory/InventoryInfoPopupView.h"

#include <boost/describe/enum_to_string.hpp>

#include "engine/Engine.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "inventory/BagItemButton.h"
#include "inventory/ChildLookup.h"
#include "inventory/InventoryManager.h"
#include "inventory/InventoryTexts.h"
#include "inventory/Item.h"
#include "inventory/MiscObject.h"
#include "ui/MenuButtonV2.h"

namespace dusk {

namespace {

using C = CurrencyType;

void SwitchOn(const engine::Ref<engine::ui::Toggle>& toggle) {
    if (toggle) toggle->SetIsOn(true);
}

void Press(const engine::Ref<engine::ui::Button>& button) {
    if (button) button->onClick.Raise();
}

}  // namespace

InventoryInfoPopupView::Texts InventoryInfoPopupView::TermsOf(CurrencyType c) {
    const std::string name = boost::describe::enum_to_string(c, "");
    const std::string skills = "Inventory/SkillsCurrencyInfoButton";
    const auto tome = [&](const char* title) {
        return Texts{std::string("Shop/") + title, "Inventory/TomesInfo", skills};
    };
    switch (c) {
        case C::CoffinsNormal:
            return {"Shop/NormalCoffins", "Inventory/" + name + "Info",
                    "Inventory/CoffinsInfoButton"};
        case C::CoffinsFaction:
            return {"Shop/FactionCoffins", "Inventory/" + name + "Info",
                    "Inventory/CoffinsInfoButton"};
        case C::Pages:
        case C::Scrolls:
            return {"Shop/" + name, "Inventory/" + name + "Info", skills};
        case C::TomesNecromancer:
            return tome("NecromancerTome");
        case C::TomesZombie:
            return tome("ZombieTome");
        case C::TomesSkeletal:
            return tome("SkeletalTome");
        case C::TomesEthereal:
            return tome("EtherealTome");
        case C::TomesVampiric:
            return tome("VampiricTome");
        default:
            return {"Shop/" + name, "Inventory/" + name + "Info",
                    "Inventory/" + name + "InfoButton"};
    }
}

void InventoryInfoPopupView::OnValidate() {
    const engine::SceneObject& o = object();
    ChildLookup::Fill(Preview, o, "Preview");
    ChildLookup::Fill(Title, o, "Title");
    ChildLookup::Fill(Description, o, "Description");
    ChildLookup::Fill(GoToButton, o, "Buttons/Use");
    if (!GoToButtonLabel && GoToButton)
        if (engine::SceneObject* text = GoToButton->object().Find("Text"))
            GoToButtonLabel = text->GetComponent<engine::ui::Label>();
}

void InventoryInfoPopupView::OnCreate() {
    OnValidate();
    Popup::OnCreate();
    if (GoToButton) GoToButton->onClick.Add(this, &InventoryInfoPopupView::PressedGoTo);
    if (Title) Title->text.clear();
    if (Description) Description->text.clear();
}

void InventoryInfoPopupView::SetData(std::shared_ptr<BagSlot> slot, BagObject* bag) {
    OnValidate();  // the popup may be given its data before it was ever shown
    if (Preview)
        for (engine::SceneObject* child : Preview->children()) engine::Engine::Destroy(*child);
    if (!database) database = InventoryManager::MiscDatabase();
    BagSlotPopup::SetData(slot, bag);
    itemObject = database && slot && slot->Item
                     ? dynamic_cast<const MiscObject*>(database->GetItem(slot->Item->Index))
                     : nullptr;
    if (Preview && !PreviewTemplate.empty())
        if (auto* tile = engine::Prefabs::Instantiate(PreviewTemplate, Preview.get())
                             .GetComponent<BagItemButton>())
            tile->Slot = slot;
}

void InventoryInfoPopupView::OnEnable() {
    Popup::OnEnable();
    if (!itemObject || itemObject->Currencies.empty()) return;
    const Texts t = TermsOf(itemObject->Currencies.front());
    if (Title) Title->text = InventoryTexts::Term(t.Title);
    if (Description) Description->text = InventoryTexts::Term(t.Description);
    if (GoToButtonLabel) GoToButtonLabel->text = InventoryTexts::Term(t.GoToButtonLabel);
}

void InventoryInfoPopupView::SwitchOnMenu(size_t index) const {
    if (index < navigationMenuButtons.size())
        if (MenuButtonV2* b = navigationMenuButtons[index].get()) SwitchOn(b->toggle);
}

void InventoryInfoPopupView::PressedGoTo() {
    const C first =
        itemObject && !itemObject->Currencies.empty() ? itemObject->Currencies.front() : C::Nether;
    const bool any = itemObject && !itemObject->Currencies.empty();
    if (any) switch (first) {
            case C::Hearts:
                SwitchOnMenu(2);
                Press(reliquaryButton);
                SwitchOn(reliquaryUpgradeTab);
                break;
            case C::CoffinsNormal:
            case C::CoffinsFaction:
                SwitchOnMenu(1);
                SwitchOn(minionSummonTab);
                SwitchOn(first == C::CoffinsNormal ? minionSummonNormalTab
                                                   : minionSummonFactionTab);
                break;
            case C::TombsToken:
                SwitchOnMenu(2);
                Press(tombOfRuinButton);
                break;
            case C::Pages:
            case C::Scrolls:
            case C::TomesNecromancer:
            case C::TomesZombie:
            case C::TomesSkeletal:
            case C::TomesEthereal:
            case C::TomesVampiric:
                SwitchOnMenu(3);
                SwitchOn(necromancerSkillsTab);
                break;
            default:
                break;
        }
    Hide();
}

void InventoryInfoPopupView::OnDisable() {
    Popup::OnDisable();
    BagSlotPopup::SetData(nullptr, nullptr);
    itemObject = nullptr;
    if (Title) Title->text.clear();
    if (Description) Description->text.clear();
    if (Preview)
        for (engine::SceneObject* child : Preview->children()) engine::Engine::Destroy(*child);
}

}  // namespace dusk
