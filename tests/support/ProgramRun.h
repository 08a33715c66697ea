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

// One run of a program, with a few variables added to the environment where
// asked, its output and errors caught in files of a folder of their own.
struct ProgramRun
{
    // -1 when it did not end by itself.
    int exitCode = -1;
    std::string out;
    std::string err;

    static ProgramRun of(const std::string &program, const std::filesystem::path &captureFolder,
                         const std::vector<std::string> &arguments,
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
        std::vector<std::string> words{program};
        words.insert(words.end(), arguments.begin(), arguments.end());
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

        ProgramRun run;
        pid_t child = 0;
        const int spawned =
            ::posix_spawn(&child, words[0].c_str(), &actions, nullptr, argv.data(), env.data());
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) {
            run.err = "cannot start " + program + ": " + std::strerror(spawned);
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

    static std::string contents(const std::filesystem::path &file)
    {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};
