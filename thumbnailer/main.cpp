#include "Thumbnailer.h"

int main(int argc, char *argv[])
{
    return lumetta::runThumbnailer(argc, argv);
}
