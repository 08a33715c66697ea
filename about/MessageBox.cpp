#include "MessageBox.h"

#include <QGuiApplication>

QMessageBox *showMessage(QWidget *parent, const QString &text, QMessageBox::Icon icon)
{
    auto *box = new QMessageBox(icon, QGuiApplication::applicationDisplayName(), text,
                                QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return box;
}
