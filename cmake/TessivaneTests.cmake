include(GoogleTest)

# tessivane_add_tests(<name> SOURCES <files...> LIBS <targets...>)
#
# One GoogleTest executable per folder with tests. The shared test main creates
# the QApplication offscreen and gives every test process its own settings home,
# so tests never touch a person's installation. Tests are discovered when ctest
# runs, not at build time. The tests' precompiled headers come with it.
function(tessivane_add_tests name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT TESSIVANE_BUILD_TESTS)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE tessivane_testmain GTest::gtest GTest::gmock ${ARG_LIBS})
  tessivane_use_test_pch(${name})
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TESSIVANE_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
  )
endfunction()

# tessivane_add_named_standin(<test target> <program folder> <folder/name>...)
#
# Builds the named module stand-in (framework/host/tests) under each name, in the
# program folder of a test: a module of another delivery that a screen starts by
# its file name. Defined here, not beside the stand-in, so that folders of tests
# call it in every build (it does nothing without the test target).
function(tessivane_add_named_standin test_target program_dir)
  if(NOT TARGET ${test_target})
    return()
  endif()
  foreach(entry IN LISTS ARGN)
    get_filename_component(name ${entry} NAME)
    get_filename_component(folder ${entry} DIRECTORY)
    string(MAKE_C_IDENTIFIER "${test_target}_${entry}" target)
    add_library(${target} MODULE)
    target_link_libraries(${target} PRIVATE tessivane_test_namedstandin)
    set_target_properties(${target} PROPERTIES
      OUTPUT_NAME ${name}
      PREFIX ""
      CXX_VISIBILITY_PRESET hidden
      LIBRARY_OUTPUT_DIRECTORY ${program_dir}/${folder})
    add_dependencies(${test_target} ${target})
  endforeach()
  target_compile_definitions(${test_target} PRIVATE TESSIVANE_TEST_PROGRAM_DIR="${program_dir}")
endfunction()

# tessivane_compile_tests_lightly(<folder>)
#
# The test code (every target of a folder named tests or within one, the test
# support of platform/testing, and the tests' precompiled headers) is compiled
# at -O1 in the optimised build: a test source is mostly GoogleTest's macros and
# fixtures, which -O2 takes more than twice as long over; the code under test
# keeps the build's own options. A precompiled header must be compiled with the
# options of the sources that use it (GCC fails inside otherwise), so test code
# takes the tests' set and everything else the libraries' set: a target that
# mixes them stops the configuration. Called once, on the source root, after
# every folder is added.
function(tessivane_compile_tests_lightly folder)
  set(options $<$<CONFIG:RelWithDebInfo>:-O1>)
  if(folder STREQUAL PROJECT_SOURCE_DIR AND TARGET tessivane_pch_test)
    target_compile_options(tessivane_pch_test PRIVATE ${options})
  endif()
  get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(subfolder IN LISTS subfolders)
    tessivane_compile_tests_lightly(${subfolder})
  endforeach()
  set(test_code FALSE)
  if(folder MATCHES "/tests(/|$)" OR folder STREQUAL "${PROJECT_SOURCE_DIR}/platform/testing")
    set(test_code TRUE)
  endif()
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      continue()
    endif()
    get_target_property(headers ${target} PRECOMPILE_HEADERS_REUSE_FROM)
    if(test_code)
      target_compile_options(${target} PRIVATE ${options})
      if(headers MATCHES "^tessivane_pch_qt")
        message(FATAL_ERROR "${target} is test code: tessivane_use_test_pch, not tessivane_use_pch")
      endif()
    elseif(headers STREQUAL "tessivane_pch_test")
      message(FATAL_ERROR "${target} is not test code: tessivane_use_pch, not tessivane_use_test_pch")
    endif()
  endforeach()
endfunction()
