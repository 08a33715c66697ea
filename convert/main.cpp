#include "Converter.h"

#include <QCoreApplication>
#include <vector>

int main(int argc, char *argv[])
{
    // The arguments as given: Qt's application may take some of argv's.
    const std::vector<const char *> arguments(argv, argv + argc);
    // Qt's image readers find their plug-ins through the application.
    QCoreApplication application(argc, argv);
    return lumetta::runConvert(static_cast<int>(arguments.size()), arguments.data());
}
