# Warnings are set per target, never globally, so third-party headers stay out of it.
# BINOMIAL_WERROR turns them into errors (CI builds that way).
function(project_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
    -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual -Wformat=2)
  if(BINOMIAL_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
