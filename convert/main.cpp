#include "Converter.h"

#include <QtGlobal>
#include <clocale>

int main(int argc, char *argv[])
{
    // Qt's decoders complain of a broken file in English ("libpng error"):
    // the program's own line says it in the user's words.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    // The countries' names in the user's language; only the messages'
    // category, so that nothing else the program prints or parses changes.
    std::setlocale(LC_MESSAGES, "");
    return lumetta::runConvert(argc, argv);
}
