#pragma once

#include "Viewer.h"

#include <QMainWindow>
#include <string>

class QGroupBox;
class RasterPictureBox;

// The main window. It owns the viewer state and the logo picture.
class Form1 : public QMainWindow
{
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr);

    lumetta::Viewer &viewer() { return state; }
    RasterPictureBox *picture1() const { return Picture1; }

    // The load action for directory/fileName; a failure is reported to the
    // user and changes nothing else.
    bool loadLogo(const std::string &directory, const std::string &fileName);

private:
    RasterPictureBox *Picture1;
    lumetta::Viewer state;
    QGroupBox *Frame3;
};
