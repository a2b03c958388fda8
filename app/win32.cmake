# The Windows program: one self-contained GUI executable, binomial.exe, with no console,
# started at wWinMain, carrying its icon, its version and its manifest.
enable_language(RC)

set(BINOMIAL_ICON_FILE ${CMAKE_CURRENT_SOURCE_DIR}/windows/binomial.ico)
set(BINOMIAL_MANIFEST_FILE ${CMAKE_CURRENT_BINARY_DIR}/binomial.manifest)
configure_file(windows/binomial.manifest.in ${BINOMIAL_MANIFEST_FILE} @ONLY)
configure_file(windows/binomial.rc.in ${CMAKE_CURRENT_BINARY_DIR}/binomial.rc @ONLY)
target_sources(binomial_program PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/binomial.rc)
# The resource compiler reads these two itself: a change must rebuild the resources.
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/binomial.rc PROPERTIES
  OBJECT_DEPENDS "${BINOMIAL_ICON_FILE};${BINOMIAL_MANIFEST_FILE}")

# -static: no libstdc++, libgcc or winpthread DLLs beside the program.
target_link_options(binomial_program PRIVATE -static -mwindows -municode)
target_compile_options(binomial_program PRIVATE -municode)

# The GO command through the test driver over this backend: real windows under Wine,
# which needs an X display (run CTest under scripts/lib/with-x11.sh); its windows hold the
# desktop as the backend's own tests do.
add_project_test(app_go_handler_win32_tests
  SOURCES tests/go_handler_test.cpp
  PREFIX win32.
  LIBS app_form platform_win32_testing
  NO_MAIN
  LOCK desktop)
