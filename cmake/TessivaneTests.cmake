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

# tessivane_compile_tests_lightly(<folder>)
#
# The code of the tests (every target of a folder named tests or within one, and the tests'
# precompiled headers) is compiled at -O1 in the optimised build: a test source
# is mostly GoogleTest's macros and fixtures, which -O2 takes more than twice as
# long over, and the code under test keeps the build's own options. Called once,
# on the source root, after every folder is added.
function(tessivane_compile_tests_lightly folder)
  set(options $<$<CONFIG:RelWithDebInfo>:-O1>)
  if(folder STREQUAL PROJECT_SOURCE_DIR AND TARGET tessivane_pch_test)
    target_compile_options(tessivane_pch_test PRIVATE ${options})
  endif()
  get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(subfolder IN LISTS subfolders)
    tessivane_compile_tests_lightly(${subfolder})
  endforeach()
  if(NOT folder MATCHES "/tests(/|$)")
    return()
  endif()
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      target_compile_options(${target} PRIVATE ${options})
    endif()
  endforeach()
endfunction()
