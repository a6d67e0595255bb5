// backendtool: works on the accounts of an embedded back-end folder (the folder that holds
// "backend.sqlite", e.g. "<data>/Backend"), so the mailbox and the offers that look at an
// account's age can be tried by hand and in tests.
//   backendtool FOLDER accounts
//   backendtool FOLDER mail [--player ID] [--title T] [--subtitle TAGS] [--text D]
//                           [--currency CODE=N]... [--skin ID:SLOT]... [--min-version V]
//                           [--class C] [--id ITEM_ID]
//   backendtool FOLDER created [--player ID] (--days-ago N | --ticks T)
// Without --player the folder must hold exactly one account. "mail" prints the new mail's
// instance id; codes are those of the catalogue (NE, SO, BL, HE, PU, CO); a slot is the
// equipment type's number. A bad argument gives one line on stderr and exit code 2, a folder
// that cannot be used exit code 1.
#include <charconv>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/backend/DeviceId.h"
#include "platform/backend/EmbeddedBackend.h"

namespace {

using namespace dusk::platform;

struct Usage : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <class T>
T Number(const std::string& text, const std::string& what) {
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        throw Usage(fmt::format("{} is not a number: \"{}\"", what, text));
    return value;
}

std::string PlayerOf(EmbeddedBackend& backend, const std::optional<std::string>& asked) {
    const std::vector<std::string> ids = backend.PlayerIds();
    if (asked) {
        if (std::find(ids.begin(), ids.end(), *asked) == ids.end())
            throw std::runtime_error("no account " + *asked + " in this folder");
        return *asked;
    }
    if (ids.size() != 1)
        throw Usage(
            fmt::format("the folder holds {} accounts: name one with --player", ids.size()));
    return ids.front();
}

int Run(const std::vector<std::string>& args) {
    if (args.size() < 2) throw Usage("usage: backendtool FOLDER (accounts | mail | created) ...");
    const std::filesystem::path folder = args[0];
    if (!std::filesystem::exists(folder / "backend.sqlite"))
        throw std::runtime_error("no back-end database in " + folder.string());
    const std::string command = args[1];
    std::optional<std::string> player;
    CatalogItem mail;
    mail.itemClass = "MailboxItem";
    mail.container = CatalogContainer{CurrencyAmounts{}, std::vector<std::string>{}};
    std::vector<CatalogItem> skins;
    std::optional<double> minVersion;
    std::optional<int64_t> ticks;
    for (size_t i = 2; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw Usage(a + " needs a value");
            return args[++i];
        };
        if (a == "--player") {
            player = value();
        } else if (command == "mail" && a == "--title") {
            mail.displayName = value();
        } else if (command == "mail" && a == "--subtitle") {
            mail.tags = {value()};
        } else if (command == "mail" && a == "--text") {
            mail.description = value();
        } else if (command == "mail" && a == "--class") {
            mail.itemClass = value();
        } else if (command == "mail" && a == "--id") {
            mail.itemId = value();
            if (mail.itemId.find("mailbox") == std::string::npos)
                throw Usage("a mail's item id holds \"mailbox\"");
        } else if (command == "mail" && a == "--min-version") {
            const std::string& v = value();
            try {
                size_t used = 0;
                minVersion = std::stod(v, &used);
                if (used != v.size()) throw Usage("");
            } catch (const std::exception&) {
                throw Usage("--min-version is not a number: \"" + v + "\"");
            }
        } else if (command == "mail" && a == "--currency") {
            const std::string& v = value();
            const size_t eq = v.find('=');
            if (eq == 0 || eq == std::string::npos) throw Usage("--currency takes CODE=N");
            (*mail.container->virtualCurrencyContents)[v.substr(0, eq)] =
                Number<uint32_t>(v.substr(eq + 1), "the amount");
        } else if (command == "mail" && a == "--skin") {
            const std::string& v = value();
            const size_t colon = v.find(':');
            if (colon == std::string::npos) throw Usage("--skin takes ID:SLOT");
            const int id = Number<int>(v.substr(0, colon), "the skin id");
            const int slot = Number<int>(v.substr(colon + 1), "the slot");
            CatalogItem skin;
            skin.itemId = fmt::format("skin_{}_{}", slot, id);
            skin.itemClass = "NecromancerSkin";
            skin.customData = fmt::format(R"({{"Id":{},"Type":{}}})", id, slot);
            mail.container->itemContents->push_back(skin.itemId);
            skins.push_back(std::move(skin));
        } else if (command == "created" && a == "--days-ago") {
            const auto days = Number<int64_t>(value(), "--days-ago");
            ticks = UtcNowDateTime().ticks - days * 86400 * DateTime::kTicksPerSecond;
        } else if (command == "created" && a == "--ticks") {
            ticks = Number<int64_t>(value(), "--ticks");
        } else {
            throw Usage("unknown option " + a + " for " + command);
        }
    }

    EmbeddedBackend backend(folder);
    if (command == "accounts") {
        for (const std::string& id : backend.PlayerIds()) std::cout << id << "\n";
        return 0;
    }
    if (command == "mail") {
        const std::string who = PlayerOf(backend, player);
        if (mail.itemId.empty()) mail.itemId = "mailbox_" + RandomHex(6);
        if (minVersion) mail.customData = fmt::format(R"({{"MIN_APP_VERSION":{}}})", *minVersion);
        for (const CatalogItem& skin : skins) backend.PutCatalogItem("test", skin);
        backend.PutCatalogItem("test", mail);
        const std::optional<std::string> instance = backend.GrantItem(who, "test", mail.itemId);
        if (!instance) throw std::runtime_error("the mail could not be granted");
        std::cout << *instance << "\n";
        return 0;
    }
    if (command == "created") {
        if (!ticks) throw Usage("created needs --days-ago or --ticks");
        if (*ticks < 0 || *ticks > DateTime::kMaxTicks) throw Usage("the time is out of range");
        if (!backend.SetAccountCreated(PlayerOf(backend, player),
                                       DateTime{*ticks, DateTime::Kind::Utc}))
            throw std::runtime_error("the account's creation time could not be set");
        return 0;
    }
    throw Usage("unknown command " + command);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        std::cout << "usage: backendtool FOLDER accounts\n"
                     "       backendtool FOLDER mail [--player ID] [--title T] [--subtitle S] "
                     "[--text D] [--currency CODE=N]... [--skin ID:SLOT]... [--min-version V] "
                     "[--class C] [--id ITEM_ID]\n"
                     "       backendtool FOLDER created [--player ID] (--days-ago N | --ticks T)\n";
        return 0;
    }
    try {
        return Run(args);
    } catch (const Usage& e) {
        std::cerr << "backendtool: " << e.what() << "\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "backendtool: " << e.what() << "\n";
        return 1;
    }
}
