# add_backend_test(NAME SOURCES... LIBS... [PREFIX text]): a test program over the Qt
# backend's test driver. Its tests run on Qt's offscreen platform, on one 1920 x 1080
# screen without window frames (a maximised client area covers it), each process with a
# clipboard and a focus of its own: they share no desktop, so they take no lock.
function(add_backend_test name)
  cmake_parse_arguments(ARG "" "PREFIX" "SOURCES;LIBS" ${ARGN})
  add_project_test(${name}
    SOURCES ${ARG_SOURCES}
    PREFIX "${ARG_PREFIX}"
    LIBS ${ARG_LIBS} platform_qt_testing
    NO_MAIN
    ENV QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_FUNCTION_LIST_DIR}/screen_1920x1080.json)
endfunction()
