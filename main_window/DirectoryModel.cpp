#include "DirectoryModel.h"

#include "DirectoryPath.h"
#include "DisplayName.h"
#include "NameOrder.h"

#include <algorithm>
#include <iterator>
#include <utility>

DirectoryModel::DirectoryModel(QIcon opened, QIcon closed, QObject *parent)
    : QAbstractListModel(parent), opened(std::move(opened)), closed(std::move(closed))
{
}

void DirectoryModel::setPath(const std::string &path)
{
    beginResetModel();
    chain = lumetta::pathChain(path);
    subdirectories.clear();
    endResetModel();
}

void DirectoryModel::appendSubdirectories(std::span<std::string> names)
{
    if (names.empty())
        return;
    const int first = rowCount();
    beginInsertRows({}, first, first + static_cast<int>(names.size()) - 1);
    subdirectories.insert(subdirectories.end(), std::make_move_iterator(names.begin()),
                          std::make_move_iterator(names.end()));
    endInsertRows();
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
    return subdirectories[static_cast<std::size_t>(row - pathRow() - 1)];
}

int DirectoryModel::rowFrom(const std::string &name) const
{
    const auto found = std::lower_bound(
        subdirectories.begin(), subdirectories.end(), name,
        [](const std::string &a, const std::string &b) { return lumetta::nameLess(a, b); });
    const auto offset = std::min(found - subdirectories.begin(),
                                 static_cast<std::ptrdiff_t>(subdirectories.size()) - 1);
    return pathRow() + 1 + static_cast<int>(offset);
}

int DirectoryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(chain.size() + subdirectories.size());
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
