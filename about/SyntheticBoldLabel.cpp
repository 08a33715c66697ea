#include "SyntheticBoldLabel.h"

#include <QFontInfo>
#include <QPainter>

SyntheticBoldLabel::SyntheticBoldLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
}

bool SyntheticBoldLabel::overstrikes() const
{
    return font().bold() && !QFontInfo(font()).bold();
}

void SyntheticBoldLabel::paintEvent(QPaintEvent *event)
{
    if (!overstrikes()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QFont wider = font();
    wider.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    painter.setFont(wider);
    painter.setPen(palette().color(foregroundRole()));
    const int flags = int(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
    const QRect area = contentsRect().adjusted(0, 0, -1, 0);
    painter.drawText(area, flags, text());
    painter.drawText(area.translated(1, 0), flags, text());
}
