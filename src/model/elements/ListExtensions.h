#pragma once

#include "model/elements/BaseElement.h"

#include <QHash>
#include <QSet>

#include <algorithm>

/// Operations on lists of element pointers that compare by uuid.
namespace lumetra::ListExtensions {

template <typename Pointer>
bool ContainsByUuid(const std::vector<Pointer>& list, const BaseElement& item) {
    return std::ranges::any_of(list, [&](const Pointer& entry) { return entry->IsEqualByUuid(item); });
}

template <typename Pointer>
void AddUniqueByUuid(std::vector<Pointer>& list, const std::type_identity_t<Pointer>& item) {
    if (!ContainsByUuid(list, *item))
        list.push_back(item);
}

/// The entries of `remoteList` that match, in the order of `list`.
template <typename Pointer>
std::vector<Pointer> FindCommonElementsByUuid(const std::vector<Pointer>& list,
                                              const std::vector<Pointer>& remoteList) {
    QHash<QString, std::vector<Pointer>> remoteByUuid;
    for (const Pointer& entry : remoteList)
        remoteByUuid[entry->uuid].push_back(entry);
    remoteByUuid.remove({});

    std::vector<Pointer> common;
    for (const Pointer& entry : list)
        std::ranges::copy(remoteByUuid.value(entry->uuid), std::back_inserter(common));
    return common;
}

template <typename Pointer>
std::vector<Pointer> RemoveCommonElementsByUuid(std::vector<Pointer> list, const std::vector<Pointer>& remoteList) {
    QSet<QString> remoteUuids;
    for (const Pointer& entry : remoteList)
        remoteUuids.insert(entry->uuid);
    remoteUuids.remove({});
    std::erase_if(list, [&](const Pointer& entry) { return remoteUuids.contains(entry->uuid); });
    return list;
}

} // namespace lumetra::ListExtensions
