#pragma once
// The player's login as the start-up chain drives it. The login front registers the one login
// when the program starts; without one nobody logs in, as without a login front.

namespace dusk {

class IPlayerLogin {
  public:
    virtual ~IPlayerLogin() = default;
    // Starts the login, or joins the one running (asking it for the cloud load when `loadCloud`
    // is set).
    virtual void Login(bool loadCloud) = 0;
    // The login has completed.
    virtual bool LoggedIn() = 0;

    // The registered login; null when none is.
    static IPlayerLogin* Registered();
    static void Register(IPlayerLogin* login);
};

}  // namespace dusk
