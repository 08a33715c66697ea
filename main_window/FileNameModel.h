#pragma once

#include <QAbstractListModel>
#include <string>
#include <vector>

// The names of a file list, kept as the system's bytes and decoded only for
// the rows on screen, so that a huge list is taken over in one step.
class FileNameModel : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    void setNames(std::vector<std::string> names);
    const std::string &name(int row) const { return names.at(static_cast<std::size_t>(row)); }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    std::vector<std::string> names;
};
