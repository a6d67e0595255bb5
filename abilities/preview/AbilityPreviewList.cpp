/*
 * Rebuilds a row of ability icons for one minion type: the old buttons go first, then a prefab is
 * instantiated under the container for each listed ability that is not excluded, and its button
 * gets the record and the shared popup.
 */
#include "abilities/preview/AbilityPreviewList.h"

#include <vector>

#include "abilities/AbilityHelper.h"
#include "abilities/preview/AbilityPreviewButton.h"
#include "abilities/records/MinionAbilitiesConfigurationManager.h"
#include "engine/Engine.h"
#include "engine/Prefabs.h"

namespace dusk {

void AbilityPreviewList::SetData(GeneratorType type) {
    const auto* manager = abilities::MinionAbilitiesConfigurationManager::Instance();
    engine::SceneObject* row = container.get();
    if (!row) return;
    // At once, so the old buttons neither show nor take a tap this frame.
    const std::vector<engine::SceneObject*> old = row->children();
    for (engine::SceneObject* c : old) engine::Engine::DestroyNow(*c);
    // Looked up only after the row is cleared, so a missing manager or list does not leave another
    // type's icons behind.
    const abilities::MinionAbilities* list = manager ? manager->GetByType(type) : nullptr;
    if (!list) return;
    for (const abilities::AbilityReferenceDataBase* a : list->abilities) {
        if (manager->ExcludedFromPreview(a)) continue;
        engine::SceneObject& made = engine::Prefabs::Instantiate(abilityTemplate, row);
        made.name = AbilityHelper::RemoveSpaces(a->ability().title);  // reachable by path
        if (auto* b = made.GetComponent<AbilityPreviewButton>())
            b->SetData(type, a->ability(), popup.get());
    }
}

}  // namespace dusk
