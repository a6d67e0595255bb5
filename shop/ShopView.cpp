#include "shop/ShopView.h"

#include <set>

#include "engine/Reset.h"
#include "shop/RestoreManager.h"

namespace dusk {

namespace {
engine::ProcessValue<std::set<std::string>>& Bought() {
    static engine::ProcessValue<std::set<std::string>> bought;
    return bought;
}
}  // namespace

bool ShopView::HasNonConsumable(const std::string& id) { return (*Bought()).contains(id); }

void ShopView::PurchasedNonConsumable(const std::string& id) {
    if (!(*Bought()).insert(id).second) return;
    RestoreManager::TryAdd();
}

}  // namespace dusk
