# add_backend_test(NAME SOURCES... LIBS... [PREFIX text]): a test program over the Windows
# API backend's test driver: real windows under Wine, which needs an X display (run CTest
# under scripts/lib/with-x11.sh). Its windows hold the desktop: one test's window takes the
# focus another one's keys need, and they share the clipboard (CTest runs the suite under
# one Wine prefix on one display), so no two of them run at once.
function(add_backend_test name)
  cmake_parse_arguments(ARG "" "PREFIX" "SOURCES;LIBS" ${ARGN})
  add_project_test(${name}
    SOURCES ${ARG_SOURCES}
    PREFIX "${ARG_PREFIX}"
    LIBS ${ARG_LIBS} platform_win32_testing
    NO_MAIN
    LOCK desktop)
endfunction()
