#include "engine/console/DebugConsole.h"

#include <chrono>
#include <map>
#include <sstream>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Reset.h"
#include "engine/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/RichText.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tweens.h"

namespace dusk::engine {

Key DebugConsole::toggleKey = Key::BackQuote;
Key FrameOverlay::toggleKey = Key::F3;

namespace {

struct Entry {
    std::string help;
    DebugConsole::Command fn;
};

struct ConsoleState {
    std::map<std::string, Entry, std::less<>> commands;
    bool open = false;
    std::string input;
    bool overlay = false;
    std::vector<float> frameMs;
    size_t frameAt = 0;
    bool installed = false;
    std::chrono::steady_clock::time_point lastDraw{};
};

// Not reset with the console's state: the game sets it once, when the program starts.
DebugConsole::Gate& CurrentGate() {
    static DebugConsole::Gate gate = nullptr;
    return gate;
}

void AddBuiltins(ConsoleState& s);
void DrawPanel(DrawList& list, ConsoleState& s);

// The console covers the upper half of the screen.
float PanelHeight() { return static_cast<float>(Screen::height()) * 0.5f; }

ConsoleState& S() {
    static auto state = ProcessValue<ConsoleState>::ResetBy([](ConsoleState& s) {
        s.commands.clear();
        AddBuiltins(s);
        s.open = false;
        s.input.clear();
        s.overlay = false;
        s.frameMs.clear();
        Input::SetKeyboardCaptured(false);
    });
    ConsoleState& s = *state;
    if (s.commands.empty()) AddBuiltins(s);
    return s;
}

void AddBuiltins(ConsoleState& s) {
    s.commands["help"] = {"lists the commands", [&s](const std::vector<std::string>&) {
                              std::string out;
                              for (auto& [name, e] : s.commands) {
                                  if (!out.empty()) out += '\n';
                                  out += name + " - " + e.help;
                              }
                              return out;
                          }};
    s.commands["clear"] = {"empties the log", [](const std::vector<std::string>&) {
                               Log::Clear();
                               return std::string();
                           }};
}

std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> out;
    std::istringstream in{std::string(line)};
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

void Panel(DrawList& list, Rect r, Color c) { list.AddRect(r, c); }

void DrawText(DrawList& list, std::string_view text, float x, float top, float width, float size,
              bool rich) {
    RichTextStyle st;
    st.fontSize = size;
    st.wrap = true;
    st.color = Color::White();
    auto spans = rich ? ParseRichText(text) : ParsePlainText(text);
    float h = MeasureRichText(spans, st, width).y;
    TextLayout l = LayoutRichText(spans, st, width, h);
    AddTextLayout(list, l, Affine2{1, 0, 0, 1, x, top - h}, nullptr);
}

}  // namespace

DebugConsole::Gate DebugConsole::SetGate(Gate gate) {
    Gate before = CurrentGate();
    CurrentGate() = gate;
    return before;
}

bool DebugConsole::Allowed() {
    const Gate gate = CurrentGate();
    return gate && gate();
}

void DebugConsole::Register(std::string name, std::string help, Command fn) {
    S().commands[std::move(name)] = {std::move(help), std::move(fn)};
}

bool DebugConsole::Unregister(std::string_view name) {
    auto& c = S().commands;
    auto it = c.find(name);
    if (it == c.end()) return false;
    c.erase(it);
    return true;
}

bool DebugConsole::Has(std::string_view name) { return S().commands.count(name) > 0; }

std::string DebugConsole::Execute(std::string_view line) {
    auto words = Words(line);
    if (words.empty()) return {};
    if (!Allowed()) {
        Log::Warning("> {}: {}", line, kRefused);
        return kRefused;
    }
    auto& c = S().commands;
    auto it = c.find(words[0]);
    Log::Info("> {}", line);
    std::string out;
    if (it == c.end()) {
        out = "unknown command '" + words[0] + "' (try help)";
    } else {
        std::vector<std::string> args(words.begin() + 1, words.end());
        auto fn = it->second.fn;  // a command may unregister itself
        try {
            out = fn(args);
        } catch (const std::exception& e) {
            out = "<color=red>" + words[0] + " failed: " + e.what() + "</color>";
        }
    }
    if (!out.empty()) Log::Info(out);
    return out;
}

bool DebugConsole::isOpen() { return S().open; }

void DebugConsole::SetOpen(bool open) {
    auto& s = S();
    if (open && !Allowed()) open = false;
    s.open = open;
    s.input.clear();
    Input::SetKeyboardCaptured(open);
}

const std::string& DebugConsole::inputLine() { return S().input; }

void DebugConsole::Step() {
    auto& s = S();
    if (!Allowed()) {
        if (s.open) SetOpen(false);
        return;
    }
    if (Input::GetKeyDown(FrameOverlay::toggleKey)) s.overlay = !s.overlay;
    if (Input::GetKeyDown(toggleKey)) {
        SetOpen(!s.open);
        return;
    }
    if (!s.open) return;
    for (char ch : Input::inputString())
        if (ch != '`' && ch != '\n' && ch != '\r') s.input += ch;
    if (Input::GetKeyDown(Key::Backspace) && !s.input.empty()) {
        size_t cut = s.input.size() - 1;
        while (cut > 0 && (static_cast<unsigned char>(s.input[cut]) >> 6) == 2) --cut;
        s.input.resize(cut);
    }
    if (Input::GetKeyDown(Key::Escape)) {
        Input::ConsumeKeyDown(Key::Escape);  // closes the console, not what lies under it
        SetOpen(false);
    }
    if (Input::GetKeyDown(Key::Enter)) {
        std::string line = s.input;
        s.input.clear();
        Execute(line);
    }
}

void DebugConsole::Draw(DrawList& list) {
    auto& s = S();
    auto now = std::chrono::steady_clock::now();
    if (s.lastDraw.time_since_epoch().count() != 0) {
        float ms = std::chrono::duration<float, std::milli>(now - s.lastDraw).count();
        if (s.frameMs.size() < 60)
            s.frameMs.push_back(ms);
        else
            s.frameMs[s.frameAt++ % 60] = ms;
    }
    s.lastDraw = now;
    if (s.open) DrawPanel(list, s);
    if (s.overlay) FrameOverlay::Draw(list);
}

namespace {
void DrawPanel(DrawList& list, ConsoleState& s) {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    float top = h, panelH = PanelHeight();
    Panel(list, Rect(0, top - panelH, w, panelH), {0, 0, 0, 0.82f});
    // Newest lines at the bottom of the panel, above the input line.
    auto lines = Log::Recent(24);
    float size = 14, y = top - panelH + 30;
    for (size_t i = lines.size(); i-- > 0 && y < top - 4;) {
        std::string text = lines[i].text;
        if (lines[i].level == LogLevel::Warning) text = "<color=#ffcc44>" + text + "</color>";
        if (lines[i].level == LogLevel::Error) text = "<color=#ff6655>" + text + "</color>";
        RichTextStyle st;
        st.fontSize = size;
        float lh = MeasureRichText(ParseRichText(text), st, w - 12).y;
        DrawText(list, text, 6, y + lh, w - 12, size, true);
        y += lh + 2;
    }
    Panel(list, Rect(0, top - panelH, w, 24), {0.15f, 0.1f, 0.25f, 0.95f});
    DrawText(list, "> " + s.input + "_", 6, top - panelH + 21, w - 12, size, false);
}
}  // namespace

void DebugConsole::Install() {
    auto& s = S();
    if (s.installed) return;
    s.installed = true;
    Input::EnsureInstalled();
    Engine::AddSystem(
        FramePhase::BeginFrame, "console", [] { Step(); }, -95);
    Engine::AddSystem(
        FramePhase::Draw, "console.draw",
        [] {
            if (DrawList::wanted()) Draw(DrawList::Current());
        },
        100);
}

bool FrameOverlay::visible() { return S().overlay; }
void FrameOverlay::SetVisible(bool v) { S().overlay = v; }

Rect FrameOverlay::Area() {
    const float w = 360, h = 40, x = static_cast<float>(Screen::width()) - w - 4;
    // Below the open console, whose lines run up to the top of the screen.
    const float top =
        static_cast<float>(Screen::height()) - 4 - (DebugConsole::isOpen() ? PanelHeight() : 0);
    return Rect(x, top - h, w, h);
}

float FrameOverlay::averageMilliseconds() {
    auto& f = S().frameMs;
    if (f.empty()) return 0;
    float sum = 0;
    for (float v : f) sum += v;
    return sum / static_cast<float>(f.size());
}

void FrameOverlay::Draw(DrawList& list) {
    float ms = Time::unscaledDelta() * 1000;
    float real = averageMilliseconds();
    std::string text = fmt::format(
        "{:.1f} fps  {:.2f} ms  (loop {:.2f} ms)\n{} behaviours  {} routines  {} tweens",
        ms > 0 ? 1000 / ms : 0.0f, ms, real, Engine::Get().behaviourCount(),
        Engine::Get().routineCount(), Tweens::liveCount());
    const Rect area = Area();
    list.AddRect(area, {0, 0, 0, 0.6f});
    DrawText(list, text, area.x + 6, area.yMax() - 4, area.width - 12, 12, false);
}

}  // namespace dusk::engine
