#pragma once
// A behaviour that writes every hook it receives to a shared trace, for order tests.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace dusk::test {

inline std::vector<std::string>& Trace() {
    static std::vector<std::string> t;
    return t;
}

class Recorder : public engine::Behaviour {
  public:
    explicit Recorder(std::string tag = {}, int order = 0) : tag_(std::move(tag)), order_(order) {}
    int ExecutionOrder() const override { return order_; }
    std::string Name() const { return tag_.empty() ? object().name : tag_; }
    void Rec(const char* hook) { Trace().push_back(Name() + ":" + hook); }

    void OnCreate() override { Rec("create"); }
    void OnEnable() override { Rec("enable"); }
    void OnStart() override { Rec("start"); }
    void OnTick() override {
        ++ticks;
        if (recordTicks) Rec("tick");
    }
    void OnLateTick() override {
        if (recordTicks) Rec("late");
    }
    void OnPhysicsStep() override {
        ++steps;
        if (recordTicks) Rec("step");
    }
    void OnDisable() override { Rec("disable"); }
    void OnDestroy() override { Rec("destroy"); }
    void OnPause(bool p) override { Rec(p ? "pause" : "resume"); }
    void OnQuit() override { Rec("quit"); }

    bool recordTicks = false;
    int ticks = 0;
    int steps = 0;

  private:
    std::string tag_;
    int order_;
};

// Filters the trace to the lines of one name.
inline std::vector<std::string> TraceOf(const std::string& name) {
    std::vector<std::string> out;
    for (auto& l : Trace())
        if (l.rfind(name + ":", 0) == 0) out.push_back(l.substr(name.size() + 1));
    return out;
}

}  // namespace dusk::test
