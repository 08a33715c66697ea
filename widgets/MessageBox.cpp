#include "MessageBox.h"

#include <QGuiApplication>

namespace {

// A path may be thousands of characters long. A message keeps its start and
// its end, where the file's own name and the reason stand, so that the box
// stays readable and lays out at once.
constexpr qsizetype kKeptHead = 80;
constexpr qsizetype kKeptTail = 320;

QString shortened(const QString &text)
{
    if (text.size() <= kKeptHead + kKeptTail + 1)
        return text;
    qsizetype head = kKeptHead;
    qsizetype tail = text.size() - kKeptTail;
    // Never half of a surrogate pair.
    if (text.at(head).isLowSurrogate())
        --head;
    if (text.at(tail).isLowSurrogate())
        ++tail;
    return text.left(head) + QChar(0x2026) + text.mid(tail);
}

} // namespace

QMessageBox *showMessage(QWidget *parent, const QString &text, QMessageBox::Icon icon)
{
    auto *box = new QMessageBox(icon, QGuiApplication::applicationDisplayName(), shortened(text),
                                QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return box;
}
