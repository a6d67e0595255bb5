#include "campaign/CampaignManager.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <stdexcept>

#include <fmt/format.h>
#include <boost/describe.hpp>

#include "battle/flow/ICampaign.h"
#include "campaign/EnvironmentEffectsManager.h"
#include "core/config/RemoteConfigurationManager.h"
#include "core/save/DataManager.h"
#include "core/startup/IStageProgress.h"
#include "economy/ICampaignProgress.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/render/RichText.h"
#include "platform/Json.h"

namespace dusk {

namespace {
constexpr int kDifficulties = dusk::Kingdom::kDifficulties;

std::string LowerName(StageDifficulty d) {
    std::string name = boost::describe::enum_to_string(d, "?");
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

template <class T>
T* LoadNamed(const std::string& name) {
    return name.empty() ? nullptr : &engine::Resources::Load<T>(name);
}
}  // namespace

// --- the campaign

CampaignManager& CampaignManager::Get() {
    CampaignManager* m = Instance();
    if (!m) throw std::logic_error("CampaignManager: no campaign asset");
    return *m;
}

std::vector<std::unique_ptr<Kingdom>>& CampaignManager::Kingdoms() { return Get().kingdoms; }

Kingdom& CampaignManager::GetKingdom(int index) {
    auto& list = Kingdoms();
    if (index < 0 || static_cast<size_t>(index) >= list.size())
        throw std::out_of_range("no such kingdom");
    return *list[static_cast<size_t>(index)];
}

Kingdom& CampaignManager::Kingdom() {
    CampaignManager& m = Get();
    return GetKingdom(m.currentKingdom).Validate(m);
}

void CampaignManager::CurrentKingdom(int32_t value) {
    if (value == currentKingdom) return;
    currentKingdom = value;
    currentDifficulty = Kingdom().CurrentDifficulty();
    Populate();
    Save();
}

void CampaignManager::CurrentDifficulty(StageDifficulty value) {
    const StageDifficulty previous = currentDifficulty;
    currentDifficulty = value;
    if (value == previous) return;
    Populate();
    Save();
}

void CampaignManager::SelectKingdomAndDifficulty(int32_t kingdom, StageDifficulty difficulty) {
    currentKingdom = kingdom;
    currentDifficulty = difficulty;
    Populate();
    Save();
}

int32_t CampaignManager::CurrentStageIndex() {
    return Kingdom().ClearedDifficultyStages(Get().currentDifficulty);
}

int32_t CampaignManager::StagesCleared() {
    int32_t sum = 0;
    for (const auto& k : Kingdoms())
        for (const KingdomDifficulty& d : k->difficulties) sum += d.Progress().ClearedStages();
    return sum;
}

const Stage& CampaignManager::Stage(int32_t stageIndex) {
    return Kingdom().stages.at(static_cast<size_t>(stageIndex));
}

bool CampaignManager::DifficultyUnlocked(StageDifficulty difficulty) {
    return Kingdom().DifficultyUnlocked(difficulty);
}

bool CampaignManager::K2Unlocked() {
    return GetKingdom(0).DifficultyUnlocked(StageDifficulty::Hard);
}

KingdomDifficultyProgress& CampaignManager::Progress() { return Progress(Get().currentDifficulty); }

KingdomDifficultyProgress& CampaignManager::Progress(StageDifficulty difficulty) {
    return Kingdom().Progress(difficulty);
}

int32_t CampaignManager::UnlockedChestCount() {
    return Kingdom().UnlockedChestCount(Get().currentDifficulty);
}

void CampaignManager::CompleteStage(int32_t selectedStageIndex) {
    dusk::Kingdom& kingdom = Kingdom();
    kingdom.CompleteStage(Get().currentDifficulty, selectedStageIndex);
    Get().Save();
}

void CampaignManager::ClaimChest(int32_t stageId, int32_t rewardId) {
    Kingdom();  // validated, as the current one always is
    ClaimChest(Get().currentKingdom, Get().currentDifficulty, stageId, rewardId);
}

void CampaignManager::ClaimChest(int32_t kingdom, StageDifficulty difficulty, int32_t stageId,
                                 int32_t rewardId) {
    auto& stage =
        GetKingdom(kingdom).Progress(difficulty).progress.at(static_cast<size_t>(stageId));
    stage.rewardsClaimed.at(static_cast<size_t>(rewardId)) = true;
    Get().Save();
}

const IKingdomStageRewards& CampaignManager::KingdomStageRewards(int32_t kingdomIndex) const {
    static const K1StageRewardsConfig noK1;
    static const K2StageRewardsConfig noK2;
    if (kingdomIndex == 0)
        return remoteK1StageRewards ? remoteK1StageRewards->KingdomStageRewards() : noK1;
    return remoteK2StageRewards ? remoteK2StageRewards->KingdomStageRewards() : noK2;
}

std::vector<CurrencyDouble> CampaignManager::StageRewards(int32_t kingdom,
                                                          StageDifficulty difficulty,
                                                          int32_t stage) const {
    return KingdomStageRewards(kingdom).StageReward(difficulty, stage);
}

void CampaignManager::SetProgress(int32_t kingdomIndex, StageDifficulty helperDifficulty,
                                  int32_t helperIndex) {
    for (KingdomDifficulty& d : GetKingdom(kingdomIndex).difficulties) {
        auto& progress = d.Progress().progress;
        for (size_t i = 0; i < progress.size(); ++i) {
            StageState s = StageState::Locked;
            if (d.difficulty < helperDifficulty)
                s = StageState::Completed;
            else if (d.difficulty == helperDifficulty)
                s = static_cast<int32_t>(i) < helperIndex    ? StageState::Completed
                    : static_cast<int32_t>(i) == helperIndex ? StageState::Unlocked
                                                             : StageState::Locked;
            progress[i].state = s;
        }
    }
    // The kingdom's cached total would otherwise still count the old progress.
    GetKingdom(kingdomIndex).ResetCachedTotal();
    currentDifficulty = helperDifficulty;
    Populate();
    Save();
}

// --- saving

NewCampaignSaveFile CampaignManager::Data() const {
    NewCampaignSaveFile record;
    record.currentKingdom = currentKingdom;
    record.currentDifficulty = static_cast<int32_t>(currentDifficulty);
    for (const auto& k : kingdoms)
        for (const KingdomDifficulty& d : k->difficulties) record.progress.push_back(d.Progress());
    return record;
}

void CampaignManager::Save() const {
    DataManager::Enqueue(StaticKey,
                         platform::Object(std::make_shared<NewCampaignSaveFile>(Data())));
}

void CampaignManager::Populate() {
    if (currentKingdom < 0 || static_cast<size_t>(currentKingdom) >= kingdoms.size()) return;
    kingdoms[static_cast<size_t>(currentKingdom)]->Populate(*this);
}

void CampaignManager::OnLoad() {
    for (auto& k : kingdoms) k->ResetProgress();
    const platform::Object record = DataManager::LoadSave(*this);
    std::shared_ptr<NewCampaignSaveFile> saved = record.Share<NewCampaignSaveFile>();
    if (record && !saved)
        engine::Log::Error(
            "<color=red>CampaignManager: {} does not hold a NewCampaignSaveFile; the campaign "
            "starts anew</color>",
            StaticKey);
    if (saved) {
        ApplySave(*saved);
    } else {
        currentKingdom = 0;
        currentDifficulty = StageDifficulty::Normal;
    }
    engine::Log::Info("CampaignManager: loaded, kingdom {} on {}", currentKingdom,
                      boost::describe::enum_to_string(currentDifficulty, "?"));
    Populate();
}

void CampaignManager::ApplySave(const NewCampaignSaveFile& saved) {
    currentKingdom = saved.currentKingdom;
    if (currentKingdom < 0 || static_cast<size_t>(currentKingdom) >= kingdoms.size()) {
        engine::Log::Warning("CampaignManager: saved kingdom {} does not exist; kingdom 0 is used",
                             saved.currentKingdom);
        currentKingdom = 0;
    }
    for (const KingdomDifficultyProgress& entry : saved.progress) {
        bool matched = false;
        for (auto& k : kingdoms) {
            for (KingdomDifficulty& d : k->difficulties) {
                if (d.difficulty != entry.difficulty || d.Progress().kingdomID != entry.kingdomID)
                    continue;
                d.LoadProgress(entry);
                matched = true;
                break;
            }
            if (matched) break;
        }
        if (!matched)
            engine::Log::Warning(
                "CampaignManager: saved progress of kingdom {} on {} matches "
                "nothing and is dropped",
                entry.kingdomID, boost::describe::enum_to_string(entry.difficulty, "?"));
    }
    if (saved.currentDifficulty >= 0 && saved.currentDifficulty < kDifficulties) {
        currentDifficulty = static_cast<StageDifficulty>(saved.currentDifficulty);
    } else if (!kingdoms.empty()) {
        currentDifficulty = GetKingdom(currentKingdom).CurrentDifficulty();
        engine::Log::Warning("CampaignManager: saved difficulty {} does not exist; {} is used",
                             saved.currentDifficulty,
                             boost::describe::enum_to_string(currentDifficulty, "?"));
    }
}

void CampaignManager::RePopulate(RemoteConfigurationManager& /*sender*/,
                                 const platform::ConfigResponse& /*response*/) {
    Populate();
}

// --- enemy factory inputs

const IUnitConfigProvider<EnemyType, EnemyConfig>* CampaignManager::Configs() const {
    if (currentKingdom < 0 || static_cast<size_t>(currentKingdom) >= kingdoms.size())
        return nullptr;
    return kingdoms[static_cast<size_t>(currentKingdom)]->Enemies(currentDifficulty);
}

const UnitBaseValues<EnemyType, EnemyBase>& CampaignManager::Values() const {
    static const UnitBaseValues<EnemyType, EnemyBase> none;
    return enemyBaseValues ? enemyBaseValues->Value() : none;
}

const RankModifiers& CampaignManager::RankModifiers() const {
    static const dusk::RankModifiers none;
    return enemyRankModifiers ? enemyRankModifiers->Value() : none;
}

// --- remote keys

std::string CampaignManager::RemoteKeyBase(int32_t kingdomIndex) {
    return fmt::format("campaign_k{}", kingdomIndex + 1);
}
std::string CampaignManager::StageLevelsString(int32_t i) { return i == 0 ? "1-24" : "25-45"; }
std::string CampaignManager::RemoteKeyStageDefinitions(int32_t kingdomIndex, int32_t i) {
    return fmt::format("{}_stages_{}", RemoteKeyBase(kingdomIndex), StageLevelsString(i));
}
std::string CampaignManager::RemoteKeyDifficultyEnemies(int32_t kingdomIndex, StageDifficulty d) {
    return fmt::format("{}_enemies_{}", RemoteKeyBase(kingdomIndex), LowerName(d));
}
std::string CampaignManager::RemoteKeyStageRewards(int32_t kingdomIndex, StageDifficulty d) {
    return fmt::format("{}_stage_rewards_{}", RemoteKeyBase(kingdomIndex), LowerName(d));
}

std::string CampaignManager::KingdomStagePath(int32_t kingdomIndex, int32_t i) {
    return fmt::format("{}K{}Stages_{}", RemoteDirectoryPath, kingdomIndex + 1,
                       StageLevelsString(i));
}
std::string CampaignManager::KingdomDifficultyEnemiesPath(int32_t kingdomIndex, StageDifficulty d) {
    return fmt::format("{}K{}Enemies_{}", RemoteDirectoryPath, kingdomIndex + 1,
                       boost::describe::enum_to_string(d, "?"));
}
std::string CampaignManager::KingdomDifficultyProgressPath(int32_t kingdomIndex,
                                                           StageDifficulty d) {
    return fmt::format("{}K{}Progress_{}", DirectoryPath, kingdomIndex + 1,
                       boost::describe::enum_to_string(d, "?"));
}

uint8_t CampaignManager::ToByte(float f) {
    return static_cast<uint8_t>(std::clamp(f, 0.0f, 1.0f) * 255.0f);
}
std::string CampaignManager::ToRGBHex(float r, float g, float b) {
    return fmt::format("#{:02X}{:02X}{:02X}", ToByte(r), ToByte(g), ToByte(b));
}

void CampaignManager::Load() {
    const std::filesystem::path& root = engine::Resources::Root();
    std::filesystem::create_directories(root / DirectoryPath);
    std::filesystem::create_directories(root / RemoteDirectoryPath);
}

void CampaignManager::Log(std::string_view /*message*/) {}

// --- the asset

void CampaignManager::Bind(std::string_view json) {
    CampaignManagerNames n;
    platform::json::Read(json, n);
    kingdoms.clear();
    for (const CampaignKingdomNames& names : n.kingdoms) {
        auto k = std::make_unique<dusk::Kingdom>();
        k->kingdomId = names.kingdomId;
        for (const std::string& s : names.stageConfigs)
            k->definition.stageConfigs.push_back(LoadNamed<StagesReference>(s));
        for (int d = 0; d < kDifficulties; ++d) {
            KingdomDifficulty kd;
            kd.difficulty = static_cast<StageDifficulty>(d);
            if (static_cast<size_t>(d) < names.enemies.size())
                kd.enemyConfigsReference = LoadNamed<EnemyConfigsReference>(names.enemies[d]);
            if (static_cast<size_t>(d) < names.progress.size())
                kd.kingdomProgressReference =
                    LoadNamed<KingdomDifficultyProgressReference>(names.progress[d]);
            if (!kd.kingdomProgressReference)
                throw std::invalid_argument("CampaignManager: a difficulty without progress");
            k->difficulties.push_back(kd);
        }
        kingdoms.push_back(std::move(k));
    }
    remoteK1StageRewards = LoadNamed<K1StageRewardsReference>(n.remoteK1StageRewards);
    remoteK2StageRewards = LoadNamed<K2StageRewardsReference>(n.remoteK2StageRewards);
    enemyBaseValues = LoadNamed<EnemyBaseValuesReference>(n.enemyBaseValues);
    enemyRankModifiers = LoadNamed<RankModifiersReference>(n.enemyRankModifiers);
    enemyStatGrowth = n.enemyStatGrowth;
    debug = n.debug;
    engine::Color parsed;
    color = engine::ParseHexColor(n.color, parsed) ? parsed : engine::Color{};
    if (!engine::ParseHexColor(n.color, parsed))
        engine::Log::Warning("CampaignManager: colour \"{}\" is not #RRGGBB; white is used",
                             n.color);
}

void CampaignManager::OnEnable() {
    ScriptableSingletonManager::OnEnable();
    DataManager::OnLoad.Remove(this, &CampaignManager::OnLoad);  // once only
    DataManager::OnLoad.Add(this, &CampaignManager::OnLoad);
    auto& fetched = RemoteConfigurationManager::OnFetchCompleted;
    fetched.Remove(this, &CampaignManager::RePopulate);
    fetched.Add(this, &CampaignManager::RePopulate);
}

void CampaignManager::OnDisable() {
    DataManager::OnLoad.Remove(this, &CampaignManager::OnLoad);
    RemoteConfigurationManager::OnFetchCompleted.Remove(this, &CampaignManager::RePopulate);
}

// --- the campaign a battle is fought for

namespace {
// Forwards to the statics, which load the manager's asset on first use. It registers when the
// program starts, so a battle asking through it loads the asset at the moment it always did.
class BattleCampaign final : public battle::ICampaign {
  public:
    BattleCampaign() { Register(this); }

    int32_t StageCount() override {
        return static_cast<int32_t>(CampaignManager::Kingdom().stages.size());
    }
    const Stage* StageAt(int32_t stageIndex) override {
        const auto& stages = CampaignManager::Kingdom().stages;
        if (stageIndex < 0 || static_cast<size_t>(stageIndex) >= stages.size()) return nullptr;
        return &stages[static_cast<size_t>(stageIndex)];
    }
    const std::vector<Wave>* WavesAt(int32_t stageIndex) override {
        const Stage* stage = StageAt(stageIndex);
        return stage ? &stage->waves : nullptr;
    }
    int32_t KingdomId() override { return CampaignManager::Kingdom().kingdomId; }
    int32_t KingdomCount() override {
        return static_cast<int32_t>(CampaignManager::Kingdoms().size());
    }
    battle::RainSettings Rain() override { return EnvironmentEffectsManager::Rain(); }
    battle::ThunderSetting Thunder() override { return EnvironmentEffectsManager::Thunder(); }
    StageDifficulty Difficulty() override { return CampaignManager::Get().CurrentDifficulty(); }
    void CompleteStage(int32_t stageIndex) override { CampaignManager::CompleteStage(stageIndex); }
    std::vector<CurrencyDouble> StageRewards(int32_t kingdom, StageDifficulty difficulty,
                                             int32_t stage) override {
        CampaignManager* campaign = CampaignManager::Instance();
        if (!campaign) return {};
        return campaign->StageRewards(kingdom, difficulty, stage);
    }
};

BattleCampaign battleCampaign;
}  // namespace

// --- the progress the start-up chain tells a new player by

namespace {
// Forwards to the static, which loads the manager's asset on first use; registered when the
// program starts, like the battle's campaign.
class StartupStageProgress final : public IStageProgress {
  public:
    StartupStageProgress() { Register(this); }

    int32_t StagesCleared() override { return CampaignManager::StagesCleared(); }
};

StartupStageProgress startupStageProgress;
}  // namespace

// --- the campaign the idle income is paid for

namespace {
// Forwards to the statics, which load the manager's asset on first use. It registers when the
// program starts, so the income asking through it loads the asset at the moment it always did.
class IncomeCampaign final : public ICampaignProgress {
  public:
    IncomeCampaign() { Register(this); }

    KingdomState State(int kingdomIndex) override {
        return CampaignManager::GetKingdom(kingdomIndex).State();
    }
    bool K2Unlocked() override { return CampaignManager::K2Unlocked(); }
};

IncomeCampaign incomeCampaign;
}  // namespace

}  // namespace dusk
