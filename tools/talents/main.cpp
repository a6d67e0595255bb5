// Maintainer tool for the grimoire's branch files (assets/Talents/*.json):
//   talents check FILE...          unique indices, links naming talents, costs, races
//   talents import FILE SHEET      takes a spreadsheet export's values, keeping the layout
//   talents renumber FILE          numbers the talents from the roots outward
// A file is rewritten whole and atomically, and only its "data" changes; a file that does not
// read is reported and left as it is.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "economy/BranchConfigReference.h"
#include "economy/TalentManager.h"
#include "economy/views/NodeBranchEditorView.h"
#include "economy/views/gog/Extensions.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "platform/DataFolder.h"
#include "platform/Json.h"
#include "scenes/GrimoireScreen.h"

namespace {

using namespace dusk;

int Usage() {
    std::fprintf(stderr,
                 "usage: talents check FILE...\n"
                 "       talents import FILE SHEET\n"
                 "       talents renumber FILE\n");
    return 2;
}

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct BranchFile {
    std::filesystem::path path;
    nlohmann::ordered_json whole;
    BranchConfig branch;
};

BranchFile Load(const std::filesystem::path& path) {
    BranchFile f{path, nlohmann::ordered_json::parse(ReadText(path)), {}};
    auto data = f.whole.find("data");
    if (data == f.whole.end()) throw std::runtime_error(path.string() + ": no \"data\"");
    platform::json::ReadValue(*data, f.branch);
    return f;
}

void Store(BranchFile& f) {
    f.whole["data"] = platform::json::ToJson(f.branch);
    platform::WriteFileAtomically(f.path, f.whole.dump(2) + "\n");
}

// Every problem of the branch, one a line; none for a sound branch.
std::vector<std::string> Problems(const BranchConfig& branch) {
    std::vector<std::string> out;
    if (std::string why = ValidationError(branch); !why.empty()) out.push_back(why);
    for (const TalentConfig& t : branch.talents) {
        const std::string name = "talent " + std::to_string(t.index);
        if (t.cost.empty()) out.push_back(name + " has no tiers");
        for (const CurrencyInt& c : t.cost)
            if (c.amount <= 0) out.push_back(name + " has a tier that costs nothing");
        if (!boost::describe::enum_to_string(t.faction, nullptr))
            out.push_back(name + " names no race");
        if (!boost::describe::enum_to_string(t.minion, nullptr))
            out.push_back(name + " names no minion type");
        const RaceType race = gog::Extensions::MinionFaction(t.minion);
        if (t.minion != GeneratorType::None && race != RaceType::All && race != t.faction)
            out.push_back(name + "'s minion is of another race than its own");
    }
    return out;
}

int Check(const std::vector<std::string>& files) {
    int bad = 0;
    for (const std::string& file : files) {
        try {
            const BranchFile f = Load(file);
            for (const std::string& p : Problems(f.branch)) {
                std::printf("%s: %s\n", file.c_str(), p.c_str());
                ++bad;
            }
        } catch (const std::exception& e) {
            std::printf("%s: %s\n", file.c_str(), e.what());
            ++bad;
        }
    }
    if (bad == 0) std::printf("%zu branch files: sound\n", files.size());
    return bad == 0 ? 0 : 1;
}

int Import(const std::string& file, const std::string& sheet) {
    BranchFile f = Load(file);
    BranchConfigReference reference;
    reference.data = f.branch;
    reference.GoogleSheetJson = ReadText(sheet);
    reference.TryLoadGoogleSheetJson();
    f.branch.talents = reference.GoogleSheetConfig;
    if (auto problems = Problems(f.branch); !problems.empty()) {
        for (const auto& p : problems) std::printf("%s: %s\n", sheet.c_str(), p.c_str());
        std::printf("%s: left as it was\n", file.c_str());
        return 1;
    }
    Store(f);
    std::printf("%s: %zu talents from the sheet\n", file.c_str(), f.branch.talents.size());
    return 0;
}

// The links of a branch as pairs of talents, each talent named by its place in `talents`.
std::multiset<std::pair<size_t, size_t>> LinkPairs(const std::vector<TalentConfig>& talents) {
    std::multiset<std::pair<size_t, size_t>> pairs;
    for (size_t k = 0; k < talents.size(); ++k)
        for (int32_t link : talents[k].links)
            for (size_t p = 0; p < talents.size(); ++p)
                if (talents[p].index == link) pairs.emplace(k, p);
    return pairs;
}

// Why the renumbered branch means something else than the one read, or nothing: the same
// talents (apart from their numbers) linked the same way.
std::string ChangedMeaning(const std::vector<TalentConfig>& before,
                           const std::vector<TalentConfig>& after) {
    if (before.size() != after.size())
        return std::to_string(before.size()) + " talents would become " +
               std::to_string(after.size());
    // Each talent keeps its position, which no two share in a sound layout.
    std::vector<size_t> placeOf(before.size(), before.size());
    for (size_t k = 0; k < before.size(); ++k) {
        for (size_t n = 0; n < after.size(); ++n) {
            TalentConfig a = before[k], b = after[n];
            a.index = b.index = 0;
            a.links.clear();
            b.links.clear();
            if (platform::json::ToJson(a) == platform::json::ToJson(b)) {
                placeOf[k] = n;
                break;
            }
        }
        if (placeOf[k] == before.size())
            return "talent " + std::to_string(before[k].index) + " would not be kept as it is";
    }
    std::multiset<std::pair<size_t, size_t>> moved;
    for (auto [child, parent] : LinkPairs(before)) moved.emplace(placeOf[child], placeOf[parent]);
    if (moved != LinkPairs(after)) return "the links would change";
    return {};
}

// The editor's own renumbering, over the branch laid out in a scene of its own. A branch the
// editor would read wrongly (an index used twice, a link to no talent) is refused unchanged.
int Renumber(const std::string& file) {
    BranchFile f = Load(file);
    if (std::string why = ValidationError(f.branch); !why.empty()) {
        std::printf("%s: %s\n%s: left as it was\n", file.c_str(), why.c_str(), file.c_str());
        return 1;
    }
    engine::Log::SetEcho(false);
    engine::Scenes::Register(0, "Editor", [](engine::Scene&) {});
    engine::Scenes::Load(0);
    GrimoireScreen::Register();
    TalentManager* manager = TalentManager::Instance();
    if (!manager || !manager->necroBranchRemote) throw std::runtime_error("no grimoire asset");
    BranchConfigReference& scratch = *manager->necroBranchRemote;
    scratch.useRemote = false;
    scratch.data = f.branch;
    engine::SceneObject& root = engine::Scenes::Active()->CreateObject("Editor");
    auto& editor = root.AddComponent<NodeBranchEditorView>();
    editor.faction = RaceType::Necromancer;
    editor.nodeContainer = &root.CreateChild("Nodes");
    editor.lineContainer = &root.CreateChild("Lines");
    editor.nodeTemplate = GrimoireScreen::kMockNodePrefab;
    editor.lineTemplate = GrimoireScreen::kLinePrefab;
    editor.FromConfig();
    // The editor's write-back keeps the record of each new index's old holder; here each
    // talent keeps its own record, only its number and its links' numbers change.
    std::map<const NodeViewMock*, TalentConfig> own;
    for (size_t k = 0; k < editor.Nodes().size(); ++k)
        own[editor.Nodes()[k].get()] = f.branch.talents.at(k);
    editor.FromView();
    std::vector<TalentConfig> renumbered;
    for (const auto& node : editor.Nodes())
        renumbered.push_back(gog::Extensions::FromMock(own.at(node.get()), *node));
    if (std::string why = ChangedMeaning(f.branch.talents, renumbered); !why.empty()) {
        std::printf("%s: %s\n%s: left as it was\n", file.c_str(), why.c_str(), file.c_str());
        return 1;
    }
    f.branch.talents = std::move(renumbered);
    Store(f);
    std::printf("%s: %zu talents renumbered\n", file.c_str(), f.branch.talents.size());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return Usage();
    try {
        if (args[0] == "check" && args.size() >= 2) return Check({args.begin() + 1, args.end()});
        if (args[0] == "import" && args.size() == 3) return Import(args[1], args[2]);
        if (args[0] == "renumber" && args.size() == 2) return Renumber(args[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "talents: %s\n", e.what());
        return 1;
    }
    return Usage();
}
