/*
 * Holds the research records, rebuilds them from the save and the remote config, and refunds the
 * Blood spent on them. A load copies the save into a fresh state, keeps each rebuilt record's tier
 * but takes its limits and costs from the config, then swaps the result in. Purchases trigger a
 * save, and DataManager's load event triggers a load. All of this works on one process-wide state,
 * not on fields of the manager object.
 */
#include "economy/ResearchManager.h"

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <nlohmann/json.hpp>

#include <array>
#include <exception>

#include "core/events/EventManager.h"
#include "core/save/DataManager.h"
#include "core/text/TextReplace.h"
#include "economy/IdleManager.h"
#include "engine/Log.h"
#include "engine/Reset.h"
#include "platform/Json.h"
#include "platform/remote/RemoteConfig.h"
#include "platform/text/NumberFormat.h"
#include "ui/GUIManager.h"
#include "ui/Question.h"
#include "ui/StyleGuide.h"

namespace dusk {

namespace {

using State = ResearchManager::State;
using Record = ResearchManager::Record;

// The single state that the accessors, the load, the save and the refund share. A load replaces
// its whole content, so a reference to the state stays usable while the records inside it change.
State& Live() {
    static engine::ProcessValue<State> state;
    return *state;
}

// The single records in the refund's and Total's order; CursedUndeath last.
std::array<Record*, 10> Singles(State& s) {
    // These are addresses of the slots, not of the records, so a caller must test each slot for
    // null and must not keep the array longer than the state.
    return {&s.EternalFocus, &s.SummoningStone,    &s.HandOfDidozo, &s.SixthBookOfDidozo,
            &s.LifeIsCheap,  &s.TheDeadKnowNoRest, &s.ImbuedDeath,  &s.Reliquary,
            &s.BloodRage,    &s.CursedUndeath};
}

// Calls f on each record that exists, the single ones first and then the entries of both tables;
// absent tables and null entries are skipped. CursedUndeath is recognised by the address of its
// slot, so leaving it out does not depend on its content.
template <class F>
void EachRecord(State& s, F f, bool withCursedUndeath = true) {
    for (Record* r : Singles(s))
        if (*r && (withCursedUndeath || r != &s.CursedUndeath)) f(**r);
    for (std::optional<ResearchTable>* table : {&s.WalkSpeed, &s.SummonTime})
        if (*table)
            for (auto& [type, r] : **table)
                if (r) f(*r);
}

// A missing or non-numeric member reads as 0, so a bad config value does not throw here; a
// fraction is cut off, 2.7 becoming 2.
int32_t IntOf(const nlohmann::json& node, const char* name) {
    auto it = node.find(name);
    return it != node.end() && it->is_number() ? it->get<int32_t>() : 0;
}
double DoubleOf(const nlohmann::json& node, const char* name) {
    auto it = node.find(name);
    return it != node.end() && it->is_number() ? it->get<double>() : 0;
}

std::shared_ptr<JSONArray> CostsOf(const nlohmann::json& node) {
    auto costs = std::make_shared<JSONArray>();
    auto it = node.find("upgradeCost");
    if (it == node.end() || !it->is_array()) return costs;
    // An entry that is not a number is stored as 0 instead of being dropped, so later costs keep
    // their index: 10, "x", 30 becomes 10, 0, 30.
    for (const nlohmann::json& n : *it)
        costs->m_List.push_back(
            std::make_shared<JSONNumber>(JSONNumber{n.is_number() ? n.get<double>() : 0}));
    return costs;
}

// Returns a reference into config, or to the static empty object when the key is missing or not an
// object. The caller must keep config alive while using it.
const nlohmann::json& Member(const nlohmann::json& config, const std::string& key) {
    static const nlohmann::json empty = nlohmann::json::object();
    if (!config.is_object()) return empty;
    auto it = config.find(key);
    return it != config.end() && it->is_object() ? *it : empty;
}

// The save and the state name their records alike; both directions go through here.
template <class To, class From>
void CopyRecords(To& to, const From& from) {
    // A record added to the state must be added here too, or it is lost on both save and load.
    to.EternalFocus = from.EternalFocus;
    to.SummoningStone = from.SummoningStone;
    to.HandOfDidozo = from.HandOfDidozo;
    to.SixthBookOfDidozo = from.SixthBookOfDidozo;
    to.LifeIsCheap = from.LifeIsCheap;
    to.TheDeadKnowNoRest = from.TheDeadKnowNoRest;
    to.ImbuedDeath = from.ImbuedDeath;
    to.Reliquary = from.Reliquary;
    to.CursedUndeath = from.CursedUndeath;
    to.BloodRage = from.BloodRage;
    to.WalkSpeed = from.WalkSpeed;
    to.SummonTime = from.SummonTime;
}

int TableTiers(const ResearchTable& table) {
    int sum = 0;
    for (const auto& [type, r] : table)
        if (r) sum += r->tier;
    return sum;
}

// The first old-research value that exists; none when no retired record was ever stored.
std::optional<int> OldResearchTiers(const State& s) {
    // Only the first record found decides, and the tables are consulted only when none of these
    // exists; tiers are not summed across records.
    for (const Record* r : {&s.EternalFocus, &s.SixthBookOfDidozo, &s.TheDeadKnowNoRest,
                            &s.ImbuedDeath, &s.Reliquary, &s.BloodRage})
        if (*r) return (*r)->tier;
    if (s.WalkSpeed) return TableTiers(*s.WalkSpeed);
    if (s.SummonTime) return TableTiers(*s.SummonTime);
    return std::nullopt;
}

// Gives one generator type a fresh record that keeps its old tier. Each type reads the same config
// node, so only the key tells the records apart: "walkSpeed" for BattleNecromancer becomes
// "walkSpeed_BattleNecromancer".
void RebuildTable(std::optional<ResearchTable>& table, const nlohmann::json& config,
                  const std::string& configKey, GeneratorType type, const char* typeName) {
    if (!table) table.emplace();
    Record old;
    // The old record has to be fetched before the entry is overwritten, since its tier is carried
    // over; a type without an entry starts at tier 0.
    if (auto it = table->find(type); it != table->end()) old = it->second;
    (*table)[type] = ResearchManager::LoadModifier(config, old, configKey);
    (*table)[type]->key = configKey + "_" + typeName;
}

}  // namespace

const State& ResearchManager::Current() { return Live(); }
// The pointer may be null, and a load puts a new record in the slot, so fetch it again instead of
// keeping it.
ResearchModifier* ResearchManager::SummoningStone() { return Live().SummoningStone.get(); }
ResearchModifier* ResearchManager::HandOfDidozo() { return Live().HandOfDidozo.get(); }
void ResearchManager::SetSummoningStone(Record r) { Live().SummoningStone = std::move(r); }
void ResearchManager::SetHandOfDidozo(Record r) { Live().HandOfDidozo = std::move(r); }

// Sums the tiers of all existing records, CursedUndeath included, unlike the refund.
int ResearchManager::Total() {
    int total = 0;
    EachRecord(Live(), [&](const ResearchModifier& r) { total += r.tier; });
    return total;
}

// Clears the records in place, so the slots and table entries stay filled.
void ResearchManager::Clear() {
    EachRecord(Live(), [](ResearchModifier& r) { r.Clear(); });
}

std::shared_ptr<ResearchSaveFile> ResearchManager::CreateSaveData() const {
    const State& s = Live();
    auto save = std::make_shared<ResearchSaveFile>();
    CopyRecords(*save, s);
    return save;
}

void ResearchManager::Save() const { DataManager::Enqueue(StaticKey, Data()); }

// Whichever record was bought, the whole state is saved, so both arguments go unused.
void ResearchManager::OnSaveEvent(const EventSender&, ResearchModifier&) { Save(); }

void ResearchManager::OnLoad() {
    const platform::Object record = DataManager::LoadSave(*this);
    std::shared_ptr<ResearchSaveFile> save = record.Share<ResearchSaveFile>();
    // A record of the wrong type stops here and keeps the live research. No record at all passes
    // on as a null save, which starts a fresh state.
    if (record && !save) {
        engine::Log::Error(
            "<color=red>ResearchManager: {} does not hold a ResearchSaveFile; the research "
            "stays</color>",
            StaticKey);
        return;
    }
    LoadSaveData(std::move(save));
}

void ResearchManager::LoadSaveData(std::shared_ptr<ResearchSaveFile> save) {
    try {
        // Everything is built in a local state because parsing the config can throw; the live
        // state is replaced only once nothing is left to fail.
        State s;
        if (save) {
            CopyRecords(s, *save);
        } else {
            // Without a save the tables are absent, not empty, so OldResearchTiers passes over
            // them.
            s.WalkSpeed.reset();
            s.SummonTime.reset();
        }
        std::string text = "{}";
        if (auto config = platform::RemoteConfigService::Instance().appConfig())
            text = config->GetJson(kRemoteKey, "{}");
        LoadConfig(s, nlohmann::json::parse(text));
        Live() = std::move(s);
    } catch (const std::exception& e) {
        engine::Log::Error(
            "<color=red>ResearchManager: the research did not load ({}); it "
            "stays as it was</color>",
            e.what());
    }
}

Record ResearchManager::LoadModifier(const nlohmann::json& config, const Record& modifier,
                                     const std::string& configKey) {
    const nlohmann::json& node = Member(config, configKey);
    // Only the tier survives from the old record. A config without this key gives a record with
    // tierMax 0, modifier 0 and no costs.
    return std::make_shared<ResearchModifier>(modifier ? modifier->tier : 0, IntOf(node, "tierMax"),
                                              DoubleOf(node, "modifier"), CostsOf(node), configKey);
}

void ResearchManager::LoadConfig(State& s, const nlohmann::json& config) {
    // These two are rebuilt on each load, whether or not the save held them.
    s.SummoningStone = LoadModifier(config, s.SummoningStone, "summoningStone");
    s.HandOfDidozo = LoadModifier(config, s.HandOfDidozo, "handOfDidozo");

    const std::optional<int> old = OldResearchTiers(s);
    // With no old research, or a first old value of 0, the retired records stay as the save gave
    // them and no table is filled in.
    if (!old || *old == 0) return;

    // Every type but None: BattleNecromancer was a research key of its own.
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<GeneratorType>>([&](auto e) {
        if (e.value == GeneratorType::None) return;
        RebuildTable(s.WalkSpeed, config, "walkSpeed", e.value, e.name);
        RebuildTable(s.SummonTime, config, "summonTime", e.value, e.name);
    });
    // From here each retired record exists, created at tier 0 if the save lacked it. CursedUndeath
    // is not rebuilt and keeps its saved form.
    s.EternalFocus = LoadModifier(config, s.EternalFocus, "eternalFocus");
    s.SixthBookOfDidozo = LoadModifier(config, s.SixthBookOfDidozo, "sixthBookOfDidozo");
    s.LifeIsCheap = LoadModifier(config, s.LifeIsCheap, "lifeIsCheap");
    s.TheDeadKnowNoRest = LoadModifier(config, s.TheDeadKnowNoRest, "theDeadKnowNoRest");
    s.ImbuedDeath = LoadModifier(config, s.ImbuedDeath, "imbuedDeath");
    s.Reliquary = LoadModifier(config, s.Reliquary, "reliquary");
    s.BloodRage = LoadModifier(config, s.BloodRage, "bloodRage");
}

double ResearchManager::RefundCost() {
    double cost = 0;
    // The final false leaves CursedUndeath out of the sum, although Clear resets it as well.
    EachRecord(
        Live(), [&](const ResearchModifier& r) { cost += r.AccumulatedCost(); }, false);
    return cost;
}

void ResearchManager::RefundOldResearch() {
    const double cost = RefundCost();
    // Written as a negation so that a NaN cost also asks no question.
    if (!(cost > 0)) return;
    Question q;
    q.titleKey = "RefundResearch";
    q.questionKey = "RefundResearchText";
    q.yesKey = "Claim";
    q.centered = true;
    q.questionReplaceKeys =
        Question::Pairs{{"icon", StyleGuide::CurrencyIconString(CurrencyType::Blood, 150)},
                        {"cost", platform::NumberFormat::ToText(cost)}};
    // The answer's value is ignored, so either reply pays the refund. The lambda holds this, so
    // the manager must still exist when the question is answered.
    q.answer = [this](bool) {
        // Counted again: a load may have replaced the records while the question was open.
        const double spent = RefundCost();
        // The two current researches go back to 0 as well: all Blood spent is returned.
        Clear();
        // The sum was taken before Clear, which wipes the tiers it is based on; the save comes
        // last so that it stores the cleared records.
        if (spent > 0) IdleManager::AddCurrencyWithAnimation(CurrencyType::Blood, spent);
        Save();
    };
    GUIManager::ShowQuestion(q);
}

void ResearchManager::Bind(std::string_view) {}

void ResearchManager::OnEnable() {
    ScriptableSingletonManager::OnEnable();
    // Once only, however often the asset is enabled.
    EventManager::RESEARCH_PURCHASED.Remove(this, &ResearchManager::OnSaveEvent);
    EventManager::RESEARCH_PURCHASED.Add(this, &ResearchManager::OnSaveEvent);
    // Removing before adding keeps a second enable from loading twice for one event.
    DataManager::OnLoad.Remove(this, &ResearchManager::OnLoad);
    DataManager::OnLoad.Add(this, &ResearchManager::OnLoad);
}

// Undoes both subscriptions of OnEnable; a handler added there needs its removal here, or the
// event would still call a disabled manager.
void ResearchManager::OnDisable() {
    EventManager::RESEARCH_PURCHASED.Remove(this, &ResearchManager::OnSaveEvent);
    DataManager::OnLoad.Remove(this, &ResearchManager::OnLoad);
}

}  // namespace dusk
