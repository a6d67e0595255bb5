#include "app/Options.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace dusk::app {

namespace {
template <class T>
T ParseNumber(const std::string& option, const std::string& text) {
    T value{};
    if constexpr (std::is_floating_point_v<T>) {
        size_t used = 0;
        try {
            value = static_cast<T>(std::stod(text, &used));
        } catch (const std::exception&) {
            used = 0;
        }
        if (used != text.size() || text.empty() || !std::isfinite(value))
            throw std::invalid_argument(option + " needs a number, not '" + text + "'");
    } else {
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec != std::errc() || end != text.data() + text.size())
            throw std::invalid_argument(option + " needs a whole number, not '" + text + "'");
    }
    return value;
}
}  // namespace

const char* UsageText() {
    return "usage: duskbinder [options]\n"
           "  --headless        run without a window\n"
           "  --frames N        quit after N frames\n"
           "  --seed S          seed the random generators (repeatable runs)\n"
           "  --data-dir DIR    keep saves and preferences in DIR\n"
           "  --fixed-dt S      seconds per frame in headless runs (default 1/60)\n"
           "  --input-script F  feed the input events of script F (one a line)\n"
           "  --screenshot N:F  write frame N to the PNG file F (may repeat)\n"
           "  --talent-editor B lay out the grimoire branch B (Necromancer, Zombie, Skeletal,\n"
           "                    Ethereal or Vampiric) instead of playing\n"
           "  --help            show this text\n"
           "\n"
           "An input script has one event a line; blank lines and lines starting with # are\n"
           "skipped. Each line runs on the frame after the previous one, unless it starts\n"
           "with \"at N\" (at frame N, counted from 1) or \"after N\" (N frames after the\n"
           "previous line). The events:\n"
           "  tap X Y           press and release at pixel X, Y (from the top left corner)\n"
           "  tap-object PATH   tap the centre of the active object at PATH (Root/Child/...)\n"
           "  key NAME          press and release a key: Escape, Enter, Space, A, F3 ...\n"
           "  wait-active PATH  hold the following lines until that object is active\n"
           "  console LINE      run a debug console command (\"help\" lists them)\n"
           "A wait gives up after 600 frames and at least 10 seconds, and a tap on a missing\n"
           "or inactive object stops the script; either ends the run with exit code 1.\n"
           "assets/input/accept_terms.txt accepts the terms agreement of a first start and\n"
           "plays as a guest; assets/input/choose_guest.txt plays as a guest on later starts:\n"
           "  duskbinder --headless --frames 900 --input-script assets/input/accept_terms.txt\n";
}

Options ParseOptions(const std::vector<std::string>& args) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw std::invalid_argument(a + " needs a value");
            return args[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frames") {
            o.frames = ParseNumber<uint64_t>(a, value());
        } else if (a == "--seed") {
            o.seed = ParseNumber<uint64_t>(a, value());
        } else if (a == "--data-dir") {
            o.dataDir = value();
            if (o.dataDir.empty()) throw std::invalid_argument("--data-dir needs a folder");
        } else if (a == "--fixed-dt") {
            o.fixedDelta = ParseNumber<double>(a, value());
            if (o.fixedDelta <= 0 || o.fixedDelta > 1)
                throw std::invalid_argument("--fixed-dt must be above 0 and at most 1 second");
        } else if (a == "--input-script") {
            o.inputScript = value();
            if (o.inputScript.empty()) throw std::invalid_argument("--input-script needs a file");
        } else if (a == "--screenshot") {
            const std::string& v = value();
            size_t colon = v.find(':');
            if (colon == std::string::npos || colon + 1 >= v.size())
                throw std::invalid_argument("--screenshot needs FRAME:FILE, not '" + v + "'");
            auto frame = ParseNumber<uint64_t>(a, v.substr(0, colon));
            if (frame == 0) throw std::invalid_argument("--screenshot frames count from 1");
            o.screenshots.push_back({frame, v.substr(colon + 1)});
        } else if (a == "--talent-editor") {
            o.talentEditor = value();
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else {
            throw std::invalid_argument("unknown option '" + a + "'");
        }
    }
    return o;
}

}  // namespace dusk::app
