# gtest_add_suites(TARGET [PREFIX text] [PROPERTIES name value ...]): registers a GoogleTest
# program with CTest as one test per test suite ("PREFIX" "Suite.*"), each running the
# program once over its suite's tests (--gtest_filter=Suite.*), instead of once per test.
# For the programs that run under an emulator (Wine, Node.js), where starting the program
# costs more than most of its tests: 0.1 s a start under Wine on a quiet 2-core machine and
# 0.46 s beside the other builds, against a few milliseconds for a test. GoogleTest still
# runs and reports every test by name, and a suite's output holds each test's verdict (the
# test command counts them there). As with gtest_discover_tests(... DISCOVERY_MODE PRE_TEST),
# the suites are listed when CTest runs (the build machine cannot run the program), again
# whenever the program is newer than the list.
#
# The same file, included by CTest, lists the suites (gtest_list_suites_impl).

function(gtest_add_suites target)
  cmake_parse_arguments(ARG "" "PREFIX" "PROPERTIES" ${ARGN})
  set(base "${CMAKE_CURRENT_BINARY_DIR}/${target}")
  set(suites_file "${base}_suites.cmake")
  set(include_file "${base}_suites_include.cmake")
  # Each value in brackets, as written into the CTest script: a list stays a list.
  set(properties)
  foreach(value IN LISTS ARG_PROPERTIES)
    string(APPEND properties " [==[${value}]==]")
  endforeach()
  set(emulator)
  foreach(value IN LISTS CMAKE_CROSSCOMPILING_EMULATOR)
    string(APPEND emulator " [==[${value}]==]")
  endforeach()
  file(GENERATE OUTPUT "${include_file}" CONTENT
"if(NOT EXISTS [==[$<TARGET_FILE:${target}>]==])
  add_test([==[${target}_NOT_BUILT]==] [==[${target}_NOT_BUILT]==])
  return()
endif()
if(NOT EXISTS [==[${suites_file}]==] OR
   NOT [==[${suites_file}]==] IS_NEWER_THAN [==[$<TARGET_FILE:${target}>]==])
  include([==[${CMAKE_CURRENT_FUNCTION_LIST_FILE}]==])
  gtest_list_suites_impl([==[$<TARGET_FILE:${target}>]==] [==[${suites_file}]==] [==[${ARG_PREFIX}]==]
                         [==[${CMAKE_CURRENT_BINARY_DIR}]==] \"${CMAKE_CROSSCOMPILING_EMULATOR}\"
                         [===[${emulator}]===] [===[${properties}]===])
endif()
include([==[${suites_file}]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()

# gtest_list_suites_impl(PROGRAM SUITES_FILE PREFIX WORKING_DIR EMULATOR EMULATOR_WORDS
#                        PROPERTY_WORDS): run by CTest. EMULATOR is the emulator's command as a
# list; EMULATOR_WORDS and PROPERTY_WORDS are the emulator and the tests' properties as they
# are written into the tests' script, each value in brackets.
function(gtest_list_suites_impl program suites_file prefix working_dir emulator emulator_words property_words)
  execute_process(COMMAND ${emulator} "${program}" --gtest_list_tests
                  WORKING_DIRECTORY "${working_dir}" TIMEOUT 120
                  OUTPUT_VARIABLE listing RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "Listing the tests of ${program} failed (${result}):\n${listing}")
  endif()
  # A suite's line is its name and a dot, at the start of the line, perhaps followed by a
  # comment on its type parameter; the tests' lines are indented. A test's line may hold any
  # text (its parameter's value): the characters that CMake's lists give a meaning go before
  # the lines are split, which leaves the suites' lines whole. Wine writes "\r\n".
  string(REGEX REPLACE "[][;\r]" "" listing "${listing}")
  string(REPLACE "\n" ";" lines "${listing}")
  set(script "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^([^ #][^ ]*)\\.( +#.*)?$")
      set(name "${prefix}${CMAKE_MATCH_1}.*")
      string(APPEND script "add_test([==[${name}]==]${emulator_words} [==[${program}]==] [==[--gtest_filter=${CMAKE_MATCH_1}.*]==])\n")
      string(APPEND script "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${working_dir}]==]${property_words})\n")
    endif()
  endforeach()
  file(WRITE "${suites_file}" "${script}")
endfunction()
