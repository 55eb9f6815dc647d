# The fuzz build, a build directory of its own with clang (make fuzz, make
# test): the model, the display and the page's C functions instrumented for
# libFuzzer under AddressSanitizer and UBSan, and the harnesses; nothing else.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "The fuzz build needs clang: -DCMAKE_CXX_COMPILER=clang++")
endif()
set(ZIRVEL_FUZZ_SECONDS 20 CACHE STRING "How long each harness runs in the suite, after its corpus")
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
                    -fsanitize-coverage-ignorelist=${CMAKE_CURRENT_LIST_DIR}/coverage-ignore.txt)
add_link_options(-fsanitize=address,undefined)

add_subdirectory(src/model)
add_subdirectory(src/display)
add_subdirectory(src/web)
enable_testing()
add_subdirectory(tests/fuzz)
