#include "DirectoryDelegate.h"

#include "DirectoryModel.h"

namespace {

// Below the combining marks: Latin, Greek and the like without them.
constexpr char16_t kUnshaped = 0x0300;

int indentOf(const QModelIndex &index)
{
    return index.data(DirectoryModel::kDepthRole).toInt() * DirectoryDelegate::kIndentation;
}

} // namespace

int DirectoryDelegate::rowWidth(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QString text = index.data(Qt::DisplayRole).toString();
    if (padding < 0 || option.font != measured) {
        measured = option.font;
        advances.assign(kUnshaped, -1);
        padding = QStyledItemDelegate::sizeHint(option, index).width() -
                  option.fontMetrics.horizontalAdvance(text);
    }
    return indentOf(index) + padding + textWidth(option.fontMetrics, text);
}

int DirectoryDelegate::textWidth(const QFontMetrics &metrics, const QString &text) const
{
    // Text of these characters needs no shaping: it is as wide as the sum of
    // their advances, or a little narrower where pairs are kerned. Summing
    // remembered advances is far quicker than laying out each name.
    int width = 0;
    for (const QChar c : text) {
        if (c.unicode() >= kUnshaped)
            return metrics.horizontalAdvance(text);
        int &advance = advances[c.unicode()];
        if (advance < 0)
            advance = metrics.horizontalAdvance(c);
        width += advance;
    }
    return width;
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
