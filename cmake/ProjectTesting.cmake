find_package(GTest REQUIRED)
include(GoogleTest)

# add_project_test(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2 [ENV VAR=value ...] [NO_MAIN])
# One test executable, each TEST registered with CTest. It is linked with gmock_main,
# unless NO_MAIN says that its sources or libraries bring their own main().
function(add_project_test name)
  cmake_parse_arguments(ARG "NO_MAIN" "" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gmock)
  if(NOT ARG_NO_MAIN)
    target_link_libraries(${name} PRIVATE GTest::gmock_main)
  endif()
  project_warnings(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "${ARG_ENV}")
endfunction()
