#pragma once
// The login kind, stored as an int in the preferences.
namespace dusk::play_fab {

enum class Authtypes { None = 0, Silent = 1, Google = 2, Apple = 3 };

}  // namespace dusk::play_fab
