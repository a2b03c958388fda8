# Cross-building for Windows on i686 with Debian's mingw-w64 (the posix thread flavour,
# which has std::thread). Tests run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/i686-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Tests run under Wine through a runner that starts again exactly the runs Wine failed to start.
get_filename_component(BINOMIAL_WINE_TEST_RUNNER ${CMAKE_CURRENT_LIST_DIR}/../../scripts/lib/wine-test-runner.sh ABSOLUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${BINOMIAL_WINE_TEST_RUNNER})
