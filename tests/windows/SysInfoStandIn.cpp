// Stands in for the system information tool in the tests: when started, it
// leaves beside itself a file named after it with ".ran" added, holding the
// file name it ran as and the show state its starter asked for.
#include <fstream>
#include <string>
#include <windows.h>

int main()
{
    char self[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, self, MAX_PATH);
    if (length == 0 || length == MAX_PATH)
        return 1;
    const std::string path(self, length);

    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    GetStartupInfoA(&startup);
    const std::string show = (startup.dwFlags & STARTF_USESHOWWINDOW)
                                 ? std::to_string(startup.wShowWindow)
                                 : std::string("default");

    // Written whole under another name first, so that a test waiting for the
    // record never reads half of it.
    const std::string record = path + ".ran";
    std::ofstream(record + ".part") << path << '\n' << show << '\n';
    return MoveFileA((record + ".part").c_str(), record.c_str()) ? 0 : 1;
}
