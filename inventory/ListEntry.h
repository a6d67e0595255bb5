#pragma once
// The base of the entries a recycling list shows: made by a data provider, owned by the list.
namespace dusk {

struct ListEntry {
    virtual ~ListEntry() = default;
};

}  // namespace dusk
