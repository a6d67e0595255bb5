// Any bytes through the save-stream reader: decoding, binding to the interop records, reading
// `object` roots through the registry, and dumping the tree. Only FormatError may come out.
// Each record is also read as the game reads it (Read, which takes the one-pass way first for
// streams laid out as our writer lays them out): it must fail with the general read's own
// message, or give what the general read gives.
// Record types that can point at themselves (Link) are left out: a ring of shared pointers
// read from a hostile stream is never freed, and the game declares no such type.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "InteropRecords.h"

using namespace dusk::interop;

namespace {

// "ok" and the value written again (NaNs compare alike that way), or the message.
template <class T, class F>
std::string Outcome(F read) {
    try {
        const T value = read();
        if constexpr (std::is_same_v<T, dusk::platform::Object>)
            if (!value) return "ok null";
        const std::vector<uint8_t> again = dusk::platform::nrbf::Write(value);
        return "ok " + std::string(again.begin(), again.end());
    } catch (const dusk::platform::FormatError& e) {
        return e.what();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool registered = [] {
        dusk::platform::nrbf::Register<InventorySaveFile>();
        dusk::platform::nrbf::Register<Point>();
        dusk::platform::nrbf::Register<RaceType>();
        dusk::platform::nrbf::Register<Primitives>();
        return true;
    }();
    (void)registered;
    std::span<const uint8_t> bytes(data, size);
    auto read = [&](auto tag) {
        using T = decltype(tag);
        const std::string quick =
            Outcome<T>([&] { return dusk::platform::nrbf::Read<T>(bytes); });
        const std::string general = Outcome<T>([&] {
            return dusk::platform::nrbf::Bind<T>(dusk::platform::nrbf::DecodeInPlace(bytes));
        });
        if (quick != general) std::abort();
    };
    read(dusk::platform::Object{});
    read(InventorySaveFile{});
    read(Nested{});
    read(std::vector<DataEntry>{});
    dusk::platform::nrbf::Tree tree;
    try {
        tree = dusk::platform::nrbf::Decode(bytes);
        (void)dusk::platform::nrbf::ToJson(tree).dump(
            -1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    } catch (const dusk::platform::FormatError&) {
        return 0;
    }
    auto bind = [&](auto tag) {
        try {
            (void)dusk::platform::nrbf::Bind<decltype(tag)>(tree);
        } catch (const dusk::platform::FormatError&) {
        }
    };
    bind(dusk::platform::Object{});
    bind(InventorySaveFile{});
    bind(Collections{});
    bind(Enums{});
    bind(Nested{});
    bind(Objects{});
    bind(NullRuns{});
    bind(std::vector<DataEntry>{});
    bind(dusk::platform::Dictionary<std::string, dusk::platform::Object>{});
    return 0;
}
