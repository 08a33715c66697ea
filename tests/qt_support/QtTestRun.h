#pragma once

// Runs the GoogleTest cases of a window test program under a QApplication
// named as the program is, offscreen unless a platform is asked for.
int runQtTests(int argc, char *argv[]);
