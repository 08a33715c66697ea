// The real program started with Qt's own command-line options: none of them
// reaches Qt, while Qt's environment variables still do. A probe preloaded
// into the program tells what Qt made of them once the window is up.

#include "ProgramRun.h"
#include "TempDirectory.h"

#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <vector>

TEST(QtOptions, AreNotTheProgramsWhileQtsEnvironmentStillCounts)
{
    struct Case
    {
        std::vector<std::string> arguments;
        std::string scale;
    };
    // Qt's environment still counts: the window comes, at the scale asked.
    // Qt's options are not the program's: refused at once with the usage,
    // before any window, /dev/zero never read and no platform plugin asked.
    const std::vector<Case> cases = {
        {{}, "1"},
        {{}, "2"},
        {{"-reverse"}, "1"},
        {{"-stylesheet", "/dev/zero"}, "1"},
        {{"-platform", "nope"}, "1"},
        {{"-reverse", "-stylesheet", "/dev/zero", "-platform", "nope"}, "2"},
    };
    TempDirectory dir;
    for (const Case &c : cases) {
        std::string shown;
        for (const std::string &a : c.arguments)
            shown += a + " ";
        SCOPED_TRACE("lumetta " + shown + "with QT_SCALE_FACTOR=" + c.scale);
        std::vector<std::string> env = {"QT_QPA_PLATFORM=offscreen", "QT_SCALE_FACTOR=" + c.scale,
                                        std::string("LD_PRELOAD=") + LUMETTA_PROBE};
        // Under LeakSanitizer Qt's FreeType engine is found to keep the glyphs
        // of a scaled font at exit; Qt's own, not the program's.
        if (c.scale != "1")
            env.push_back("ASAN_OPTIONS=detect_leaks=0");
        const ProgramRun run = runProgram(c.arguments, env, dir.native(), std::chrono::seconds(60));
        ASSERT_TRUE(run.ended) << "it had not ended after a minute:\n" << run.output;
        if (c.arguments.empty()) {
            EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.output;
            EXPECT_NE(run.output.find("probe: direction=left-to-right style-sheet=none "
                                      "platform=offscreen scale=" +
                                      c.scale + " windows=1\n"),
                      std::string::npos)
                << run.output;
        } else {
            EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 2) << run.output;
            EXPECT_NE(run.output.find("lumetta: opzione sconosciuta: "), std::string::npos)
                << run.output;
            EXPECT_EQ(run.output.find("probe:"), std::string::npos) << run.output;
        }
    }
}
