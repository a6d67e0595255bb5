#pragma once
// The row of ability icons under a minion card: one button per ability of the minion type's
// list, in list order, leaving out those the list excludes from previews.
#include <string>

#include "core/types/GeneratorType.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "inventory/IAbilityPreview.h"

namespace dusk {

class AbilityPreviewPopup;

class AbilityPreviewList : public engine::Behaviour, public IAbilityPreview {
  public:
    GeneratorType _debugType = GeneratorType::Zombie;
    std::string abilityTemplate;  // the prefab of one AbilityPreviewButton
    engine::Ref<engine::SceneObject> container;
    engine::Ref<AbilityPreviewPopup> popup;

    // Replaces the row's buttons at once with those of `type`; a type without a list leaves
    // the row empty.
    void SetData(GeneratorType type) override;
    void Debug() { SetData(_debugType); }
};

}  // namespace dusk
