#pragma once

#include "SortedNameModel.h"

#include <QIcon>
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

// Dir1's rows: the directories from the root down to its path, each one step
// further in than the one before, then the subdirectories of the path one
// step further still.
class DirectoryModel : public SortedNameModel
{
    Q_OBJECT

public:
    // How many steps in a row is drawn; the root is at 0.
    static constexpr int kDepthRole = Qt::UserRole;

    DirectoryModel(QIcon opened, QIcon closed, QObject *parent = nullptr);

    // The rows of path and its ancestors, without subdirectories; they are
    // added with append().
    void setPath(const std::string &path);

    const std::string &path() const { return chain.back(); }
    int pathRow() const { return static_cast<int>(chain.size()) - 1; }
    int depth(int row) const { return std::min(row, pathRow() + 1); }
    // The directory a row stands for.
    std::string entryPath(int row) const;
    // The name a row shows, as the system's bytes.
    std::string_view name(int row) const;

    QVariant data(const QModelIndex &index, int role) const override;

protected:
    int leadingRows() const override { return static_cast<int>(chain.size()); }

private:
    QIcon opened;
    QIcon closed;
    std::vector<std::string> chain = {std::string()};
};
