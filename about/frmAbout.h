#pragma once

#include <QDialog>

// The About dialog: modeless, created anew each time it is opened.
class frmAbout : public QDialog
{
    Q_OBJECT

public:
    explicit frmAbout(QWidget *parent = nullptr);
};
