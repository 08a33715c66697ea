#include "Converter.h"

#include <QtGlobal>

int main(int argc, char *argv[])
{
    // Qt's decoders complain of a broken file in English ("libpng error"):
    // the program's own line says it in the user's words.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    return lumetta::runConvert(argc, argv);
}
