# The body of the mingw-w64 toolchain files: cross-building for Windows with Debian's
# mingw-w64 (the posix thread flavour, which has std::thread) for CMAKE_SYSTEM_PROCESSOR,
# which the including file sets (i686 or x86_64). Tests run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(mingw_triple ${CMAKE_SYSTEM_PROCESSOR}-w64-mingw32)

set(CMAKE_C_COMPILER ${mingw_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triple}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Tests run under Wine through a runner that starts again exactly the runs Wine failed to start.
get_filename_component(BINOMIAL_WINE_TEST_RUNNER ${CMAKE_CURRENT_LIST_DIR}/../../scripts/lib/wine-test-runner.sh ABSOLUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${BINOMIAL_WINE_TEST_RUNNER})
