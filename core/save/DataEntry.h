#pragma once
// One entry of the save store: a save key, which is also the file name, and the provider's
// record (null when the file could not be read).
#include <string>
#include <utility>

#include "platform/Object.h"
#include "platform/Record.h"

namespace dusk {

struct DataEntry {
    std::string Key;
    platform::Object Data;

    DataEntry() = default;
    DataEntry(std::string key, platform::Object data)
        : Key(std::move(key)), Data(std::move(data)) {}
    bool operator==(const DataEntry&) const = default;
};
DUSK_RECORD(DataEntry, "DataEntry", (), (Key, Data))

}  // namespace dusk
