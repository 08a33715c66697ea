# The sanitizer and fuzz builds need clang and its runtimes: the newest clang
# found, whatever its version suffix.
find_program(LUMETTA_CLANGXX NAMES clang++ clang++-19 clang++-18 clang++-17 clang++-16
                                   clang++-15 clang++-14 REQUIRED)
set(CMAKE_CXX_COMPILER ${LUMETTA_CLANGXX})
