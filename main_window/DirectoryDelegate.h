#pragma once

#include <QStyledItemDelegate>

// Draws a row of Dir1 indented by its depth, with no tree lines, and gives
// every row the width of the widest, so that the list scrolls sideways far
// enough to show any row whole.
class DirectoryDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int kIndentation = 8;

    using QStyledItemDelegate::QStyledItemDelegate;

    // The width a row needs to be shown whole.
    int rowWidth(const QStyleOptionViewItem &option, const QModelIndex &index) const;
    void setWidest(int width) { widest = width; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    int widest = 0;
};
