#pragma once
// The wallet as the GUI reads it: the blood the blood-pack offer makes up, whether the wallet is
// ready (the main screen's splash covers it until then) and the game time the menu tabs wait
// for. The economy registers the one wallet when the program starts; it forwards to the idle
// manager, so without the manager the balance and the time read 0 and it is not ready.
namespace dusk {

class IWallet {
  public:
    virtual ~IWallet() = default;
    // The idle manager exists and has finished starting.
    virtual bool IsReady() = 0;
    // The blood held; 0 without an idle manager.
    virtual double Blood() = 0;
    // Seconds of scaled game time since the idle manager was created; 0 without one.
    virtual float GameTime() = 0;

    // The registered wallet; null when none is.
    static IWallet* Registered();
    static void Register(IWallet* wallet);
};

}  // namespace dusk
