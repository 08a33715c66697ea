#include "CommandLine.h"
#include "Form1.h"
#include "OwnPicturesStyle.h"
#include "PixelsWithoutSharedMemory.h"
#include "ProgramCatalogue.h"

#include <QApplication>
#include <clocale>
#include <cstdio>
#include <filesystem>

int main(int argc, char *argv[])
{
    // Help and a wrong use speak the user's language before Qt, which sets
    // the locale the same way, starts.
    std::setlocale(LC_ALL, "");
    lumetta::bindProgramCatalogue(LUMETTA_LOCALE_FROM_HERE);
    // Help, the version and a wrong use need no display.
    std::error_code noCurrent;
    const CommandLine line =
        CommandLine::parse(argc, argv, std::filesystem::current_path(noCurrent).string());
    if (line.next == CommandLine::Next::Exit) {
        std::fputs(line.text.c_str(), line.toStandardError ? stderr : stdout);
        return line.exitCode;
    }

    // Qt is given the program's name alone: its own options (-platform,
    // -stylesheet, -reverse...) are no options of this program. Its
    // environment variables still apply.
    sendPixelsWithoutSharedMemory();
    int qtArgc = 1;
    char *qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    // The application title: message boxes show it, and the About caption
    // is composed from it.
    QApplication::setApplicationName(QStringLiteral("Lumetta"));
    // Docks and task switchers match the window to the installed desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(LUMETTA_APP_ID));
    useOwnPictures();

    Form1 window;
    window.show();
    if (line.path)
        window.openPath(*line.path);
    return app.exec();
}
