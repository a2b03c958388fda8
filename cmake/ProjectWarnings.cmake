# Warnings are set per target, never globally, so third-party headers stay out of it.
# BINOMIAL_WERROR turns them into errors (CI builds that way).
function(project_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
    -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual -Wformat=2)
  # GCC 12 at -O3 (a Release build) warns of overlapping copies inside libstdc++'s
  # string concatenation that cannot happen (GCC's bug 105329).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(BINOMIAL_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
