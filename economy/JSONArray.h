#pragma once
// JSONArray, JSONNumber: the JSON reader's nodes as research records store their cost lists:
// an array node holding number nodes and its inline flag.
#include <memory>
#include <vector>

#include "platform/Record.h"

namespace dusk {

struct JSONNumber {
    double m_Data = 0;
    bool operator==(const JSONNumber&) const = default;
};
DUSK_RECORD(JSONNumber, "SimpleJSON.JSONNumber", (), (m_Data))

struct JSONArray {
    std::vector<std::shared_ptr<JSONNumber>> m_List;
    bool inline_ = false;

    // Entry `i` as a number; 0 where there is none.
    double At(size_t i) const { return i < m_List.size() && m_List[i] ? m_List[i]->m_Data : 0; }
};
DUSK_RECORD(JSONArray, "SimpleJSON.JSONArray", (), (m_List, inline_))
DUSK_STORED_NAMES(JSONArray, "inline_", "inline")

}  // namespace dusk
