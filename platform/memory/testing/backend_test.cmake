# add_backend_test(NAME SOURCES... LIBS... [PREFIX text]): a test program over the
# in-memory window system's test driver: no toolkit and no desktop, so its tests run
# anywhere the build runs its programs (natively, or under Node.js), side by side.
function(add_backend_test name)
  cmake_parse_arguments(ARG "" "PREFIX" "SOURCES;LIBS" ${ARGN})
  add_project_test(${name}
    SOURCES ${ARG_SOURCES}
    PREFIX "${ARG_PREFIX}"
    LIBS ${ARG_LIBS} platform_memory_testing
    NO_MAIN)
endfunction()
