#pragma once

#include "Confinement.h"

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

// One run of the built lumetta-thumbnailer, its output and errors caught in
// files of a folder of their own, with what a confinement takes from it.
struct ThumbnailerRun
{
    // -1 when it did not end by itself.
    int exitCode = -1;
    std::string out;
    std::string err;

    static ThumbnailerRun of(const std::filesystem::path &captureFolder,
                             const std::vector<std::string> &arguments,
                             const Confinement *confinement = nullptr)
    {
        const std::string outFile = (captureFolder / "stdout").string();
        const std::string errFile = (captureFolder / "stderr").string();
        std::string program = LUMETTA_THUMBNAILER;
        std::vector<std::string> words{program};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char *> argv;
        for (std::string &word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);

        ThumbnailerRun run;
        pid_t child = 0;
        if (confinement) {
            child = ::fork();
            if (child == 0) {
                ::dup2(::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 1);
                ::dup2(::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 2);
                if (confinement->apply())
                    ::execve(program.c_str(), argv.data(), environ);
                ::_exit(Confinement::kNotStarted);
            }
            if (child < 0)
                return run;
        } else {
            posix_spawn_file_actions_t actions;
            posix_spawn_file_actions_init(&actions);
            posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(),
                                             O_WRONLY | O_CREAT | O_TRUNC, 0600);
            posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(),
                                             O_WRONLY | O_CREAT | O_TRUNC, 0600);
            const int spawned =
                ::posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
            posix_spawn_file_actions_destroy(&actions);
            if (spawned != 0)
                return run;
        }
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

    static std::string contents(const std::string &file)
    {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};
