#pragma once

#include "X11Connection.h"

#include <QImage>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>

// What the tests on an X server share: waiting for what a program shows,
// the X tools they drive it with, and the screen as it is.

// Polls until done, for up to a minute: a loaded machine may be slow, and
// nothing here is timed. False when it never was.
bool pollFor(const std::function<bool()> &done);

// Runs a tool such as xdotool to its end; true when it succeeded.
bool run(const QString &tool, const QStringList &arguments);

// The whole screen as X shows it, kept in the current directory under name.
QImage screenshot(const QString &name);

// The window of that title that the program with that process id shows, once
// the window manager has it; none when it never came.
xcb_window_t windowTitled(X11Connection &x11, qint64 processId, const std::string &title);

// Dark pixels: the letters, whatever the shade around them.
QImage ink(const QImage &image);

// This environment with no language variable but LANG, LANGUAGE where given,
// and the tests' own locales where asked for.
QProcessEnvironment languageEnvironment(const char *lang, const char *language = "",
                                        bool testLocales = true);
