#pragma once
// Conversions between the grimoire's records (configuration, tree node, editor node, sheet
// row) and the race of a minion type. Each fills its first argument and returns it.
#include "core/types/GeneratorType.h"
#include "core/types/RaceType.h"

namespace dusk {
struct NodeMockModel;
struct NodeViewModel;
struct TalentConfig;
struct TalentDTO;
struct TalentProgress;
class NodeViewBase;
class NodeViewMock;
}  // namespace dusk

namespace dusk::gog {

class Extensions {
  public:
    Extensions() = delete;

    static NodeMockModel& FromConfig(NodeMockModel& mock, const TalentConfig& config);
    // Index and links from the editor node, position from where it stands.
    static TalentConfig& FromMock(TalentConfig& config, const NodeViewMock& viewBase);
    // Everything but the minion, which the tree node does not decide.
    static TalentConfig& FromViewModel(TalentConfig& config, const NodeViewModel& model);
    static TalentConfig& FromView(TalentConfig& config, const NodeViewBase& viewBase);
    // The values a sheet row owns: costs, minion, stat, race and amount.
    static TalentConfig& FromGoogle(TalentConfig& config, const TalentConfig& google);
    // The layout a sheet row takes from the local talent; a minion decides the race.
    static TalentConfig& GoogleFromLocal(TalentConfig& google, const TalentConfig& config);
    static RaceType MinionFaction(GeneratorType minion);

    static NodeViewModel& FromConfig(NodeViewModel& model, const TalentConfig& config);
    static NodeViewModel& FromTalent(NodeViewModel& model, const TalentDTO& talent);
    static NodeViewModel& FromProgress(NodeViewModel& model, const TalentProgress& progress);
};

}  // namespace dusk::gog
