// Any bytes through the save-stream reader: decoding, binding to the interop records, reading
// `object` roots through the registry, and dumping the tree. Only FormatError may come out.
// Record types that can point at themselves (Link) are left out: a ring of shared pointers
// read from a hostile stream is never freed, and the game declares no such type.
#include <cstddef>
#include <cstdint>

#include "InteropRecords.h"

using namespace dusk::interop;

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
