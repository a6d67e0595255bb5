#include "campaign/tombs/StartTombPopupView.h"

#include <fmt/format.h>

#include <boost/describe/enum_to_string.hpp>

#include "campaign/tombs/TombsManager.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "inventory/BagObject.h"
#include "inventory/InventoryManager.h"

namespace dusk {

BagObject* StartTombPopupView::TombTeam(RaceType faction) {
    const char* name = nullptr;
    switch (faction) {
        case RaceType::Zombie:
            name = "Inventory/Bags/TombsTeamBagZombie";
            break;
        case RaceType::Skeletal:
            name = "Inventory/Bags/TombsTeamBagSkeleton";
            break;
        case RaceType::Ethereal:
            name = "Inventory/Bags/TombsTeamBagEthereal";
            break;
        case RaceType::Vampiric:
            name = "Inventory/Bags/TombsTeamBagVampiric";
            break;
        default:
            return nullptr;
    }
    return &engine::Resources::Load<BagObject>(name);
}

void StartTombPopupView::Open(ViewModel model) {
    _model = std::move(model);
    if (engine::ui::Label* t = title.get()) t->text = _model.titel;
    if (engine::ui::Label* e = enemiesText.get()) {
        std::string lines;
        for (const EnemySpawnDetail& d : _model.enemies)
            if (d.enemy)
                lines += fmt::format(
                    "{} x{}\n", boost::describe::enum_to_string(d.enemy->Type(), "?"), d.amount);
        e->text = lines;
    }
    object().SetActive(true);
    Show();
}

void StartTombPopupView::Submit() {
    BagObject* team = TombTeam(TombsManager::CurrentFaction());
    if (team && team->Count() == 0) team = InventoryManager::TeamBag();
    TombsManager::SelectTeam(team);
    object().SetActive(false);
    if (_model.OnSubmit) _model.OnSubmit();
}

}  // namespace dusk
