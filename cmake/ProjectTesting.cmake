# add_project_test(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2 [ENV VAR=value ...] [NO_MAIN]
#                  [PREFIX text] [LOCK resource])
# One test executable, each TEST registered with CTest (each test suite, where the program
# runs under an emulator: Wine, Node.js), its name led by PREFIX where the
# same tests run in several executables (over several backends). LOCK names a resource its
# tests share with others on one machine (the Wine desktop: its clipboard, its focus, its
# pointer), so that CTest never runs two tests that hold it at once. It is linked with
# gmock_main, unless NO_MAIN says that its sources or libraries bring their own main(). Without
# BINOMIAL_TESTS it does nothing, and GoogleTest is not looked for.
# test_code_options(TARGET): how the tests' own code is compiled. The code under test (the
# libraries the tests link) keeps the build's options; the tests' files, the bulk of a
# build's compiling (GoogleTest's templates, tables of cases), are optimised at -O1 with
# line tables only (-g1), which takes about 40 % less time than -O2 -g and runs the tests
# about as fast. Not in a 32-bit x86 build: there a double may be kept wider in a register
# or not according to the optimisation, and a test's own arithmetic must not change.
# Under the sanitizers, not optimised at all (-O0): instrumenting optimised code is what
# takes the time there (binomial_tests' largest unit, 50 s at -O1, 27 s at -O0), and the
# tests spend their time in the code under test, which keeps the build's options
# (binomial_tests runs in 26 s either way); unoptimised, the sanitizers lose nothing.
function(test_code_options target)
  if(CMAKE_SIZEOF_VOID_P EQUAL 8 AND BINOMIAL_SANITIZE)
    target_compile_options(${target} PRIVATE -O0)
  elseif(CMAKE_SIZEOF_VOID_P EQUAL 8 OR EMSCRIPTEN)
    target_compile_options(${target} PRIVATE $<$<CONFIG:Release,RelWithDebInfo>:-O1>)
    # Where the build asks for full debugging information (-g), the tests take line tables.
    if(CMAKE_CXX_FLAGS_RELWITHDEBINFO MATCHES "(^| )-g( |$)")
      target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo>:-g1>)
    endif()
  endif()
  # A WebAssembly test program is linked at -O1: its code is compiled as the build says, and
  # only binaryen's whole-module passes after the link are left out. They took three
  # quarters of a test program's link (chart_tests: 16 s at -O2, 4.5 s at -O1), and the tests
  # ran only a little faster for them (the longest, rtl_shortest_decimal_tests, 30 s at -O2
  # against 38 s at -O1).
  if(EMSCRIPTEN)
    target_link_options(${target} PRIVATE $<$<CONFIG:Release,RelWithDebInfo>:-O1>)
  endif()
endfunction()

if(BINOMIAL_TESTS)
  if(CMAKE_CROSSCOMPILING AND (WIN32 OR EMSCRIPTEN))
    # Cross-built for Windows or WebAssembly: GoogleTest from Debian's source package, built
    # with the same cross compiler, since the host's libraries are of no use to the target.
    set(BINOMIAL_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources for cross builds")
    if(NOT EXISTS ${BINOMIAL_GOOGLETEST_SOURCE}/CMakeLists.txt)
      message(FATAL_ERROR "No GoogleTest sources at ${BINOMIAL_GOOGLETEST_SOURCE} (Debian package googletest)")
    endif()
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
    if(EMSCRIPTEN)
      # The tests run in one thread; threads in WebAssembly would need shared memory.
      set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
    endif()
    add_subdirectory(${BINOMIAL_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
    foreach(gtest_library IN ITEMS gtest gtest_main gmock gmock_main)
      test_code_options(${gtest_library})
    endforeach()
    # The same target names as find_package(GTest) gives on the host.
    foreach(gtest_library IN ITEMS gtest gtest_main gmock gmock_main)
      if(NOT TARGET GTest::${gtest_library})
        add_library(GTest::${gtest_library} ALIAS ${gtest_library})
      endif()
    endforeach()
  else()
    find_package(GTest REQUIRED)
  endif()
  include(GoogleTest)
  include(${CMAKE_CURRENT_LIST_DIR}/GoogleTestSuites.cmake)

  # GoogleTest's and GoogleMock's headers, the bulk of a test file to the compiler, parsed
  # once for all the tests of a build: precompiled in one target (made with the first test,
  # after every option of the build is set) and reused by every test program (GCC, on the
  # build machine).
  option(BINOMIAL_TEST_PCH "Precompile GoogleTest's headers once for all the tests (GCC)" ON)

  # Each test program's files compiled a few to one translation unit (CMake's unity build):
  # GoogleTest's, GoogleMock's and the project's headers parsed, and GoogleTest's inline code
  # emitted, once for a batch instead of once a file. Where no precompiled header serves
  # (the Windows and WebAssembly cross builds) that is most of a test file's compiling. The
  # libraries under test are still compiled file by file. The files of one program share a
  # namespace then: their own helpers have names of their own, and what several use is in
  # the tests' headers. Every test program from clean, two jobs: 164 s instead of 328 in the
  # Windows x86_64 build, 193 s instead of 275 in the Linux one, 103 s instead of 138 in the
  # WebAssembly one (whose links, unchanged, take half of it). Eight files a unit: no
  # program has more than ten, so most are one unit, and the largest unit takes under a
  # third of the whole build's time, so that both jobs stay busy to the end.
  option(BINOMIAL_TEST_UNITY "Compile each test program's files a few to one translation unit" ON)
  set(BINOMIAL_TEST_UNITY_BATCH_SIZE 8 CACHE STRING "Test files to one translation unit in a unity build")
endif()

function(add_test_pch_target)
  file(WRITE ${CMAKE_BINARY_DIR}/project_test_pch.cpp "// The target that owns the tests' precompiled headers.\n")
  add_library(project_test_pch OBJECT ${CMAKE_BINARY_DIR}/project_test_pch.cpp)
  target_link_libraries(project_test_pch PRIVATE GTest::gmock)
  target_precompile_headers(project_test_pch PRIVATE <gmock/gmock.h> <gtest/gtest.h>)
  # The same options as the programs that use it (-Wpedantic changes what is predefined;
  # -fPIC, see add_project_test).
  project_warnings(project_test_pch)
  test_code_options(project_test_pch)
  target_compile_options(project_test_pch PRIVATE -fPIC)
endfunction()

function(add_project_test name)
  if(NOT BINOMIAL_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "NO_MAIN" "PREFIX;LOCK" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gmock)
  if(NOT ARG_NO_MAIN)
    target_link_libraries(${name} PRIVATE GTest::gmock_main)
  endif()
  project_warnings(${name})
  test_code_options(${name})
  if(BINOMIAL_TEST_UNITY)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${BINOMIAL_TEST_UNITY_BATCH_SIZE})
  endif()
  # Not in the Windows cross builds: the Windows API's definitions of the backend
  # (NOMINMAX, UNICODE, ...) would make the headers unusable to half their test programs.
  if(BINOMIAL_TEST_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT CMAKE_CROSSCOMPILING)
    if(NOT TARGET project_test_pch)
      add_test_pch_target()
    endif()
    target_precompile_headers(${name} REUSE_FROM project_test_pch)
    # Qt asks the programs that use it for -fPIC, and GCC takes no precompiled headers made
    # without it: every test is compiled with it, so that one set serves them all.
    target_compile_options(${name} PRIVATE -fPIC)
    # Where a program's own options make the headers unusable (GCC says which), GCC reads
    # them as usual: the same program, only slower to build; no build fails for it.
    target_compile_options(${name} PRIVATE -Wno-error=invalid-pch)
  endif()
  # An empty ENVIRONMENT would be dropped from the list and take the next name as its value.
  set(test_properties)
  if(ARG_ENV)
    list(APPEND test_properties ENVIRONMENT "${ARG_ENV}")
  endif()
  if(ARG_LOCK)
    list(APPEND test_properties RESOURCE_LOCK ${ARG_LOCK})
  endif()
  if(CMAKE_CROSSCOMPILING AND (WIN32 OR EMSCRIPTEN))
    if(WIN32)
      # One self-contained console exe: Wine finds no mingw runtime DLLs beside it.
      target_link_options(${name} PRIVATE -static)
    endif()
    # Under the emulator (Wine, or Node.js) a start of the program costs more than most of its
    # tests: one start a test suite, not a test (cmake/GoogleTestSuites.cmake). The programs
    # can only be listed under the emulator, and the build has no Wine prefix: the suites are
    # listed when CTest runs them.
    gtest_add_suites(${name} PREFIX "${ARG_PREFIX}" PROPERTIES ${test_properties})
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_PREFIX "${ARG_PREFIX}" PROPERTIES ${test_properties})
  endif()
endfunction()
