#include "Thumbnailer.h"
#include "Translation.h"

#include <clocale>

int main(int argc, char *argv[])
{
    std::setlocale(LC_ALL, "");
    lumetta::bindProgramCatalogue(LUMETTA_LOCALE_FROM_HERE);
    return lumetta::runThumbnailer(argc, argv);
}
