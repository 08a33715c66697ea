#include "QtTestRun.h"

#include "OwnPicturesStyle.h"
#include "PixelsWithoutSharedMemory.h"

#include <QApplication>
#include <gtest/gtest.h>

int runQtTests(int argc, char *argv[])
{
    // Windows are real but never need a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    sendPixelsWithoutSharedMemory();
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    useOwnPictures();
    QApplication::setApplicationName(QStringLiteral("Lumetta"));
    return RUN_ALL_TESTS();
}
