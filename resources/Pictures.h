#pragma once

#include <QIcon>
#include <QPixmap>

// The program's pictures, embedded in it (drawn by generator/make_pictures).

// The main window's icon: an eye, 32 x 32 and 16 x 16.
QIcon eyeIcon();
// Dir1's folders, 16 x 16 and 32 x 32: a closed one and an open one.
QIcon closedFolderIcon();
QIcon openFolderIcon();
// The About dialog's icon: a grey mouse, 32 x 32 and 16 x 16.
QIcon mouseIcon();
// The maker's logo: a grey mouse on a brick wall, 16, 32 and 48 pixels square.
QIcon makerLogoIcon();
// The About dialog's 400 x 300 background.
QPixmap aboutBackground();
// The 86 x 26 picture behind the About dialog's button captions.
QPixmap buttonPicture();
