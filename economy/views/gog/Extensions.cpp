#include "economy/views/gog/Extensions.h"

#include "economy/TalentDTO.h"
#include "economy/views/NodeViewBase.h"
#include "economy/views/NodeViewMock.h"
#include "economy/views/NodeViewModel.h"
#include "ui/NodeMockModel.h"

namespace dusk::gog {

NodeMockModel& Extensions::FromConfig(NodeMockModel& mock, const TalentConfig& config) {
    mock.index = config.index;
    mock.links = config.links;
    mock.faction = config.faction;
    mock.minion = config.minion;
    return mock;
}

TalentConfig& Extensions::FromMock(TalentConfig& config, const NodeViewMock& viewBase) {
    config.index = viewBase.model.index;
    config.links = viewBase.model.links;
    config.position = viewBase.LocalPosition();
    return config;
}

TalentConfig& Extensions::FromViewModel(TalentConfig& config, const NodeViewModel& model) {
    config.index = model.index;
    config.type = model.type;
    config.requireAllLinks = model.requireAllLinks;
    config.links = model.links;
    config.statModifier = model.statModifier;
    config.faction = model.faction;
    config.cost = model.cost;
    return config;
}

TalentConfig& Extensions::FromView(TalentConfig& config, const NodeViewBase& viewBase) {
    FromViewModel(config, viewBase.model);
    config.position = viewBase.LocalPosition();
    return config;
}

TalentConfig& Extensions::FromGoogle(TalentConfig& config, const TalentConfig& google) {
    config.cost = google.cost;
    config.minion = google.minion;
    config.type = google.type;
    config.faction = google.faction;
    config.statModifier = google.statModifier;
    return config;
}

TalentConfig& Extensions::GoogleFromLocal(TalentConfig& google, const TalentConfig& config) {
    google.position = config.position;
    google.links = config.links;
    google.requireAllLinks = config.requireAllLinks;
    if (google.minion != GeneratorType::None) google.faction = MinionFaction(google.minion);
    return google;
}

RaceType Extensions::MinionFaction(GeneratorType minion) {
    using G = GeneratorType;
    switch (minion) {
        case G::Zombie:
        case G::Frankenzombie:
        case G::WitchDoctor:
            return RaceType::Zombie;
        case G::Skeleton:
        case G::SkeletonWarrior:
        case G::EliteSkeleton:
        case G::Gargantuan:
            return RaceType::Skeletal;
        case G::Ghost:
        case G::FlyingSkull:
        case G::Wraith:
        case G::Fanatic:
        case G::Wisp:
            return RaceType::Ethereal;
        case G::GraveWolf:
        case G::Ghoul:
        case G::Drinker:
        case G::BloodGolem:
        case G::Thrall:
        case G::Bat:
        case G::ScarletSword:
            return RaceType::Vampiric;
        case G::BattleNecromancer:
            return RaceType::Necromancer;
        default:
            return RaceType::All;
    }
}

NodeViewModel& Extensions::FromConfig(NodeViewModel& model, const TalentConfig& config) {
    model.index = config.index;
    model.links = config.links;
    model.requireAllLinks = config.requireAllLinks;
    model.type = config.type;
    model.statModifier = config.statModifier;
    model.minion = config.minion;
    model.faction = config.faction;
    model.cost = config.cost;
    return model;
}

NodeViewModel& Extensions::FromTalent(NodeViewModel& model, const TalentDTO& talent) {
    FromConfig(model, talent.Config);
    model.progress = talent.Progress.progress;
    model.branchFaction = talent.Branch;
    return model;
}

NodeViewModel& Extensions::FromProgress(NodeViewModel& model, const TalentProgress& progress) {
    model.progress = progress.progress;
    return model;
}

}  // namespace dusk::gog
