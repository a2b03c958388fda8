# Tests of the Windows program under Wine, besides the GO and extras tests that every
# backend runs (CMakeLists.txt).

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
