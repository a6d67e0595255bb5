#include "engine/ui/PointerEventRelay.h"

namespace dusk::engine::ui {

void PointerEventRelay::OnCreate() {
    Behaviour::OnCreate();
    EventSystem::EnsureInstalled();
}

PointerEventRelay::Entry& PointerEventRelay::AddEntry(PointerEventType type) {
    auto entry = std::make_unique<Entry>();
    entry->eventID = type;
    triggers.push_back(std::move(entry));
    return *triggers.back();
}

PointerEventRelay::Entry* PointerEventRelay::FirstEntry(PointerEventType type) const {
    for (const auto& entry : triggers)
        if (entry && entry->eventID == type) return entry.get();
    return nullptr;
}

void PointerEventRelay::Relay(PointerEventType type, PointerEventData& e) const {
    // A callback may add entries or destroy the relay: walk by index over the entries there
    // were, while the relay lives.
    const size_t n = triggers.size();
    for (size_t i = 0; i < n && i < triggers.size() && IsAlive(); ++i)
        if (Entry* entry = triggers[i].get(); entry && entry->eventID == type) entry->callback(e);
}

}  // namespace dusk::engine::ui
