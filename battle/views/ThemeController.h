#pragma once
// Swaps the object's material for the season's; an empty slot keeps the current one.
#include "engine/Ref.h"
#include "engine/fx/Material.h"
#include "ui/SeasonApplier.h"

namespace dusk {

class ThemeController : public SeasonApplier {
  public:
    engine::Ref<engine::Material> Spring;
    engine::Ref<engine::Material> Summer;
    engine::Ref<engine::Material> Autumn;
    engine::Ref<engine::Material> Winter1;
    engine::Ref<engine::Material> Winter2;
    engine::Ref<engine::Material> Winter3;

    // The slot of `season`; none outside the six seasons.
    engine::Material* MaterialOf(SeasonType season) const;

  protected:
    void Apply(SeasonType season) override;
};

// Gives the battle ground the season's grass sprite.
class GrassBackgroundThemeController : public SeasonApplier {
  protected:
    void Apply(SeasonType season) override;
};

// Keeps the object only in its own season.
class ThemeAsset : public SeasonApplier {
  public:
    SeasonType Theme = SeasonType::Spring;

  protected:
    void Apply(SeasonType season) override;
};

}  // namespace dusk
