#pragma once

#include <QAbstractListModel>
#include <QIcon>
#include <span>
#include <string>
#include <vector>

// Dir1's rows: the directories from the root down to its path, each one step
// further in than the one before, then the subdirectories of the path one
// step further still. Names are kept as the system's bytes and decoded only
// to be shown.
class DirectoryModel : public QAbstractListModel
{
    Q_OBJECT

public:
    // How many steps in a row is drawn; the root is at 0.
    static constexpr int kDepthRole = Qt::UserRole;

    DirectoryModel(QIcon opened, QIcon closed, QObject *parent = nullptr);

    // The rows of path and its ancestors, without subdirectories.
    void setPath(const std::string &path);
    // Adds subdirectories of the path after the last, in one insertion of
    // rows; the names are moved from.
    void appendSubdirectories(std::span<std::string> names);

    const std::string &path() const { return chain.back(); }
    int pathRow() const { return static_cast<int>(chain.size()) - 1; }
    int depth(int row) const { return std::min(row, pathRow() + 1); }
    // The directory a row stands for.
    std::string entryPath(int row) const;
    // The name a row shows, as the system's bytes.
    std::string_view name(int row) const;
    // The first subdirectory row whose name is not less than name; the last
    // row when there is none.
    int rowFrom(const std::string &name) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QIcon opened;
    QIcon closed;
    std::vector<std::string> chain = {std::string()};
    std::vector<std::string> subdirectories;
};
