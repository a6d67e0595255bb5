/*
 * Opens the start popup of a tomb with the team of the selected faction. ShowPopup finds the team
 * through TombTeam, narrows the card list to that faction, shows the team's bag, selects the team
 * in TombsManager and then lets the base class open with the caller's view model.
 */
#include "campaign/tombs/StartTombPopupView.h"

#include <fmt/format.h>

#include <stdexcept>

#include "campaign/tombs/TombsManager.h"
#include "inventory/BagObject.h"
#include "inventory/BagView.h"
#include "inventory/InventoryPooledDataProvider.h"

namespace dusk {

BagObject* StartTombPopupView::TombTeam(RaceType faction) const {
    switch (faction) {
        case RaceType::Zombie:
            return ZombieTeam;
        case RaceType::Skeletal:
            return SkeletonTeam;
        case RaceType::Ethereal:
            return EtherealTeam;
        case RaceType::Vampiric:
            return VampiricTeam;
        default:
            return nullptr;
    }
}

void StartTombPopupView::ShowPopup(ViewModel viewModel) {
    const RaceType faction = TombsManager::CurrentFaction();
    BagObject* team = TombTeam(faction);
    // Checked before anything is assigned, so a race without a team leaves the popup and the
    // selection as they were.
    if (!team)
        throw std::invalid_argument(
            fmt::format("StartTombPopupView: no tomb team for race {}", static_cast<int>(faction)));
    teamBag = team;
    if (InventoryPooledDataProvider* cards = list.get()) {
        // All four flags are written on each opening, which also switches off the previous
        // faction's filter.
        cards->SetEthereal(faction == RaceType::Ethereal);
        cards->SetSkeletal(faction == RaceType::Skeletal);
        cards->SetVampiric(faction == RaceType::Vampiric);
        cards->SetZombie(faction == RaceType::Zombie);
        cards->SetIgnore(team);
        cards->UpdateData(false);  // the filters alone do not rebuild the list
    }
    if (BagView* view = teamView.get()) view->SetBag(team);
    // A context assigned beforehand is kept; the manager's is the fallback.
    if (!contextReference)
        if (TombsManager* m = TombsManager::Instance()) contextReference = m->context.get();
    TombsManager::SelectTeam(team);
    StartLevelPopupView::ShowPopup(std::move(viewModel));
}

}  // namespace dusk
