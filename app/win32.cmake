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

# The window's extras around the chart (tooltip, context menu, clipboard, save dialog,
# accessible names) on the real main window, read back through the system: the
# clipboard's DIB, the saved file through WIC, the names through MSAA.
add_project_test(app_chart_extras_win32_tests
  SOURCES tests/chart_extras_win32_test.cpp
  LIBS app_form platform_win32_testing ole32 oleacc oleaut32 uuid windowscodecs
  NO_MAIN
  LOCK desktop)

# Reads the text of another program's message box, and whether its font has the glyphs.
add_executable(message_box_probe tests/message_box_probe.cpp)
target_link_libraries(message_box_probe PRIVATE platform_backend user32 gdi32)
target_link_options(message_box_probe PRIVATE -static -municode)
project_warnings(message_box_probe)

# The program itself under Wine on a private X server with a window manager, driven from
# the keyboard. Its chart is compared with one drawn on the build machine by the host
# program chart_reference_image (chart/tests/chart_reference_image.cpp), which the environment
# variable BINOMIAL_CHART_REFERENCE names when the test runs. It makes its own X server
# and Wine prefix, so it shares no desktop with the other tests.
find_program(XVFB_PROGRAM Xvfb)
find_program(OPENBOX_PROGRAM openbox)
find_program(XDOTOOL_PROGRAM xdotool)
find_program(XWININFO_PROGRAM xwininfo)
find_program(XPROP_PROGRAM xprop)
find_program(IMPORT_PROGRAM import)
if(XVFB_PROGRAM AND OPENBOX_PROGRAM AND XDOTOOL_PROGRAM AND XWININFO_PROGRAM AND XPROP_PROGRAM AND IMPORT_PROGRAM)
  add_test(NAME app_wine_program
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/lib/with-x11.sh
            ${PROJECT_SOURCE_DIR}/scripts/lib/with-wine.sh ${CMAKE_SYSTEM_PROCESSOR}
            ${PROJECT_SOURCE_DIR}/app/tests/wine_program_test.sh $<TARGET_FILE:binomial_program>
            $<TARGET_FILE:message_box_probe>)
  set_tests_properties(app_wine_program PROPERTIES TIMEOUT 300)
endif()
