#pragma once
// The login kind, stored as an int in the preferences.
namespace dusk::play_fab {

enum class Authtypes { None = 0, Silent = 1, Google = 2, Apple = 3 };

// The kind's name, as the log writes it.
constexpr const char* ToString(Authtypes type) {
    switch (type) {
        case Authtypes::None:
            return "None";
        case Authtypes::Silent:
            return "Silent";
        case Authtypes::Google:
            return "Google";
        case Authtypes::Apple:
            return "Apple";
    }
    return "None";
}

}  // namespace dusk::play_fab
