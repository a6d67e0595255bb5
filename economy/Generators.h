#pragma once
// The generators of the game's first, purely idle form: one per minion kind the player owned,
// with a tier. The idle save still carries that list so the conversion of old progress can
// grant cards for it once; nothing else uses it. The enemy records of that form stay declared
// with the save's records but are never stored.
#include <cstdint>
#include <memory>
#include <string>

#include "core/types/EnemyType.h"
#include "core/types/GeneratorType.h"
#include "engine/Ref.h"
#include "platform/Interface.h"
#include "platform/Record.h"

namespace dusk {

class EnemyController;  // the battle's enemy controller; only named here

class IGenerator {
  public:
    virtual ~IGenerator() = default;
    virtual GeneratorType Type() const = 0;
    virtual std::string JSON_KEY() const = 0;
    virtual bool Locked() const = 0;
    virtual void SetLocked(bool value) = 0;
    virtual std::shared_ptr<IGenerator> Parent() const = 0;
    virtual int32_t Tier() const = 0;
    virtual void SetTier(int32_t value) = 0;
};
DUSK_INTERFACE(IGenerator, "Quillmoss.Viri.IGenerator")

// A generator as the stream holds it (declared as the interface).
using GeneratorRef = platform::Interface<IGenerator>;

// The generator a stored reference holds; null for null and for anything that is not one of
// the generator classes.
std::shared_ptr<IGenerator> AsGenerator(const platform::Object& stored);
// A generator as the stream holds it: under its own class.
GeneratorRef ToGeneratorRef(const std::shared_ptr<IGenerator>& g);

class Generator : public IGenerator {
  public:
    // Members behind the properties; the stream names them as the properties' fields.
    bool locked = false;
    GeneratorRef parent;
    int32_t tier = 0;

    Generator() = default;
    explicit Generator(std::shared_ptr<IGenerator> parentGenerator);

    bool Locked() const override { return locked; }
    void SetLocked(bool value) override { locked = value; }
    std::shared_ptr<IGenerator> Parent() const override { return AsGenerator(parent); }
    int32_t Tier() const override { return tier; }
    void SetTier(int32_t value) override { tier = value; }

    bool operator==(const Generator& o) const {
        return locked == o.locked && tier == o.tier && parent == o.parent;
    }
};
DUSK_RECORD(Generator, "Quillmoss.Viri.Generator", (), (locked, parent, tier))

#define DUSK_GENERATOR(Class, TypeValue, Key)                                         \
    class Class : public Generator {                                                  \
      public:                                                                         \
        Class() = default;                                                            \
        explicit Class(std::shared_ptr<IGenerator> parentGenerator)                   \
            : Generator(std::move(parentGenerator)) {}                                \
        GeneratorType Type() const override { return GeneratorType::TypeValue; }      \
        std::string JSON_KEY() const override { return Key; }                         \
        bool operator==(const Class& o) const { return Generator::operator==(o); }    \
    };                                                                                \
    DUSK_RECORD(Class, "Quillmoss.Viri." #Class, (Generator), ())                     \
    DUSK_STORED_NAMES(Class, "locked", "Generator+<Locked>k__BackingField", "parent", \
                      "Generator+<Parent>k__BackingField", "tier",                    \
                      "Generator+<Tier>k__BackingField")

DUSK_GENERATOR(ZombieGenerator, Zombie, "zombie")
DUSK_GENERATOR(SkeletonGenerator, Skeleton, "skeleton")
DUSK_GENERATOR(GraveWolfGenerator, GraveWolf, "gravewolf")
DUSK_GENERATOR(GhostGenerator, Ghost, "ghost")
DUSK_GENERATOR(GhoulGenerator, Ghoul, "ghoul")
DUSK_GENERATOR(FlyingSkullGenerator, FlyingSkull, "flyingskull")
DUSK_GENERATOR(SkeletonWarriorGenerator, SkeletonWarrior, "lightskeleton")
DUSK_GENERATOR(FrankenzombieGenerator, Frankenzombie, "frankenzombie")
DUSK_GENERATOR(WraithGenerator, Wraith, "wraith")
DUSK_GENERATOR(EliteSkeletonGenerator, EliteSkeleton, "eliteskeleton")
DUSK_GENERATOR(GargantuanGenerator, Gargantuan, "gargantuan")
DUSK_GENERATOR(BattleNecromancerGenerator, BattleNecromancer, "battlenecromancer")
#undef DUSK_GENERATOR

// A new generator of `type` unlocked from `parent` (tier 1, unlocked), or null for a minion
// kind that never had a generator.
std::shared_ptr<IGenerator> CreateGenerator(GeneratorType type, std::shared_ptr<IGenerator> parent);
// Makes the generator classes readable from save streams.
void RegisterGenerators();

// Marker of the old enemy definitions.
class IEnemyOld {
  public:
    virtual ~IEnemyOld() = default;
};

// The enemy definition of the old idle form; nothing creates or reads it.
class EnemyOld : public IEnemyOld {
  public:
    int32_t limit = 0;
    int32_t tier = 0;
    bool percentHealth = false;
    double movementSpeed = 0;
    double baseHealth = 0;
    double growthHealth = 0;
    double modifierHealth = 0;
    double baseDamage = 0;
    double growthDamage = 0;
    double modifierDamage = 0;
    double baseHitSpeed = 0;
    double growthHitSpeed = 0;

  protected:
    EnemyOld() = default;
};
DUSK_RECORD(EnemyOld, "Quillmoss.Viri.EnemyOld", (),
            (limit, tier, percentHealth, movementSpeed, baseHealth, growthHealth, modifierHealth,
             baseDamage, growthDamage, modifierDamage, baseHitSpeed, growthHitSpeed))

// An enemy of the old form with its battle controller; nothing creates or reads it, and it is
// not stored (a scene object has no place in a save).
struct EnemyDetails {
    EnemyType type{};
    engine::Ref<EnemyController> controller;
};

}  // namespace dusk
