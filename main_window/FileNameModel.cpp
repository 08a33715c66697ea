#include "FileNameModel.h"

#include "DisplayName.h"

#include <utility>

void FileNameModel::setNames(std::vector<std::string> newNames)
{
    beginResetModel();
    names = std::move(newNames);
    endResetModel();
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
