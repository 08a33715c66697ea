#pragma once

#include <QFont>
#include <QStyledItemDelegate>
#include <vector>

// Draws a row of Dir1 indented by its depth, with no tree lines, and gives
// every row the width of the widest, so that the list scrolls sideways far
// enough to show any row whole.
class DirectoryDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int kIndentation = 8;

    using QStyledItemDelegate::QStyledItemDelegate;

    // The width a row needs to be shown whole; quick enough for a hundred
    // thousand rows.
    int rowWidth(const QStyleOptionViewItem &option, const QModelIndex &index) const;
    void setWidest(int width) { widest = width; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    int textWidth(const QFontMetrics &metrics, const QString &text) const;

    int widest = 0;
    // What rowWidth() learnt of the font it last measured in: the room a row
    // takes besides its text, and the advances of single characters.
    mutable QFont measured;
    mutable int padding = -1;
    mutable std::vector<int> advances;
};
