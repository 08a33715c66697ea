#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

// A message with a single OK button, titled with the application's title.
// It does not run a nested event loop, so the windows keep painting and a
// caller never waits on the user.
QMessageBox *showMessage(QWidget *parent, const QString &text,
                         QMessageBox::Icon icon = QMessageBox::NoIcon);
