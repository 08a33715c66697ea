#include "FileNameModel.h"

#include "DisplayName.h"

void FileNameModel::clear()
{
    beginResetModel();
    clearNames();
    endResetModel();
}

QVariant FileNameModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return {};
    return displayName(name(index.row()));
}
