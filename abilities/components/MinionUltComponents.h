/*
 * Declares the state that five ultimates keep between calls and the hooks through which their base
 * classes drive them. Protected overrides hold the effects, while public methods start, stop or
 * test an ability. The macro lines at the end name the ability record and the configured fields of
 * each component; running state such as the current target or jump is left out of them.
 */
#pragma once
// Ordinary minions' (and a few enemies') ultimates: the vanishing slashes, the dash that fires
// at everything around, the pushing strike, the channelled slams that slow attacks more each
// time, and the spin that drives the unit from enemy to enemy while it hurts itself.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "abilities/framework/ChannelUltAbilityComponent.h"
#include "abilities/framework/UltComponent.h"
#include "abilities/framework/UltTriggerComponent.h"
#include "abilities/records/AbilityRecords.h"
#include "core/units/TargetRef.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/fx/SpriteRenderer.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Collider.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::battle {

// A forward declaration is enough for the Ref member below; the source file includes the full
// class before using it.
class ProjectileSpawnPositionComponent;

class SanguineSlashComponent : public UltComponent<::dusk::SanguineSlash> {
  public:
    // Kept between slashes and casts. Entries can go stale, so GetTarget tests them before handing
    // one out.
    std::vector<TargetRef> _inRangeTargets;
    engine::Ref<engine::CircleCollider> rangeCollider;
    uint32_t layerMask = 0;  // the other side's layer
    engine::Ref<engine::SpriteRenderer> _renderer, shadow;
    std::string effectTemplate;
    // The first delay follows every slash, the last one included, and the second comes once before
    // the unit reappears: three slashes at these defaults hide it for 0.3 + 0.2 = 0.5 seconds.
    float delayBetweenSlashes = 0.1f, endDelay = 0.2f;
    float effectSize = 1;
    // Added to the target's position as it is, without turning or scaling.
    engine::Vec3 effectOffset{};
    engine::Ref<engine::SceneObject> animatedEffect;
    std::set<ITargetable*> hits;  // cleared at each cast; nothing fills it

    float Range() const { return Ability().range; }
    bool IsValid(ITargetable* t);
    // A random candidate in range: the last search's while one of them is still valid.
    ITargetable* GetTarget();
    void OnEnable() override;
    void ValidateTemplate() override;

  protected:
    void OnInitialized() override;
    engine::Routine<> AbilityRoutine() override;

  private:
    void Show(bool visible);
};

// Puts a cooldown of its own on top of the base class's conditions for casting.
class SpinnyDeathComponent : public UltComponent<SpinnyDeath> {
  public:
    uint32_t layerMask = 0;
    engine::Ref<engine::CircleCollider> areaOfEffect;
    std::string projectile;  // a projectile prefab
    engine::Ref<ProjectileSpawnPositionComponent> _spawnPositionComponent;
    // True from the cast until its routine ends, the closing dash included.
    bool _active = false;
    // Serves two clocks: the length of the channel and the cooldown, which both run from here.
    float _startChannelTime = 0;

    bool OnCooldown() const;
    bool CanCast() override;
    void ValidateTemplate() override;
    // One volley: a projectile at every opposing unit in the area.
    void Fire();

  protected:
    void OnInitialized() override;
    engine::Routine<> AbilityRoutine() override;
};

class ThisIsDeathComponent : public UltTriggerComponent<::dusk::ThisIsDeath> {
  public:
    engine::Ref<engine::Collider> collider2D;
    uint32_t layerMask = 0;
    // Multiplied by the record's force without being normalized, so {0, 2} pushes twice as hard as
    // {0, 1}. Every unit is pushed the same way, not outwards from the striker.
    engine::Vec2 force{0, 1};
    void OnStart() override;

  protected:
    void AbilityEffect() override;
};

class SlamJamComponent : public ChannelUltAbilityComponent<::dusk::SlamJam> {
  public:
    static inline const int AnimationSpeedFloat = engine::Animator::StringToHash("channelSpeed");

    engine::Ref<engine::CircleCollider> areaOfEffect;
    uint32_t layerMask = 0;
    std::string effectTemplate;
    float effectSize = 1;
    // Number of the slam that comes next, counted from 1 once a channel starts; it also sets the
    // strength of the slow.
    int32_t currentJump = 0;

    float AnimationSpeed() const { return Ability().animationSpeed; }
    void ValidateTemplate() override;
    void StartChanneling() override;

  protected:
    void OnInitialized() override;
    engine::Routine<> OnHit(float animationDuration, float animationNormalizedTime,
                            float animationSpeed) override;
};

class SpinToWinComponent : public ChannelUltAbilityComponent<::dusk::SpinToWin> {
  public:
    uint32_t layerMask = 0;
    engine::Ref<engine::Collider> areaOfEffect;
    // Chosen by UpdateTarget and chased in OnPhysicsStep; a handle, because the unit may die
    // between two steps.
    TargetRef _target;
    // At clock 0 this makes the last hit 1 second old, beyond the half second that counts as
    // contact.
    float lastHit = -1;
    // Seconds of contact since the last choice of target; UpdateTarget sets it back to 0.
    float sameTarget = 0;
    float startChannelTime = 0;

    float Speed() const;
    void StartChanneling() override;
    void StopChannel() override;
    void OnTick() override;
    void OnPhysicsStep() override;
    void UpdateTarget();

  protected:
    engine::Routine<> OnHit(float animationDuration, float animationNormalizedTime,
                            float animationSpeed) override;

  private:
    engine::Routine<> SelfDamage();
    // Lets StopChannel end the self-damage, whose loop otherwise runs for as long as the unit
    // lives.
    engine::RoutineHandle selfDamage_;
};

DUSK_COMPONENT(SanguineSlashComponent, (),
               (ability, rangeCollider, layerMask, _renderer, shadow, effectTemplate,
                delayBetweenSlashes, endDelay, effectSize, effectOffset, animatedEffect))
DUSK_COMPONENT(SpinnyDeathComponent, (),
               (ability, layerMask, areaOfEffect, projectile, _spawnPositionComponent))
DUSK_COMPONENT(ThisIsDeathComponent, (),
               (ability, abilityEffectTiming, animationDuration, audioClip, audioSourceTemplate,
                keepFiring, collider2D, layerMask, force))
DUSK_COMPONENT(SlamJamComponent, (),
               (ability, abilityEffectTiming, audioSourceTemplate, loopAudioClip, triggerAudioClip,
                triggerAudioClipDelay, areaOfEffect, layerMask, effectTemplate, effectSize))
DUSK_COMPONENT(SpinToWinComponent, (),
               (ability, abilityEffectTiming, audioSourceTemplate, loopAudioClip, triggerAudioClip,
                triggerAudioClipDelay, layerMask, areaOfEffect))

}  // namespace dusk::battle
