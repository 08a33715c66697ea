#include "Drive.h"

#include <gtest/gtest.h>

TEST(DriveCaptionWindows, ShowsTheLetterInLowerCaseWithoutItsBackslashThenTheLabel)
{
    struct Case
    {
        lumetta::Drive drive;
        const char *caption;
    };
    for (const Case &c : {
             Case{{"C:\\", "DATI"}, "c: [DATI]"},
             Case{{"C:\\", ""}, "c:"},
             Case{{"A:\\", "MY DISK"}, "a: [MY DISK]"},
             Case{{"Z:\\", "x"}, "z: [x]"},
             Case{{"d:\\", ""}, "d:"},
             // Not a drive letter's root: shown as it is.
             Case{{"\\\\server\\share\\", "RETE"}, "\\\\server\\share\\ [RETE]"},
         }) {
        SCOPED_TRACE(c.drive.root);
        EXPECT_EQ(lumetta::driveCaption(c.drive), c.caption);
    }
}
