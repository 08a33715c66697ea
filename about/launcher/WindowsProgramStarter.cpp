#include "WindowsProgramStarter.h"

#include <windows.h>

namespace lumetta {

bool WindowsProgramStarter::start(const std::string &program)
{
    if (program.empty() || program.find('\0') != std::string::npos)
        return false;

    // The command line only becomes the tool's own argv[0]; the first
    // argument alone decides what runs.
    std::string commandLine = '"' + program + '"';
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &process))
        return false;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

} // namespace lumetta
