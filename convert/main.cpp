#include "Converter.h"
#include "ProgramCatalogue.h"

#include <QtGlobal>
#include <clocale>

int main(int argc, char *argv[])
{
    // Qt's decoders complain of a broken file in English ("libpng error"):
    // the program's own line says it in the user's words.
    std::setlocale(LC_ALL, "");
    lumetta::bindProgramCatalogue(LUMETTA_LOCALE_FROM_HERE);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    return lumetta::runConvert(argc, argv);
}
