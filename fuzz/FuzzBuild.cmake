# The fuzz build: clang's libFuzzer with AddressSanitizer and
# UndefinedBehaviorSanitizer over everything the targets link. Configure it
# in a build folder of its own (scripts/fuzz.sh uses build-fuzz).
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "TESSIVANE_BUILD_FUZZERS needs clang: configure with CC=clang CXX=clang++ in a build folder of its own")
endif()
set(TESSIVANE_SANITIZERS address,undefined)
add_compile_options(-fsanitize=fuzzer-no-link,${TESSIVANE_SANITIZERS} -fno-sanitize-recover=undefined
                    -fno-omit-frame-pointer)
add_link_options(-fsanitize=${TESSIVANE_SANITIZERS})
