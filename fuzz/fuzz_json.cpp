// Any text through the JSON binder onto records of every shape. Only FormatError may come out,
// and a failed read must leave the target as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "InteropRecords.h"
#include "platform/Json.h"

using namespace dusk::interop;

template <class T>
void Bind(std::string_view text) {
    T value{};
    std::string before = dusk::platform::json::Write(value);
    try {
        if (dusk::platform::json::Read(text, value)) (void)dusk::platform::json::Write(value, true);
    } catch (const dusk::platform::FormatError&) {
        if (dusk::platform::json::Write(value) != before) std::abort();
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool registered = [] {
        dusk::platform::nrbf::Register<Point>();
        dusk::platform::nrbf::Register<RaceType>();
        return true;
    }();
    (void)registered;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    Bind<Primitives>(text);
    Bind<Collections>(text);
    Bind<Enums>(text);
    Bind<Nested>(text);
    Bind<Objects>(text);
    Bind<Empties>(text);
    return 0;
}
