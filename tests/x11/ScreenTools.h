#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>

// What the tests on an X server share: waiting for what a program shows,
// the X tools they drive it with, and the screen as it is.

// Polls until done, for up to a minute: a loaded machine may be slow, and
// nothing here is timed. False when it never was.
bool pollFor(const std::function<bool()> &done);

// Runs a tool such as xdotool to its end; true when it succeeded.
bool run(const QString &tool, const QStringList &arguments);

// The whole screen as X shows it, kept in the current directory under name.
QImage screenshot(const QString &name);
