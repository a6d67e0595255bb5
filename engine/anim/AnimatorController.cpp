#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/anim/Animator.h"
#include "engine/fx/detail/Json.h"

namespace dusk::engine {

namespace {

using Json = nlohmann::json;

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what); }

template <class T>
T Field(const Json& j, const char* key, T fallback) {
    if (!j.contains(key)) return fallback;
    try {
        return j[key].get<T>();
    } catch (const Json::exception&) {
        Fail(std::string("\"") + key + "\" has the wrong type");
    }
}

const Json& List(const Json& j, const char* key) {
    static const Json empty = Json::array();
    if (!j.contains(key)) return empty;
    if (!j[key].is_array()) Fail(std::string("\"") + key + "\" must be an array");
    return j[key];
}

AnimatorParameterType ParseType(const std::string& s) {
    if (s == "float") return AnimatorParameterType::Float;
    if (s == "int") return AnimatorParameterType::Int;
    if (s == "bool") return AnimatorParameterType::Bool;
    if (s == "trigger") return AnimatorParameterType::Trigger;
    Fail("unknown parameter type \"" + s + "\"");
}

ConditionMode ParseMode(const std::string& s) {
    if (s == "if") return ConditionMode::If;
    if (s == "ifNot") return ConditionMode::IfNot;
    if (s == "greater") return ConditionMode::Greater;
    if (s == "less") return ConditionMode::Less;
    if (s == "equals") return ConditionMode::Equals;
    if (s == "notEqual") return ConditionMode::NotEqual;
    Fail("unknown condition mode \"" + s + "\"");
}

HandlerArg ParseArgument(const Json& e) {
    if (!e.contains("argument")) return {};
    const Json& a = e["argument"];
    if (a.is_number_integer()) return a.get<int>();
    if (a.is_number()) return a.get<float>();
    if (a.is_string()) return a.get<std::string>();
    Fail("an event argument is a number or a string");
}

bool ModeFits(ConditionMode mode, AnimatorParameterType type) {
    switch (mode) {
        case ConditionMode::If:
        case ConditionMode::IfNot:
            return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
        case ConditionMode::Greater:
        case ConditionMode::Less:
            return type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
        case ConditionMode::Equals:
        case ConditionMode::NotEqual:
            return type == AnimatorParameterType::Int;
    }
    return false;
}

}  // namespace

void AnimatorController::Bind(std::string_view text) {
    Json j = fx_detail::ParseObject(text, "an animator controller");
    std::vector<AnimatorParameter> ps;
    std::vector<AnimatorState> ss;
    std::vector<AnimatorTransition> ts;
    for (const Json& p : List(j, "parameters")) {
        AnimatorParameter ap;
        ap.name = Field<std::string>(p, "name", "");
        ap.type = ParseType(Field<std::string>(p, "type", "bool"));
        ap.defaultValue = Field<float>(p, "default", 0);
        ps.push_back(std::move(ap));
    }
    for (const Json& s : List(j, "states")) {
        AnimatorState as;
        as.name = Field<std::string>(s, "name", "");
        as.tag = Field<std::string>(s, "tag", "");
        as.length = Field<float>(s, "length", 1);
        as.loop = Field<bool>(s, "loop", true);
        as.speed = Field<float>(s, "speed", 1);
        as.speedParameter = Field<std::string>(s, "speedParameter", "");
        for (const Json& e : List(s, "events"))
            as.events.push_back({Field<float>(e, "time", 0), Field<std::string>(e, "function", ""),
                                 ParseArgument(e)});
        for (const Json& k : List(s, "sprites"))
            as.sprites.push_back({Field<float>(k, "time", 0), Field<std::string>(k, "sprite", "")});
        ss.push_back(std::move(as));
    }
    for (const Json& t : List(j, "transitions")) {
        AnimatorTransition at;
        at.from = Field<std::string>(t, "from", "");
        at.to = Field<std::string>(t, "to", "");
        at.hasExitTime = Field<bool>(t, "hasExitTime", false);
        at.exitTime = Field<float>(t, "exitTime", 1);
        at.canTransitionToSelf = Field<bool>(t, "canTransitionToSelf", false);
        for (const Json& c : List(t, "conditions"))
            at.conditions.push_back({Field<std::string>(c, "parameter", ""),
                                     ParseMode(Field<std::string>(c, "mode", "if")),
                                     Field<float>(c, "threshold", 0)});
        ts.push_back(std::move(at));
    }
    parameters = std::move(ps);
    states = std::move(ss);
    transitions = std::move(ts);
    defaultState = Field<std::string>(j, "defaultState", "");
    try {
        Compile();
    } catch (...) {
        parameters.clear();
        states.clear();
        transitions.clear();
        defaultState.clear();
        compiled_ = false;
        throw;
    }
}

int AnimatorController::StateIndex(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::ParameterIndex(int nameHash) const {
    auto it = std::lower_bound(paramHashes_.begin(), paramHashes_.end(),
                               std::make_pair(nameHash, INT32_MIN));
    return it != paramHashes_.end() && it->first == nameHash ? it->second : -1;
}

void AnimatorController::Compile() {
    compiled_ = false;
    std::vector<std::pair<int, int>> hashes;
    for (size_t i = 0; i < parameters.size(); ++i) {
        const auto& p = parameters[i];
        if (p.name.empty()) Fail("a parameter has no name");
        int h = Animator::StringToHash(p.name);
        for (auto& [other, idx] : hashes)
            if (other == h)
                Fail("parameters \"" + p.name + "\" and \"" +
                     parameters[static_cast<size_t>(idx)].name + "\" clash");
        hashes.emplace_back(h, static_cast<int>(i));
    }
    std::sort(hashes.begin(), hashes.end());
    auto param = [&](const std::string& name, const std::string& where) {
        for (size_t i = 0; i < parameters.size(); ++i)
            if (parameters[i].name == name) return static_cast<int>(i);
        Fail(where + " names the unknown parameter \"" + name + "\"");
    };

    std::vector<std::vector<AnimationEvent>> events;
    std::vector<std::pair<int, int>> stateHashes;
    std::vector<int> speeds;
    for (size_t i = 0; i < states.size(); ++i) {
        const auto& s = states[i];
        if (s.name.empty()) Fail("a state has no name");
        if (StateIndex(s.name) != static_cast<int>(i)) Fail("state \"" + s.name + "\" is twice");
        if (!(s.length > 0) || !std::isfinite(s.length))
            Fail("state \"" + s.name + "\" needs a length above 0");
        if (!std::isfinite(s.speed)) Fail("state \"" + s.name + "\" has a speed that is no number");
        int sp = -1;
        if (!s.speedParameter.empty()) {
            sp = param(s.speedParameter, "state \"" + s.name + "\"");
            if (parameters[static_cast<size_t>(sp)].type != AnimatorParameterType::Float)
                Fail("the speed parameter of \"" + s.name + "\" must be a float");
        }
        for (const auto& e : s.events) {
            if (e.function.empty()) Fail("an event of \"" + s.name + "\" names no function");
            if (!(e.time >= 0 && e.time <= s.length))
                Fail("an event of \"" + s.name + "\" lies outside its clip");
        }
        auto sorted = s.events;
        std::stable_sort(
            sorted.begin(), sorted.end(),
            [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
        events.push_back(std::move(sorted));
        stateHashes.emplace_back(Animator::StringToHash(s.name), Animator::StringToHash(s.tag));
        speeds.push_back(sp);
    }
    int def = -1;
    if (!states.empty()) {
        def = defaultState.empty() ? 0 : StateIndex(defaultState);
        if (def < 0) Fail("the default state \"" + defaultState + "\" does not exist");
    } else if (!defaultState.empty()) {
        Fail("the default state \"" + defaultState + "\" does not exist");
    }

    std::vector<Transition> fromAny;
    std::vector<std::pair<int, Transition>> own;
    for (const auto& t : transitions) {
        int to = StateIndex(t.to);
        if (to < 0) Fail("a transition goes to the unknown state \"" + t.to + "\"");
        int from = -1;
        if (!t.from.empty()) {
            from = StateIndex(t.from);
            if (from < 0) Fail("a transition leaves the unknown state \"" + t.from + "\"");
        }
        Transition c{to, from < 0, t.canTransitionToSelf, t.hasExitTime, t.exitTime, {}};
        for (const auto& cond : t.conditions) {
            int p = param(cond.parameter, "a transition to \"" + t.to + "\"");
            if (!ModeFits(cond.mode, parameters[static_cast<size_t>(p)].type))
                Fail("parameter \"" + cond.parameter + "\" cannot be tested that way");
            c.conditions.push_back(
                {p, cond.mode, cond.threshold, parameters[static_cast<size_t>(p)].type});
        }
        if (from < 0)
            fromAny.push_back(std::move(c));
        else
            own.emplace_back(from, std::move(c));
    }
    std::vector<std::array<std::vector<Transition>, 2>> outgoing(states.size());
    for (auto& lists : outgoing)
        for (const Transition& t : fromAny) lists[t.hasExitTime ? 1 : 0].push_back(t);
    for (auto& [from, t] : own)
        outgoing[static_cast<size_t>(from)][t.hasExitTime ? 1 : 0].push_back(std::move(t));

    paramHashes_ = std::move(hashes);
    outgoing_ = std::move(outgoing);
    events_ = std::move(events);
    stateHashes_ = std::move(stateHashes);
    speedParams_ = std::move(speeds);
    default_ = def;
    ++revision_;
    compiled_ = true;
}

}  // namespace dusk::engine
