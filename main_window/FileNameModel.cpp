#include "FileNameModel.h"

#include "DisplayName.h"

#include <iterator>

void FileNameModel::clear()
{
    beginResetModel();
    names.clear();
    endResetModel();
}

void FileNameModel::append(std::span<std::string> more)
{
    if (more.empty())
        return;
    const int first = rowCount();
    beginInsertRows({}, first, first + static_cast<int>(more.size()) - 1);
    names.insert(names.end(), std::make_move_iterator(more.begin()),
                 std::make_move_iterator(more.end()));
    endInsertRows();
}

int FileNameModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(names.size());
}

QVariant FileNameModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return {};
    return displayName(name(index.row()));
}
