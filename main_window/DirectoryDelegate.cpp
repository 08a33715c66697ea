#include "DirectoryDelegate.h"

#include "DirectoryModel.h"

namespace {

int indentOf(const QModelIndex &index)
{
    return index.data(DirectoryModel::kDepthRole).toInt() * DirectoryDelegate::kIndentation;
}

} // namespace

int DirectoryDelegate::rowWidth(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    return indentOf(index) + QStyledItemDelegate::sizeHint(option, index).width();
}

void DirectoryDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const
{
    QStyleOptionViewItem indented = option;
    indented.rect.setLeft(option.rect.left() + indentOf(index));
    QStyledItemDelegate::paint(painter, indented, index);
}

QSize DirectoryDelegate::sizeHint(const QStyleOptionViewItem &option,
                                  const QModelIndex &index) const
{
    const QSize natural = QStyledItemDelegate::sizeHint(option, index);
    return {std::max(widest, indentOf(index) + natural.width()), natural.height()};
}
