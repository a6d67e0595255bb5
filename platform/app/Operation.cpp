#include "platform/app/Operation.h"

#include <cstdint>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Reset.h"

namespace dusk::platform {

namespace {
struct Pending {
    std::function<bool(bool)> attempt;
    uint64_t pass;  // the frame-start pass during which it was queued
};

struct Deliveries {
    std::vector<Pending> pending;
    uint64_t pass = 0;
    bool installed = false;
};

// The pass count and the installed step outlive a reset.
Deliveries& D() {
    static auto deliveries =
        engine::ProcessValue<Deliveries>::ResetBy([](Deliveries& d) { d.pending.clear(); });
    return *deliveries;
}

void Step() {
    auto& d = D();
    const uint64_t now = ++d.pass;
    const bool wait = engine::Application::IsDeterministic();
    // Attempts may queue new requests: those wait for the next pass.
    std::vector<Pending> due = std::move(d.pending);
    d.pending.clear();
    std::vector<Pending> later;
    for (Pending& p : due) {
        if (p.pass >= now) {
            later.push_back(std::move(p));
            continue;
        }
        bool delivered = true;
        try {
            delivered = p.attempt(wait);
        } catch (const std::exception& e) {
            engine::Log::Error("platform: completing a request failed: {}", e.what());
        }
        if (!delivered) later.push_back(std::move(p));
    }
    later.insert(later.end(), std::make_move_iterator(d.pending.begin()),
                 std::make_move_iterator(d.pending.end()));
    d.pending = std::move(later);
}
}  // namespace

void detail::DeliverAtFrameStart(std::function<bool(bool wait)> attempt) {
    auto& d = D();
    if (!d.installed) {
        d.installed = true;
        engine::Engine::AddSystem(engine::FramePhase::BeginFrame, "platform requests", Step);
    }
    d.pending.push_back({std::move(attempt), d.pass});
}

Operation<> CompleteNextFrame() {
    Operation<> op = Operation<>::Pending();
    detail::DeliverAtFrameStart([op](bool) {
        op.Complete();
        return true;
    });
    return op;
}

}  // namespace dusk::platform
