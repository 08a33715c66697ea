#include "PrivateMounts.h"
#include "QtTestRun.h"

int main(int argc, char *argv[])
{
    // First: no thread may start before it.
    enterPrivateMounts();
    return runQtTests(argc, argv);
}
