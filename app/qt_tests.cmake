# Tests of the program over the Qt backend, besides the GO and extras tests that every
# backend runs (CMakeLists.txt). None of them shares a desktop with another, so none takes
# a lock: Qt's offscreen platform keeps its clipboard and focus inside the test process,
# and each test on an X server or in a Wayland session starts a server of its own.
add_project_test(app_tests
  SOURCES tests/main_form_test.cpp
  LIBS app_form platform_qt_testing
  NO_MAIN
  ENV QT_QPA_PLATFORM=offscreen)

# Out of memory in a child process with a capped address space.
add_project_test(app_out_of_memory_tests SOURCES tests/out_of_memory_test.cpp LIBS app_form platform_qt_test_helpers test_support)

# The window and GO on the same screen at 144 dpi: the description is rescaled and the
# chart drawn in device pixels.
add_project_test(app_high_dpi_tests
  SOURCES tests/high_dpi_test.cpp
  LIBS app_form platform_qt_testing
  NO_MAIN
  ENV QT_QPA_PLATFORM=offscreen:configfile=${PROJECT_SOURCE_DIR}/platform/qt/testing/screen_1920x1080_144dpi.json)

# The program itself, started without a display.
add_project_test(app_startup_tests SOURCES tests/startup_test.cpp LIBS test_support)
if(TARGET app_startup_tests)
  target_compile_definitions(app_startup_tests PRIVATE BINOMIAL_EXECUTABLE="$<TARGET_FILE:binomial_program>")
  add_dependencies(app_startup_tests binomial_program)
endif()

# The program on a real X server with a window manager, where the tools are there.
find_program(XVFB_PROGRAM Xvfb)
find_program(OPENBOX_PROGRAM openbox)
find_program(XDOTOOL_PROGRAM xdotool)
find_program(XWININFO_PROGRAM xwininfo)
find_program(XPROP_PROGRAM xprop)
if(BINOMIAL_TESTS AND XVFB_PROGRAM AND OPENBOX_PROGRAM AND XDOTOOL_PROGRAM AND XWININFO_PROGRAM AND XPROP_PROGRAM)
  add_test(NAME app_x11_program
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/lib/with-x11.sh ${CMAKE_CURRENT_SOURCE_DIR}/tests/x11_program_test.sh
            $<TARGET_FILE:binomial_program>)
  add_test(NAME app_x11_go
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/lib/with-x11.sh ${CMAKE_CURRENT_SOURCE_DIR}/tests/x11_go_test.sh
            $<TARGET_FILE:binomial_program>)
  add_test(NAME app_x11_high_dpi
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/lib/with-x11.sh ${CMAKE_CURRENT_SOURCE_DIR}/tests/x11_high_dpi_test.sh
            $<TARGET_FILE:binomial_program>)
  # The keyboard's values tip taken off the screen by Escape and by the focus leaving.
  add_test(NAME app_x11_chart_keys
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/lib/with-x11.sh ${CMAKE_CURRENT_SOURCE_DIR}/tests/x11_chart_keys_test.sh
            $<TARGET_FILE:binomial_program>)
  set_tests_properties(app_x11_program app_x11_go app_x11_high_dpi app_x11_chart_keys PROPERTIES TIMEOUT 90)
endif()

# The chart's new names announced to screen readers: on a real X server, in a D-Bus session
# of its own with the accessibility bus up, where Qt's accessibility is active (on the
# offscreen platform it never is).
find_program(DBUS_RUN_SESSION_PROGRAM dbus-run-session)
find_program(DBUS_SEND_PROGRAM dbus-send)
find_program(AT_SPI_BUS_LAUNCHER at-spi-bus-launcher PATHS /usr/libexec /usr/lib/at-spi2-core)
if(BINOMIAL_TESTS AND XVFB_PROGRAM AND OPENBOX_PROGRAM AND XPROP_PROGRAM AND DBUS_RUN_SESSION_PROGRAM
   AND DBUS_SEND_PROGRAM AND AT_SPI_BUS_LAUNCHER)
  add_executable(app_chart_keys_accessibility_test tests/chart_keys_accessibility_test.cpp)
  target_link_libraries(app_chart_keys_accessibility_test PRIVATE app_form platform_qt_testing GTest::gmock)
  project_warnings(app_chart_keys_accessibility_test)
  add_test(NAME app_chart_keys_accessibility
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/lib/with-x11.sh ${PROJECT_SOURCE_DIR}/scripts/lib/with-accessibility-bus.sh
            ${AT_SPI_BUS_LAUNCHER} $<TARGET_FILE:app_chart_keys_accessibility_test>)
  set_tests_properties(app_chart_keys_accessibility PROPERTIES TIMEOUT 90)
endif()

# The program's icon and window class on a real X server, and its window in a Wayland
# session with X beside it (weston's headless backend with Xwayland; skipped only where they
# are not installed).
if(BINOMIAL_TESTS AND XVFB_PROGRAM AND OPENBOX_PROGRAM AND XDOTOOL_PROGRAM AND XWININFO_PROGRAM AND XPROP_PROGRAM)
  add_test(NAME app_x11_icon
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/lib/with-x11.sh ${CMAKE_CURRENT_SOURCE_DIR}/tests/x11_icon_test.sh
            $<TARGET_FILE:binomial_program>)
  set_tests_properties(app_x11_icon PROPERTIES TIMEOUT 60)
endif()
find_program(WESTON_PROGRAM weston)
if(BINOMIAL_TESTS AND WESTON_PROGRAM AND XDOTOOL_PROGRAM)
  add_test(NAME app_wayland_session
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tests/wayland_session_test.sh $<TARGET_FILE:binomial_program>)
  set_tests_properties(app_wayland_session PROPERTIES TIMEOUT 150 SKIP_RETURN_CODE 77)
endif()

