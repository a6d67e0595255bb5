#pragma once
// The base of a recycling list's row views: holds the entry the row shows now.
#include <memory>

#include "engine/Behaviour.h"
#include "inventory/ListEntry.h"

namespace dusk {

class ListRowView : public engine::Behaviour {
  public:
    std::shared_ptr<ListEntry> Data;

    // Fills unset references from the row's children (what the editor did).
    virtual void OnValidate() {}
    virtual void PressedButton() {}
    // Stores the entry; rows draw themselves from it.
    virtual void SetData(std::shared_ptr<ListEntry> data) { Data = std::move(data); }
};

}  // namespace dusk
