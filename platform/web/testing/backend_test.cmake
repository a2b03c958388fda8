# add_backend_test(NAME SOURCES... LIBS... [PREFIX text]): a test program over the web
# backend's test driver, run in a page of headless Chromium (run_in_browser.py) from its
# folder, where the test page and the site's style are put beside it; CTest sees the
# program as one test, PREFIX followed by its name.
function(add_backend_test name)
  if(NOT BINOMIAL_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "PREFIX" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} platform_web_testing)
  project_warnings(${name})
  test_code_options(${name})
  add_custom_command(TARGET ${name} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/test_page.html
            ${PROJECT_SOURCE_DIR}/packaging/web/style.css $<TARGET_FILE_DIR:${name}>)
  add_test(NAME ${ARG_PREFIX}${name} COMMAND /usr/bin/python3 ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/run_in_browser.py
           $<TARGET_FILE:${name}>)
endfunction()
