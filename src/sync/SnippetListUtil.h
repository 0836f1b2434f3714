#pragma once

#include "sync/Snippet.h"

#include <algorithm>

/// Operations on lists of snippets that compare by uuid. Null and a snippet without a uuid are never contained.
namespace lumetra::SnippetListUtil {

inline SnippetPtr GetItem(const SnippetList& list, const SnippetPtr& snippet) {
    const auto found = std::ranges::find_if(list, [&](const auto& item) { return item->EqualsByUuid(snippet.get()); });
    return found == list.end() ? nullptr : *found;
}

inline bool Contains(const SnippetList& list, const SnippetPtr& snippet) {
    return GetItem(list, snippet) != nullptr;
}

inline SnippetList Except(SnippetList source, const SnippetList& toRemove) {
    std::erase_if(source, [&](const SnippetPtr& item) { return Contains(toRemove, item); });
    return source;
}

/// By the clocks of the devices that made them, which is not the order of the history.
inline SnippetList createProperOrder(SnippetList list) {
    std::ranges::stable_sort(list, {}, &Snippet::createdClientMillis);
    return list;
}

} // namespace lumetra::SnippetListUtil
