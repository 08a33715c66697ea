#pragma once

#include "Confinement.h"
#include "ProgramRun.h"

#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// One run of the built lumetta-thumbnailer, with what a confinement takes
// from it.
struct ThumbnailerRun : ProgramRun
{
    static ThumbnailerRun of(const std::filesystem::path &captureFolder,
                             const std::vector<std::string> &arguments,
                             const Confinement *confinement = nullptr)
    {
        if (!confinement)
            return {ProgramRun::of(LUMETTA_THUMBNAILER, captureFolder, arguments)};
        const std::string outFile = (captureFolder / "stdout").string();
        const std::string errFile = (captureFolder / "stderr").string();
        std::vector<std::string> words{LUMETTA_THUMBNAILER};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char *> argv;
        for (std::string &word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);

        ThumbnailerRun run;
        const pid_t child = ::fork();
        if (child == 0) {
            ::dup2(::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 1);
            ::dup2(::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 2);
            if (confinement->apply())
                ::execve(argv[0], argv.data(), environ);
            ::_exit(Confinement::kNotStarted);
        }
        if (child < 0)
            return run;
        int status = 0;
        ::waitpid(child, &status, 0);
        if (WIFEXITED(status))
            run.exitCode = WEXITSTATUS(status);
        run.out = contents(outFile);
        run.err = contents(errFile);
        std::filesystem::remove(outFile);
        std::filesystem::remove(errFile);
        return run;
    }
};
