#pragma once
// What a mail pays into: the wallet and the necromancer's skins belong to folders above this
// one, which register the one payer when the program starts.
#include "core/types/CurrencyType.h"
#include "core/types/EquipmentType.h"

namespace dusk {

class IMailboxRewards {
  public:
    virtual ~IMailboxRewards() = default;
    // The wallet can take rewards now.
    virtual bool Ready() = 0;
    virtual void AddCurrency(CurrencyType type, double amount) = 0;
    // Records the skin and shows it on the necromancer.
    virtual void AddSkin(EquipmentType type, int id) = 0;

    // The registered payer; null when none is.
    static IMailboxRewards* Registered();
    static void Register(IMailboxRewards* rewards);
};

}  // namespace dusk
