#pragma once

#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char **environ;

// One run of a program the corpus is read through, with a few variables
// added to the environment; its output and errors caught in files of a
// folder of its own.
struct ChildRun
{
    // -1 when it did not end by itself.
    int exitCode = -1;
    std::string out;
    std::string err;

    static ChildRun of(const std::filesystem::path &captureFolder, std::vector<std::string> words,
                       const std::vector<std::string> &added = {})
    {
        const std::string outFile = (captureFolder / "stdout").string();
        const std::string errFile = (captureFolder / "stderr").string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        std::vector<char *> argv;
        for (std::string &word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        std::vector<std::string> variables(added);
        for (char **variable = environ; *variable != nullptr; ++variable)
            variables.emplace_back(*variable);
        std::vector<char *> env;
        for (std::string &variable : variables)
            env.push_back(variable.data());
        env.push_back(nullptr);

        ChildRun run;
        pid_t child = 0;
        const int spawned =
            ::posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), env.data());
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) {
            run.err = std::string("cannot start ") + argv[0] + ": " + std::strerror(spawned);
            return run;
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        if (WIFEXITED(status))
            run.exitCode = WEXITSTATUS(status);
        run.out = contents(outFile);
        run.err = contents(errFile);
        return run;
    }

    static std::string contents(const std::string &file)
    {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};
