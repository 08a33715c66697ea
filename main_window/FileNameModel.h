#pragma once

#include <QAbstractListModel>
#include <span>
#include <string>
#include <vector>

// The names of a file list, kept as the system's bytes and decoded only for
// the rows on screen.
class FileNameModel : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    void clear();
    // Adds names after the last, in one insertion of rows; they are moved from.
    void append(std::span<std::string> more);
    const std::string &name(int row) const { return names.at(static_cast<std::size_t>(row)); }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    std::vector<std::string> names;
};
