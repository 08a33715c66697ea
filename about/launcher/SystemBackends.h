#pragma once

// The backends of this platform: the real registry on Windows, none elsewhere.
#ifdef _WIN32
#include "WindowsFileProbe.h"
#include "WindowsProgramStarter.h"
#include "WindowsRegistry.h"
#else
#include "EmptyRegistry.h"
#include "PosixFileProbe.h"
#include "PosixProgramStarter.h"
#endif

namespace lumetta {

#ifdef _WIN32
using SystemRegistry = WindowsRegistry;
using SystemProgramStarter = WindowsProgramStarter;
using SystemFileProbe = WindowsFileProbe;
#else
using SystemRegistry = EmptyRegistry;
using SystemProgramStarter = PosixProgramStarter;
using SystemFileProbe = PosixFileProbe;
#endif

} // namespace lumetta
