/*
 * Turns the tiers saved for five talent branches into one flat list of stats, and sells further
 * tiers. Configuration and saved progress are kept apart and joined by talent index, so their
 * order need not agree. A purchase runs from the price check through the charge, the new tier and
 * the save to the event. Load and Save both call UpdateStats, which rebuilds the list that the
 * stat queries read, so a direct change to the progress shows in them only after such a rebuild.
 */
#include "economy/TalentManager.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/save/DataManager.h"
#include "core/settings/SettingsManager.h"
#include "economy/IInventory.h"
#include "economy/IMinionPortraits.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "platform/FormatError.h"

namespace dusk {

// All indices are gathered before any link is checked, so a talent may link to one listed after
// it. With talents 1 and 2, a link to 3 is reported. The first problem found ends the check, and
// an empty branch passes.
std::string ValidationError(const BranchConfig& branch) {
    std::set<int32_t> indices;
    for (const auto& t : branch.talents)
        if (!indices.insert(t.index).second)
            return "the index " + std::to_string(t.index) + " is used twice";
    for (const auto& t : branch.talents)
        for (int32_t link : t.links)
            if (!indices.contains(link))
                return "talent " + std::to_string(t.index) + " links to " + std::to_string(link) +
                       ", which no talent has";
    return {};
}

namespace {

// The wildcards count on the stat's side only: a stat for Zombie and None fits every Zombie
// minion, while asking for All finds just the stats that are themselves for All.
bool Matches(const TalentStat& s, RaceType race, GeneratorType minion) {
    return (s.Race == RaceType::All || s.Race == race) &&
           (s.Minion == GeneratorType::None || s.Minion == minion);
}

// The pointer leads into the list itself and holds only while the list lives and does not grow. If
// two entries share an index, the first one is found.
template <class List>
auto* FirstWithIndex(List& list, int index) {
    auto it =
        std::find_if(list.begin(), list.end(), [&](const auto& t) { return t.index == index; });
    return it == list.end() ? nullptr : &*it;
}

}  // namespace

BranchConfigReference* TalentManager::Reference(RaceType faction) const {
    switch (faction) {
        case RaceType::Necromancer:
            return necroBranchRemote.get();
        case RaceType::Zombie:
            return zombieBranchRemote.get();
        case RaceType::Skeletal:
            return skeletonBranchRemote.get();
        case RaceType::Ethereal:
            return etherealBranchRemote.get();
        case RaceType::Vampiric:
            return vampiricBranchRemote.get();
        default:
            return nullptr;
    }
}

// Returns a copy, so a caller must keep it in a local for as long as it uses pointers into it.
BranchConfig TalentManager::Config(RaceType faction) const {
    const BranchConfigReference* r = Reference(faction);
    return r ? r->Value() : BranchConfig{};
}

BranchProgress& TalentManager::Progress(RaceType faction) {
    switch (faction) {
        case RaceType::Necromancer:
            return save.necroProgress;
        case RaceType::Zombie:
            return save.zombieProgress;
        case RaceType::Skeletal:
            return save.skeletonProgress;
        case RaceType::Ethereal:
            return save.etherealProgress;
        case RaceType::Vampiric:
            return save.vampiricProgress;
        default:
            // One per thread and emptied on each call, so whatever was written to it is gone the
            // next time an unknown race is asked for.
            static thread_local BranchProgress scratch;
            scratch = {};
            return scratch;
    }
}

std::vector<TalentDTO> TalentManager::BranchTalents(RaceType branch) {
    std::vector<TalentDTO> out;
    TalentManager* m = Instance();
    if (!m) return out;
    BranchProgress& progress = m->Progress(branch);
    for (const dusk::TalentConfig& config : m->Config(branch).talents) {
        // The prefix dusk:: is needed because the class has functions called TalentConfig and
        // TalentProgress, which hide the types of the same name in here.
        dusk::TalentProgress* p = FirstWithIndex(progress.talents, config.index);
        if (!p) {
            progress.talents.push_back({config.index, 0});
            // Taken only after the list has grown, as growing may move its entries. The result
            // below receives a copy, so later additions do not disturb it.
            p = &progress.talents.back();
        }
        out.push_back({branch, config, *p});
    }
    return out;
}

std::optional<TalentConfig> TalentManager::TalentConfig(RaceType faction, int index) {
    TalentManager* m = Instance();
    if (!m) return std::nullopt;
    BranchConfig branch = m->Config(faction);
    if (auto* c = FirstWithIndex(branch.talents, index)) return *c;
    return std::nullopt;
}

std::optional<TalentProgress> TalentManager::TalentProgress(RaceType faction, int index) {
    TalentManager* m = Instance();
    if (!m) return std::nullopt;
    if (auto* p = FirstWithIndex(m->Progress(faction).talents, index)) return *p;
    return std::nullopt;
}

// Adds no progress record, unlike BranchTalents: a configured talent yields nothing here until
// that function has run for its branch, as it does in every UpdateStats.
std::optional<TalentDTO> TalentManager::NodeDTO(RaceType branch, int index) {
    auto config = TalentConfig(branch, index);
    auto progress = TalentProgress(branch, index);
    if (!config || !progress) return std::nullopt;
    return TalentDTO{branch, *config, *progress};
}

// There is one price per tier, so with three prices a progress of 3 is maxed, and a talent without
// prices is maxed from the start.
bool TalentManager::IsMaxed(const dusk::TalentConfig& config,
                            const dusk::TalentProgress& progress) {
    return progress.progress >= static_cast<int>(config.cost.size());
}

bool TalentManager::CanUpgrade(const dusk::TalentConfig& config,
                               const dusk::TalentProgress& progress) {
    IInventory* inventory = IInventory::Registered();
    if (progress.progress < 0 || IsMaxed(config, progress) || !inventory || !inventory->IsReady())
        return false;
    // Progress counts the tiers bought and is also the index of the next price: at 1, the second
    // price is due. The checks above keep it inside the list.
    const CurrencyInt& price = config.cost[static_cast<size_t>(progress.progress)];
    return inventory->CurrencyAmount(price.type) >= price.amount;
}

bool TalentManager::TryUpgradeTalent(RaceType faction, int index) {
    BranchConfig branch = Config(faction);
    const dusk::TalentConfig* config = FirstWithIndex(branch.talents, index);
    if (!config) return false;
    // While config points into the local copy of the branch, this points into the save itself, so
    // raising it below changes what Save stores.
    dusk::TalentProgress* progress = FirstWithIndex(Progress(faction).talents, index);
    if (!progress || !CanUpgrade(*config, *progress)) return false;
    // Charged first: a failed charge leaves the tier unbought and nothing saved.
    const CurrencyInt price = config->cost[static_cast<size_t>(progress->progress)];
    try {
        IInventory::Get().AddCurrency(price.type, -price.amount);
    } catch (const std::exception& e) {
        engine::Log::Error("TalentManager: talent {} could not be paid: {}", index, e.what());
        return false;
    }
    ++progress->progress;
    // Built after the tier is raised, so it carries the new progress. The event follows Save, so
    // subscribers that query the stats find them rebuilt.
    const NodeEventArgs args{faction, *config, *progress};
    Save();
    if (NodeChanged.HasSubscribers()) NodeChanged.Raise(args);
    return true;
}

const std::vector<TalentStat>& TalentManager::Stats() const {
    // Gives the function something lasting to refer to while the grimoire is locked or there are
    // no settings; the sums below then come to 0.
    static const std::vector<TalentStat> none;
    const bool unlocked = SettingsManager::Instance() && SettingsManager::GrimoireUnlocked();
    return unlocked ? stats : none;
}

std::vector<TalentStat> TalentManager::GetItems(RaceType race, GeneratorType minion) const {
    std::vector<TalentStat> out;
    for (const TalentStat& s : Stats())
        if (Matches(s, race, minion)) out.push_back(s);
    return out;
}

// Adds general and specific bonuses: with 5 for All and None and 3 for Zombie and None, both of
// the type asked for, any Zombie minion gets 8. ExactStat for Zombie and None gives 3.
double TalentManager::Stat(RaceType race, GeneratorType minion, StatType type) const {
    double sum = 0;
    for (const TalentStat& s : Stats())
        if (s.Type == type && Matches(s, race, minion)) sum += s.Amount;
    return sum;
}

double TalentManager::ExactStat(RaceType race, GeneratorType minion, StatType type) const {
    double sum = 0;
    for (const TalentStat& s : Stats())
        if (s.Race == race && s.Minion == minion && s.Type == type) sum += s.Amount;
    return sum;
}

// The new list is built aside and swapped in whole, leaving out talents at tier 0. Going through
// BranchTalents also creates any missing progress records.
void TalentManager::UpdateStats() {
    std::vector<TalentStat> fresh;
    for (RaceType branch : {RaceType::Ethereal, RaceType::Necromancer, RaceType::Skeletal,
                            RaceType::Vampiric, RaceType::Zombie})
        for (const TalentDTO& t : BranchTalents(branch))
            if (t.Progress.progress > 0) fresh.push_back(t.Modifier());
    stats = std::move(fresh);
}

void TalentManager::Save() {
    // Comes before the copy because it may add progress records, which then belong to what is
    // stored. The queued record is a copy, so later purchases do not alter it.
    UpdateStats();
    DataManager::Enqueue(StaticKey, platform::Object(std::make_shared<GoGSave>(save)));
}

void TalentManager::Load() {
    // A load listener never throws: the listeners after it still have to load.
    try {
        const platform::Object record = DataManager::LoadSave(*this);
        std::shared_ptr<GoGSave> stored = record.Share<GoGSave>();
        // A record that is present but cannot be shared as a GoGSave is of another class. When
        // nothing is stored, both are empty and a fresh save is used.
        if (record && !stored) {
            engine::Log::Error("TalentManager: {} does not hold a GoGSave; the talents stay",
                               StaticKey);
            return;
        }
        save = stored ? *stored : GoGSave{};
        UpdateStats();
    } catch (const std::exception& e) {
        engine::Log::Error("TalentManager: {} could not be loaded ({}); the talents stay",
                           StaticKey, e.what());
    }
}

// Only the progress is wiped and saved: no currency is returned and NodeChanged is not raised.
void TalentManager::ResetSave() {
    save = GoGSave{};
    Save();
}

std::optional<std::string> TalentManager::MinionPortrait(GeneratorType type) {
    TalentManager* m = Instance();
    if (!m || !m->minionDatabase) return std::nullopt;
    IMinionPortraits* portraits = IMinionPortraits::Registered();
    if (!portraits) return std::nullopt;
    return portraits->Portrait(*m->minionDatabase.get(), type);
}

void TalentManager::Bind(std::string_view json) {
    // Parsing is told not to throw, so malformed text comes back as discarded and gets the same
    // FormatError as JSON that is not an object.
    const auto j = nlohmann::ordered_json::parse(json, nullptr, false);
    if (j.is_discarded() || !j.is_object())
        throw platform::FormatError("TalentManager: the asset is not a JSON object");
    // The asset name under `key`; none when the key is missing.
    auto named = [&](const char* key) -> std::optional<std::string> {
        auto it = j.find(key);
        if (it == j.end()) return std::nullopt;
        if (!it->is_string())
            throw platform::FormatError(std::string("TalentManager: \"") + key +
                                        "\" does not name an asset");
        return it->get<std::string>();
    };
    // A missing key leaves the reference as it was; a value that is not a string throws.
    auto load = [&](const char* key, engine::Ref<BranchConfigReference>& into) {
        if (auto name = named(key)) into = &engine::Resources::Load<BranchConfigReference>(*name);
    };
    load("necroBranchRemote", necroBranchRemote);
    load("zombieBranchRemote", zombieBranchRemote);
    load("etherealBranchRemote", etherealBranchRemote);
    load("vampiricBranchRemote", vampiricBranchRemote);
    load("skeletonBranchRemote", skeletonBranchRemote);
    // The cards are the inventory's: without their source the grimoire shows no portraits.
    if (auto name = named("minionDatabase"))
        if (IMinionPortraits* portraits = IMinionPortraits::Registered())
            minionDatabase = portraits->LoadDatabase(*name);
}

void TalentManager::OnEnable() {
    ScriptableSingletonManager::OnEnable();
    DataManager::OnLoad.Remove(this, &TalentManager::Load);  // once only
    DataManager::OnLoad.Add(this, &TalentManager::Load);
}

}  // namespace dusk
