#include "ProgramCatalogue.h"
#include "Thumbnailer.h"

#include <clocale>

int main(int argc, char *argv[])
{
    std::setlocale(LC_ALL, "");
    lumetta::bindProgramCatalogue(LUMETTA_LOCALE_FROM_HERE);
    return lumetta::runThumbnailer(argc, argv);
}
