#include "shop/PiggyBankPopupView.h"

#include <cmath>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "shop/PiggyBankManager.h"

namespace dusk {

void PiggyBankPopupView::OnTick() {
    PiggyBankManager* bank = PiggyBankManager::Instance();
    if (AmountText)
        AmountText->text = bank ? std::to_string(static_cast<int>(std::floor(bank->Blood()))) +
                                      " / " + std::to_string(bank->Capacity())
                                : "";
    if (LevelText) LevelText->text = bank ? std::to_string(bank->Level() + 1) : "";
    if (BuyButton) BuyButton->interactable = bank && bank->CanCollect();
}

}  // namespace dusk
