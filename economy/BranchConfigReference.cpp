/*
 * Merges a spreadsheet export with the local talents, working on a temporary list so that a
 * failure leaves GoogleSheetConfig as it was.
 */
#include "economy/BranchConfigReference.h"

#include <stdexcept>

#include "economy/views/gog/Extensions.h"
#include "engine/Log.h"
#include "platform/Json.h"

namespace dusk {

void BranchConfigReference::TryLoadGoogleSheetJson() {
    try {
        std::vector<TalentConfig> sheet;
        if (!platform::json::Read(GoogleSheetJson, sheet) || sheet.empty())
            throw std::runtime_error("Empty");
        const std::vector<TalentConfig>& local = data.talents;
        // Pairs rows by index up to the shorter list: with 5 sheet rows and 3 local talents, rows
        // 3 and 4 stay as parsed.
        for (size_t i = 0; i < sheet.size() && i < local.size(); ++i)
            gog::Extensions::GoogleFromLocal(sheet[i], local[i]);
        GoogleSheetConfig = std::move(sheet);
    } catch (const std::exception& e) {
        engine::Log::Error("{}: the sheet could not be taken ({}): {}", Name(), e.what(),
                           GoogleSheetJson);
        throw;
    }
}

}  // namespace dusk
