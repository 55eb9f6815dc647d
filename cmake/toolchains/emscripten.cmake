# WebAssembly with Debian's emscripten; programs run under node. Source
# scripts/emscripten-env.sh before configuring.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
# One .js file with the module inside; the heap grows with the tests' tables.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-sSINGLE_FILE=1 -sALLOW_MEMORY_GROWTH=1")
