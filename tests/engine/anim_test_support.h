#pragma once
// Builds animator controllers in code for the animation tests, and a behaviour that logs the
// animation events it hears.
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/anim/AnimatorController.h"

namespace dusk::test {

inline engine::AnimatorState State(std::string name, float length, bool loop = true,
                                   std::string tag = {}) {
    engine::AnimatorState s;
    s.name = std::move(name);
    s.length = length;
    s.loop = loop;
    s.tag = std::move(tag);
    return s;
}

// Logs "<function>" for each handler it was given.
class EventLog : public engine::Behaviour {
  public:
    std::vector<std::string> heard;
    std::vector<engine::HandlerArg> args;
    void Listen(const std::string& function) {
        DefineHandler(function, [this, function](const engine::HandlerArg& a) {
            heard.push_back(function);
            args.push_back(a);
        });
    }
};

}  // namespace dusk::test
