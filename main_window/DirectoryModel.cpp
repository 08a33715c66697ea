#include "DirectoryModel.h"

#include "DirectoryPath.h"
#include "DisplayName.h"

#include <utility>

DirectoryModel::DirectoryModel(QIcon opened, QIcon closed, QObject *parent)
    : SortedNameModel(parent), opened(std::move(opened)), closed(std::move(closed))
{
}

void DirectoryModel::setPath(const std::string &path)
{
    beginResetModel();
    chain = lumetta::pathChain(path);
    clearNames();
    endResetModel();
}

std::string DirectoryModel::entryPath(int row) const
{
    if (row <= pathRow())
        return chain[static_cast<std::size_t>(row)];
    return lumetta::joinPath(path(), name(row));
}

std::string_view DirectoryModel::name(int row) const
{
    if (row <= pathRow())
        return lumetta::lastName(chain[static_cast<std::size_t>(row)]);
    return nameAt(row);
}

QVariant DirectoryModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return displayName(name(index.row()));
    case Qt::DecorationRole:
        return index.row() <= pathRow() ? opened : closed;
    case kDepthRole:
        return depth(index.row());
    default:
        return {};
    }
}
