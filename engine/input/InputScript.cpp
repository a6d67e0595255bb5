#include "engine/input/InputScript.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/console/DebugConsole.h"
#include "engine/fx/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace dusk::engine {

namespace {
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}
std::string_view Word(std::string_view& s) {
    s = Trim(s);
    size_t end = s.find_first_of(" \t");
    std::string_view w = s.substr(0, end);
    s = end == std::string_view::npos ? std::string_view{} : Trim(s.substr(end));
    return w;
}
template <class T>
bool Number(std::string_view w, T& out) {
    auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), out);
    return ec == std::errc() && p == w.data() + w.size();
}
[[noreturn]] void Bad(int line, const std::string& why) {
    throw std::invalid_argument("input script line " + std::to_string(line) + ": " + why);
}
}  // namespace

InputScript InputScript::Parse(std::string_view text) {
    InputScript script;
    int number = 0;
    while (!text.empty()) {
        size_t nl = text.find('\n');
        std::string_view raw = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        ++number;
        std::string_view rest = Trim(raw);
        if (rest.empty() || rest.front() == '#') continue;
        Line l;
        l.number = number;
        std::string_view w = Word(rest);
        if (w == "at" || w == "after") {
            l.when = w == "at" ? Line::When::At : Line::When::After;
            std::string_view n = Word(rest);
            if (!Number(n, l.frame)) Bad(number, "'" + std::string(w) + "' needs a frame number");
            w = Word(rest);
        }
        if (w == "tap") {
            l.verb = Line::Verb::Tap;
            float x, y;
            std::string_view xs = Word(rest), ys = Word(rest);
            if (!Number(xs, x) || !Number(ys, y) || !rest.empty()) Bad(number, "tap needs x and y");
            l.pixel = {x, y};
        } else if (w == "tap-object" || w == "wait-active") {
            l.verb = w == "tap-object" ? Line::Verb::TapObject : Line::Verb::WaitActive;
            l.path = std::string(rest);
            if (l.path.empty()) Bad(number, std::string(w) + " needs an object path");
        } else if (w == "console") {
            l.verb = Line::Verb::Console;
            l.path = std::string(rest);
            if (l.path.empty()) Bad(number, "console needs a command");
        } else if (w == "key") {
            l.verb = Line::Verb::Key;
            std::string_view name = Word(rest);
            l.key = KeyFromName(name);
            if (l.key == Key::None || !rest.empty())
                Bad(number, "unknown key '" + std::string(name) + "'");
        } else {
            Bad(number, "unknown command '" + std::string(w) + "'");
        }
        script.lines_.push_back(std::move(l));
    }
    return script;
}

InputScript InputScript::Load(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::invalid_argument("cannot read input script " + path);
    std::ostringstream ss;
    ss << in.rdbuf();
    return Parse(ss.str());
}

SceneObject* InputScript::FindPath(std::string_view path) {
    size_t slash = path.find('/');
    std::string_view root = path.substr(0, slash);
    for (Scene* s : Engine::AllScenes()) {
        for (SceneObject* r : s->roots()) {
            if (r->destroyRequested() || r->name != root) continue;
            if (slash == std::string_view::npos) return r;
            if (SceneObject* found = r->Find(path.substr(slash + 1))) return found;
        }
    }
    return nullptr;
}

std::string InputScript::OpenWait() const {
    if (!waiting_ || next_ >= lines_.size()) return {};
    const Line& l = lines_[next_];
    return "input script line " + std::to_string(l.number) + ": still waiting for '" + l.path + "'";
}

void InputScript::Fail(const Line& l, std::string why) {
    error_ = "input script line " + std::to_string(l.number) + ": " + why;
    Log::Error("{}", error_);
    next_ = lines_.size();
}

bool InputScript::Run(const Line& l, uint64_t frame) {
    switch (l.verb) {
        case Line::Verb::Tap: {
            Vec2 p = Screen::FromPixel(l.pixel);
            Input::PointerMove(p);
            Input::PointerDown(p);
            releasePending_ = true;
            releaseAt_ = p;
            return true;
        }
        case Line::Verb::TapObject: {
            SceneObject* o = FindPath(l.path);
            if (!o || !o->activeInTree()) {
                Fail(l, "no active object at '" + l.path + "'");
                return false;
            }
            Vec2 p;
            // Where no frame is drawn, nothing laid the screen out since it last changed.
            if (!DrawList::wanted()) ui::UiSystem::Refresh();
            if (ui::RectTransform* rt = ui::FindRect(*o))
                p = rt->ScreenCenter();
            else if (Camera* cam = Camera::main())
                p = cam->WorldToScreenPoint(o->transform().position()).xy();
            else
                p = o->transform().position().xy();
            Input::PointerMove(p);
            Input::PointerDown(p);
            releasePending_ = true;
            releaseAt_ = p;
            return true;
        }
        case Line::Verb::Console:
            // Where the console is closed to the player, so are its lines.
            if (!DebugConsole::Allowed()) {
                Fail(l, std::string("console ") + l.path + ": " + DebugConsole::kRefused);
                return false;
            }
            DebugConsole::Execute(l.path);  // it logs the line and its answer itself
            return true;
        case Line::Verb::Key:
            Input::KeyDown(l.key);
            releasePending_ = true;
            releaseKey_ = l.key;
            return true;
        case Line::Verb::WaitActive: {
            if (!waiting_) {
                waiting_ = true;
                waitStart_ = frame;
                waitSince_ = std::chrono::steady_clock::now();
            }
            SceneObject* o = FindPath(l.path);
            if (o && o->activeInTree()) {
                waiting_ = false;
                return true;
            }
            const std::chrono::duration<double> waited =
                std::chrono::steady_clock::now() - waitSince_;
            if (frame - waitStart_ >= kWaitLimit && waited.count() >= waitSeconds) {
                waiting_ = false;
                Fail(l, "'" + l.path + "' did not become active within " +
                            std::to_string(kWaitLimit) + " frames and " +
                            std::to_string(static_cast<int>(waitSeconds)) + " s");
            }
            return false;
        }
    }
    return false;
}

void InputScript::Step(uint64_t frame) {
    if (releasePending_) {
        if (releaseKey_ != Key::None)
            Input::KeyUp(releaseKey_);
        else
            Input::PointerUp(releaseAt_);
        releasePending_ = false;
        releaseKey_ = Key::None;
        return;  // one event a frame: the release has this frame to itself
    }
    while (next_ < lines_.size()) {
        const Line& l = lines_[next_];
        uint64_t due = l.when == Line::When::At      ? l.frame
                       : l.when == Line::When::After ? lastRun_ + l.frame
                                                     : lastRun_ + 1;
        if (frame < due) return;
        if (!Run(l, frame)) return;
        ++next_;
        lastRun_ = frame;
        if (l.verb != Line::Verb::WaitActive) return;  // a wait passes straight on
    }
}

}  // namespace dusk::engine
