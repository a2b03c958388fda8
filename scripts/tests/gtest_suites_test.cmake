# cmake -DSUITES_SCRIPT=cmake/GoogleTestSuites.cmake -P gtest_suites_test.cmake
# The suites of a program under an emulator, as CTest registers them: one entry a suite, its
# tests' lines (any text in their parameters' values) left out, Wine's "\r\n" taken as a line
# end, the emulator's words and the properties as given; and a program whose tests cannot be
# listed fails the listing, instead of leaving CTest with fewer tests.
include(${SUITES_SCRIPT})

set(work ${CMAKE_CURRENT_BINARY_DIR}/gtest_suites_test)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
# The "program": what the emulator prints for it. A plain suite, a parameterised one whose
# values hold characters CMake's lists and brackets give a meaning, a typed one, and main()'s
# own first line.
file(WRITE ${work}/program.txt
  "Running main() from gmock_main.cc\r\n"
  "Errors.\r\n"
  "  RaiseGoesThroughOneFunnel\r\n"
  "Cases/RoundTest.\r\n"
  "  Ties/Half  # GetParam() = \"a;b]==] [c\"\r\n"
  "  Ties/Third  # GetParam() = (1, 3)\r\n"
  "Typed/0.  # TypeParam = std::vector<int, std::allocator<int> >\r\n"
  "  Holds\r\n")
file(WRITE ${work}/emulator.sh "#!/bin/sh\n[ \"$2\" = --gtest_list_tests ] || exit 3\nexec cat \"$1\"\n")
file(WRITE ${work}/failing.sh "#!/bin/sh\necho 'could not start'\nexit 1\n")

gtest_list_suites_impl(${work}/program.txt ${work}/suites.cmake "win32." ${work} "sh;${work}/emulator.sh"
                       " [==[sh]==] [==[${work}/emulator.sh]==]" " [==[RESOURCE_LOCK]==] [==[desktop]==]")
file(READ ${work}/suites.cmake got)
set(run "[==[sh]==] [==[${work}/emulator.sh]==] [==[${work}/program.txt]==]")
set(properties "PROPERTIES WORKING_DIRECTORY [==[${work}]==] [==[RESOURCE_LOCK]==] [==[desktop]==]")
string(CONCAT expected
  "add_test([==[win32.Errors.*]==] ${run} [==[--gtest_filter=Errors.*]==])\n"
  "set_tests_properties([==[win32.Errors.*]==] ${properties})\n"
  "add_test([==[win32.Cases/RoundTest.*]==] ${run} [==[--gtest_filter=Cases/RoundTest.*]==])\n"
  "set_tests_properties([==[win32.Cases/RoundTest.*]==] ${properties})\n"
  "add_test([==[win32.Typed/0.*]==] ${run} [==[--gtest_filter=Typed/0.*]==])\n"
  "set_tests_properties([==[win32.Typed/0.*]==] ${properties})\n")
if(NOT got STREQUAL expected)
  message(FATAL_ERROR "The suites' script:\n${got}\nexpected:\n${expected}")
endif()

# A listing that fails: run in a CMake of its own, since it ends the script that runs it.
file(WRITE ${work}/list_failing.cmake
  "include(${SUITES_SCRIPT})\n"
  "gtest_list_suites_impl(${work}/program.txt ${work}/failed_suites.cmake \"\" ${work} \"sh;${work}/failing.sh\" \"\" \"\")\n")
execute_process(COMMAND ${CMAKE_COMMAND} -P ${work}/list_failing.cmake RESULT_VARIABLE result ERROR_VARIABLE error)
if(result EQUAL 0 OR NOT error MATCHES "could not start" OR EXISTS ${work}/failed_suites.cmake)
  message(FATAL_ERROR "A failed listing: status ${result}, said: ${error}")
endif()
file(REMOVE_RECURSE ${work})
message(STATUS "the suites are registered as expected, and a failed listing fails")
