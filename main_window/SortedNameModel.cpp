#include "SortedNameModel.h"

#include "NameOrder.h"

#include <algorithm>
#include <iterator>

void SortedNameModel::append(std::span<std::string> more)
{
    if (more.empty())
        return;
    const int first = rowCount();
    beginInsertRows({}, first, first + static_cast<int>(more.size()) - 1);
    names.insert(names.end(), std::make_move_iterator(more.begin()),
                 std::make_move_iterator(more.end()));
    endInsertRows();
}

std::vector<std::string>::const_iterator SortedNameModel::firstFrom(std::string_view name) const
{
    return std::lower_bound(
        names.begin(), names.end(), name,
        [](std::string_view a, std::string_view b) { return lumetta::nameLess(a, b); });
}

int SortedNameModel::rowFrom(std::string_view name) const
{
    const auto found = firstFrom(name);
    if (found == names.end())
        return rowCount() - 1;
    return leadingRows() + static_cast<int>(found - names.begin());
}

int SortedNameModel::rowOf(std::string_view name) const
{
    const auto found = firstFrom(name);
    if (found == names.end() || *found != name)
        return -1;
    return leadingRows() + static_cast<int>(found - names.begin());
}

int SortedNameModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : leadingRows() + static_cast<int>(names.size());
}

const std::string &SortedNameModel::nameAt(int row) const
{
    return names.at(static_cast<std::size_t>(row - leadingRows()));
}
