# GoogleTest for the mingw-w64 cross build. Debian ships GoogleTest built only
# for the host, but also its sources, which are built here with the project's
# toolchain. Provides GTest::gtest and GTest::gtest_main as find_package does.
set(LUMETTA_GTEST_SOURCE_DIR /usr/src/googletest
    CACHE PATH "GoogleTest sources to build for the cross toolchain")
if(NOT EXISTS ${LUMETTA_GTEST_SOURCE_DIR}/CMakeLists.txt)
    message(FATAL_ERROR "No GoogleTest sources in ${LUMETTA_GTEST_SOURCE_DIR} "
                        "(Debian package googletest)")
endif()

set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${LUMETTA_GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest
                 EXCLUDE_FROM_ALL SYSTEM)
