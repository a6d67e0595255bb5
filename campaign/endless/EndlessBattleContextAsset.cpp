/*
 * Rebuilds the minions of the endless battle whenever the items of the fallback team's bag change.
 * Bind resolves that bag from the JSON, OnEnable subscribes to it, and each change event ends in
 * ReloadMinions.
 */
#include "campaign/endless/EndlessBattleContextAsset.h"

#include "engine/Resources.h"
#include "platform/Json.h"

namespace dusk {

void EndlessBattleContextAsset::Bind(std::string_view json) {
    BattleContext::Bind(json);
    EndlessBattleContextNames n;
    platform::json::Read(json, n);
    Environment = n.Environment;
    battle::BattleContextNames names;
    platform::json::Read(json, names);
    // The same asset as the base's team, held to follow its changes.
    team_ = names.fallbackTeam.empty() ? nullptr
                                       : &engine::Resources::Load<BagObject>(names.fallbackTeam);
}

void EndlessBattleContextAsset::OnEnable() {
    // The subscribed bag is kept apart from team_, so a Bind between enable and disable cannot
    // make OnDisable unsubscribe from the wrong bag.
    subscribed_ = team_;
    if (subscribed_) subscribed_->OnItemsChanged.Add(this, &EndlessBattleContextAsset::TeamChanged);
}

void EndlessBattleContextAsset::OnDisable() {
    if (subscribed_)
        subscribed_->OnItemsChanged.Remove(this, &EndlessBattleContextAsset::TeamChanged);
    subscribed_ = nullptr;
}

void EndlessBattleContextAsset::TeamChanged(BagObject& /*bag*/,
                                            const BagObject::ItemsEventArgs* /*args*/) {
    ReloadMinions();
}

}  // namespace dusk
