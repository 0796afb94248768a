set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "Build type" FORCE)
endif()
set(CMAKE_CXX_FLAGS_RELEASE "-O2")

# Move lengths and scores depend on the order of single-precision operations, so nothing may be fused.
add_compile_options(-ffp-contract=off)

# GCC 12 reports overlaps that are not there in std::string's operator+ (GCC bug 105329).
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
if(PELVARO_DEVELOP)
    add_compile_options(-Werror)
endif()

set(PELVARO_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -O1 -g1
    -Wno-maybe-uninitialized)
if(PELVARO_SANITIZE)
    add_compile_options(${PELVARO_SANITIZER_FLAGS})
    add_link_options(${PELVARO_SANITIZER_FLAGS})
endif()

# Everything is instrumented for the fuzzers' coverage; only the fuzzers themselves link libFuzzer. Clang 14
# cannot check the types of calls through pointers in coroutines.
if(PELVARO_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function
                        -fno-sanitize-recover=all -g)
    add_link_options(-fsanitize=address,undefined)
endif()
