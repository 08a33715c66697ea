#pragma once

#include "QtMessageSink.h"
#include "SysInfoLauncher.h"
#include "SystemBackends.h"

#include <QDialog>
#include <QEventLoopLocker>
#include <QPixmap>

class GraphicalButton;
class QLabel;
class SyntheticBoldLabel;

// The About dialog: modeless, created anew each time it is opened, and
// destroyed when closed. Its controls carry their design names as object
// names.
class frmAbout : public QDialog
{
    Q_OBJECT

public:
    explicit frmAbout(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void StartSysInfo();

    QPixmap background;
    QLabel *picIcon;
    QLabel *lblTitle;
    SyntheticBoldLabel *lblDisclaimer;
    GraphicalButton *cmdOK;
    GraphicalButton *cmdSysInfo;

    lumetta::SystemRegistry registry;
    lumetta::SystemProgramStarter starter;
    lumetta::SystemFileProbe probe;
    QtMessageSink messages;
    lumetta::SysInfoLauncher launcher;
    // A dialog owned by the main window does not count as a window of its own
    // when the last one closes: this keeps the program running while it is
    // open, and lets it end when the dialog closes last.
    QEventLoopLocker keepRunning;
};
