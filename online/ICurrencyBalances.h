#pragma once
// The player's three balances as the analytics report them. The economy registers the one
// source when the program starts; without its manager every balance reads 0 and it is not
// ready.
namespace dusk {

class ICurrencyBalances {
  public:
    virtual ~ICurrencyBalances() = default;
    // The balance manager exists and has finished starting.
    virtual bool IsReady() = 0;
    virtual double Blood() = 0;
    virtual double Nether() = 0;
    virtual double Souls() = 0;

    // The registered balances; null when none are.
    static ICurrencyBalances* Registered();
    static void Register(ICurrencyBalances* balances);
};

}  // namespace dusk
