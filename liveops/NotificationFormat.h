#pragma once
// One of the game's notifications: its fixed identifier (a new schedule replaces the old one)
// and its texts.
#include <string>

namespace dusk {

struct NotificationFormat {
    int Identifier = 0;
    std::string Title;
    std::string Body;
};

}  // namespace dusk
