#pragma once
// Generator and its twelve kinds (ZombieGenerator to BattleNecromancerGenerator, one per minion
// kind the player owned, with a tier): the generators of the game's first, purely idle form.
// The idle save still carries that list so the conversion of old progress can grant cards for
// it once; nothing else uses it.
#include <cstdint>
#include <memory>
#include <string>

#include "core/types/GeneratorType.h"
#include "economy/IGenerator.h"
#include "platform/Interface.h"
#include "platform/Record.h"

namespace dusk {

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

}  // namespace dusk
