#pragma once

#include <QProxyStyle>

// A style that draws as its base does, but shows the program's own picture
// on the menu bar's button for menus that do not fit. Qt would read its own
// PNG for that button as every menu bar is made, and the first PNG a program
// reads loads Qt's image plug-ins: milliseconds of every start for a button
// a window of fixed size never shows.
class OwnPicturesStyle : public QProxyStyle
{
public:
    // Takes base over.
    explicit OwnPicturesStyle(QStyle *base);

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};

// Puts the style the application would use anyway in an OwnPicturesStyle,
// before the first window is made.
void useOwnPictures();
