# Cross build for 64-bit Windows with Debian's mingw-w64 (posix thread model).
# The runtime is linked statically, so the .exe files need no DLLs beside them
# and run under Wine as they would on a bare Windows.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(LUMETTA_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${LUMETTA_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${LUMETTA_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${LUMETTA_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${LUMETTA_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# ctest (and the test discovery it runs) starts the .exe files through Wine.
find_program(LUMETTA_WINE wine)
if(LUMETTA_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${LUMETTA_WINE})
endif()
