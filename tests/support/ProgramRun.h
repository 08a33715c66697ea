#pragma once

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char **environ;

// One run of a program the tests built, its output and errors caught in files
// of a folder of their own.
struct ProgramRun
{
    // -1 when it did not end by itself.
    int exitCode = -1;
    std::string out;
    std::string err;

    static ProgramRun of(const std::string &program, const std::filesystem::path &captureFolder,
                         const std::vector<std::string> &arguments)
    {
        const std::string outFile = (captureFolder / "stdout").string();
        const std::string errFile = (captureFolder / "stderr").string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        std::vector<std::string> words{program};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char *> argv;
        for (std::string &word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);

        ProgramRun run;
        pid_t child = 0;
        const int spawned =
            ::posix_spawn(&child, words[0].c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0)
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

    static std::string contents(const std::filesystem::path &file)
    {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};
