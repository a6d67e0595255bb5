#pragma once
// JoinedLists: the values of list assets authored in blocks (a kingdom's stage halves, the tomb
// ladder), joined in block order and then stably ordered by a number of each entry;
// JoinedCount: how many entries that gives, without making the list.
#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <vector>

namespace dusk {

template <class Asset, class Number>
auto JoinedLists(const std::vector<const Asset*>& blocks, Number number) {
    std::decay_t<decltype(blocks.front()->Value())> all;
    for (const Asset* block : blocks) {
        if (!block) continue;
        const auto& list = block->Value();
        all.insert(all.end(), list.begin(), list.end());
    }
    std::stable_sort(all.begin(), all.end(),
                     [&](const auto& a, const auto& b) { return number(a) < number(b); });
    return all;
}

template <class Asset>
size_t JoinedCount(const std::vector<const Asset*>& blocks) {
    size_t n = 0;
    for (const Asset* block : blocks)
        if (block) n += block->Value().size();
    return n;
}

}  // namespace dusk
