/*
 * Converts, creates and registers generators by trying every class in one type list. A class
 * missing from AllGenerators is therefore neither stored, read back, created nor registered here.
 */
#include "economy/Generators.h"

#include <tuple>

#include "platform/Nrbf.h"

namespace dusk {

namespace {

using AllGenerators =
    std::tuple<ZombieGenerator, SkeletonGenerator, GraveWolfGenerator, GhostGenerator,
               GhoulGenerator, FlyingSkullGenerator, SkeletonWarriorGenerator,
               FrankenzombieGenerator, WraithGenerator, EliteSkeletonGenerator, GargantuanGenerator,
               BattleNecromancerGenerator>;

// Calls f with a default-built object of each class, in list order; callers use it for its type,
// and CreateGenerator also asks it for its Type().
template <class F>
void ForEachGenerator(F&& f) {
    std::apply([&](auto... g) { (f(g), ...); }, AllGenerators{});
}

}  // namespace

// The stream holds a generator under its own class, so it is shared as that class.
GeneratorRef ToGeneratorRef(const std::shared_ptr<IGenerator>& g) {
    GeneratorRef stored;
    if (!g) return stored;
    ForEachGenerator([&](auto tag) {
        using G = decltype(tag);
        // Each listed class derives directly from Generator, so the order of the casts does not
        // matter. The result shares ownership with g.
        if (stored.IsNull())
            if (auto typed = std::dynamic_pointer_cast<G>(g)) stored = GeneratorRef(typed);
    });
    return stored;
}

std::shared_ptr<IGenerator> AsGenerator(const platform::Object& stored) {
    std::shared_ptr<IGenerator> g;
    ForEachGenerator([&](auto tag) {
        using G = decltype(tag);
        if (!g)
            if (auto typed = stored.Share<G>()) g = typed;
    });
    return g;
}

// A generator built from a parent starts at tier 1, even when the parent is null; a default-built
// one stays at tier 0.
Generator::Generator(std::shared_ptr<IGenerator> parentGenerator)
    : parent(ToGeneratorRef(parentGenerator)) {
    SetTier(1);
}

std::shared_ptr<IGenerator> CreateGenerator(GeneratorType type,
                                            std::shared_ptr<IGenerator> parent) {
    std::shared_ptr<IGenerator> made;
    ForEachGenerator([&](auto tag) {
        using G = decltype(tag);
        if (!made && tag.Type() == type) made = std::make_shared<G>(parent);
    });
    // Still null when no class in the list reports the requested type.
    return made;
}

void RegisterGenerators() {
    ForEachGenerator([](auto tag) { platform::nrbf::Register<decltype(tag)>(); });
}

}  // namespace dusk
