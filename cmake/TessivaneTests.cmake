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
