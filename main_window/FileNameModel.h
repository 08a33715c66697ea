#pragma once

#include "SortedNameModel.h"

#include <string>

// The names of a file list.
class FileNameModel : public SortedNameModel
{
    Q_OBJECT

public:
    using SortedNameModel::SortedNameModel;

    void clear();
    const std::string &name(int row) const { return nameAt(row); }

    QVariant data(const QModelIndex &index, int role) const override;
};
