#include "frmAbout.h"

#include <QGuiApplication>

frmAbout::frmAbout(QWidget *parent) : QDialog(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Informazioni su ") + QGuiApplication::applicationName() +
                   QStringLiteral(" by QUARO"));
}
