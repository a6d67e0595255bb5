#pragma once
// Didozo's look per skin: its sprite, flame and trail, and each skin's particle effect.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/fx/Material.h"

namespace dusk::engine {
class SpriteRenderer;
class TrailRenderer;
}  // namespace dusk::engine

namespace dusk {

class WardrobeSkin;
using WardrobeSkinRef = engine::Ref<WardrobeSkin>;

class ReskinDidozo : public engine::Behaviour {
  public:
    struct SkinStruct {
        WardrobeSkinRef WardrobeSkin;
        engine::Ref<engine::Material> FlameMaterial;
        engine::Color FlameColor = engine::Color::White();
        engine::Ref<engine::Material> TrailMaterial;
        engine::Color TrailColor[2] = {engine::Color::White(), engine::Color(1, 1, 1, 0)};
        engine::Ref<engine::SceneObject> ParticleEffect;
    };

    std::vector<SkinStruct> Skins;
    engine::Ref<engine::SpriteRenderer> sprite;
    engine::Ref<engine::SpriteRenderer> flame;
    engine::Ref<engine::TrailRenderer> trail;

    void OnStart() override;
};

}  // namespace dusk
