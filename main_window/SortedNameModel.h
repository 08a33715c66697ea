#pragma once

#include <QAbstractListModel>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Rows of names in name order, after the rows a subclass puts before them.
// Names are kept as the system's bytes and decoded only to be shown.
class SortedNameModel : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    // Adds names that follow all those held, in one insertion of rows; they
    // are moved from.
    void append(std::span<std::string> more);

    // The row of the first name that is not before name; the last row when
    // every name is (-1 when there are no rows).
    int rowFrom(std::string_view name) const;
    // The row of name; -1 when it is not held.
    int rowOf(std::string_view name) const;

    int rowCount(const QModelIndex &parent = {}) const override;

protected:
    // The rows before the names.
    virtual int leadingRows() const { return 0; }
    const std::string &nameAt(int row) const;
    // Only inside a reset of the model.
    void clearNames() { names.clear(); }

private:
    std::vector<std::string>::const_iterator firstFrom(std::string_view name) const;

    std::vector<std::string> names;
};
