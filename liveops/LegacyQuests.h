#pragma once
// QuestsSaveFile, Quest, QuestType, QuestConfig, QuestInfinite, QuestRequirement, QuestReward,
// QuestProgress: the records of the earlier quest system. Nothing creates or uses them and their
// save keys are obsolete; they stay readable because old cloud saves and pending-save queues
// still hold them.
#include <cstdint>
#include <string>
#include <vector>

#include "core/save/SaveFile.h"
#include "core/types/CurrencyType.h"
#include "core/types/GeneratorType.h"
#include "platform/Nrbf.h"
#include "platform/Object.h"
#include "platform/Record.h"
#include "platform/Values.h"

namespace dusk::viri::quests {

enum class QuestType : int32_t { Daily = 0, Weekly = 1, Achievement = 2 };
DUSK_ENUM(QuestType, "Quillmoss.Viri.Quests.QuestType", Daily, Weekly, Achievement)

struct Quest {
    bool collected = false;
    std::string handler;
    GeneratorType minionType = GeneratorType::None;
    int32_t tier = 0;
    QuestType type = QuestType::Daily;

    // The handler, followed by the minion type's name unless it is None.
    std::string Group() const;
    bool operator==(const Quest&) const = default;
};
DUSK_RECORD(Quest, "Quillmoss.Viri.Quests.Quest", (), (collected, handler, minionType, tier, type))

struct QuestInfinite {
    int32_t requirement = 0;
    int32_t reward = 0;
    bool operator==(const QuestInfinite&) const = default;
};
DUSK_RECORD(QuestInfinite, "Quillmoss.Viri.Quests.QuestInfinite", (), (requirement, reward))

struct QuestRequirement {
    dusk::GeneratorType GeneratorType = dusk::GeneratorType::None;
    int32_t Value = 0;
    bool operator==(const QuestRequirement&) const = default;
};
DUSK_RECORD(QuestRequirement, "Quillmoss.Viri.Quests.QuestRequirement", (), (GeneratorType, Value))

struct QuestReward {
    CurrencyType Type = CurrencyType::Nether;
    int32_t Value = 0;
    bool operator==(const QuestReward&) const = default;
};
DUSK_RECORD(QuestReward, "Quillmoss.Viri.Quests.QuestReward", (), (Type, Value))

struct QuestConfig {
    std::string handler;
    QuestInfinite infinite;
    QuestRequirement requirement;
    QuestReward reward;
    int32_t tier = 0;
    std::string title;
    bool operator==(const QuestConfig&) const = default;
};
DUSK_RECORD(QuestConfig, "Quillmoss.Viri.Quests.QuestConfig", (),
            (handler, infinite, requirement, reward, tier, title))

struct QuestProgress {
    float percentage = 0;
    std::string text;
    bool operator==(const QuestProgress&) const = default;
};
DUSK_RECORD(QuestProgress, "Quillmoss.Viri.Quests.QuestProgress", (), (percentage, text))

struct QuestsSaveFile : SaveFile {
    bool CollectedAllQuests = false;
    int64_t LastReset = 0;
    std::vector<Quest> Quests;
    platform::Dictionary<std::string, platform::Object> Progress;
};
DUSK_RECORD(QuestsSaveFile, "Quillmoss.Viri.Quests.QuestsSaveFile", (SaveFile),
            (CollectedAllQuests, LastReset, Quests, Progress))

// Read only: registered so old streams naming these classes read back.
[[maybe_unused]] inline const bool kLegacyQuestsReadable = [] {
    platform::nrbf::Register<QuestsSaveFile>();
    platform::nrbf::Register<QuestConfig>();
    platform::nrbf::Register<QuestProgress>();
    return true;
}();

}  // namespace dusk::viri::quests
