# The Qt-free core of the platform's TCanvas: drawing state and the pixel rules of
# lines, rectangles and text, painted into an abstract Raster. Included from the top
# level so that it builds and is tested without Qt; the Qt platform links it.
add_library(platform_canvas STATIC ${PROJECT_SOURCE_DIR}/platform/canvas.cpp)
target_include_directories(platform_canvas PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(platform_canvas PUBLIC chart rtl)
project_warnings(platform_canvas)

add_project_test(platform_canvas_tests SOURCES ${PROJECT_SOURCE_DIR}/platform/tests/canvas_test.cpp LIBS platform_canvas)
