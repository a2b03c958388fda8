# Building for WebAssembly with Debian's emscripten (package emscripten, which brings its
# clang, lld and binaryen and its prebuilt system libraries); the programs are run by
# Node.js, which is also what CTest runs the tests with.
if(NOT EMSCRIPTEN_ROOT_PATH)
  set(EMSCRIPTEN_ROOT_PATH /usr/share/emscripten)
endif()
if(NOT EXISTS ${EMSCRIPTEN_ROOT_PATH}/cmake/Modules/Platform/Emscripten.cmake)
  message(FATAL_ERROR "No emscripten at ${EMSCRIPTEN_ROOT_PATH} (Debian package emscripten)")
endif()

# The Node.js of the machine. Without --no-experimental-fetch the loader that this emscripten
# writes sees Node's fetch() and tries it on the .wasm file's path, which fails.
find_program(BINOMIAL_NODE_JS NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${BINOMIAL_NODE_JS} --no-experimental-fetch)

include(${EMSCRIPTEN_ROOT_PATH}/cmake/Modules/Platform/Emscripten.cmake)

# The code throws and catches C++ exceptions (EConvertError, EOutOfMemory, ...): emscripten
# leaves them out unless asked for at compile and at link time.
set(CMAKE_C_FLAGS_INIT "-fexceptions")
set(CMAKE_CXX_FLAGS_INIT "-fexceptions")
# The heap grows with the tables of large n; the tests' stack needs more than the 5 MiB
# emscripten reserves. The runtime is ended at exit so that the last line of output, one
# without a newline too, is written. Files are the machine's own, through Node.js
# (NODERAWFS), as for the native tests: the temporary folder, /dev/full for a full disk.
set(CMAKE_EXE_LINKER_FLAGS_INIT
    "-fexceptions -sALLOW_MEMORY_GROWTH=1 -sTOTAL_STACK=16777216 -sINITIAL_MEMORY=67108864 -sEXIT_RUNTIME=1 -sNODERAWFS=1")

# The linker runs emscripten's JavaScript optimiser under Node.js, which needs the node
# modules that Debian installs under /usr/share/nodejs (acorn, ...).
set(CMAKE_C_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
