#pragma once
// KingdomIncomeTestCase, KingdomIncomeTestCases and KingdomIncomeAssetFile: the tuning examples
// an income asset carries beside its curves (its "testCases"), the amount a currency should pay
// at a state. The game never reads them; the authored-curve tests check the curves against them.
#include <string>
#include <vector>

#include "core/types/CurrencyType.h"
#include "economy/KingdomState.h"
#include "engine/Resources.h"
#include "platform/Json.h"
#include "platform/Record.h"

namespace dusk::test {

struct KingdomIncomeTestCase {
    CurrencyType currency = CurrencyType::Nether;
    KingdomState state;
    double expectedAmount = 0;
};
DUSK_RECORD(KingdomIncomeTestCase, "Quillmoss.Viri.KingdomIncomeTestCase", (),
            (currency, state, expectedAmount))

struct KingdomIncomeTestCases {
    std::vector<KingdomIncomeTestCase> testCases;

    // The examples of the income asset `name`: its local value's (under "data").
    static KingdomIncomeTestCases Of(const std::string& name);
};
DUSK_RECORD(KingdomIncomeTestCases, "KingdomIncomeTestCases", (), (testCases))

// The part of an income asset's file the examples are read from.
struct KingdomIncomeAssetFile {
    KingdomIncomeTestCases data;
};
DUSK_RECORD(KingdomIncomeAssetFile, "KingdomIncomeAssetFile", (), (data))

inline KingdomIncomeTestCases KingdomIncomeTestCases::Of(const std::string& name) {
    KingdomIncomeAssetFile file;
    platform::json::Read(engine::Resources::ReadText(name + ".json"), file);
    return file.data;
}

}  // namespace dusk::test
