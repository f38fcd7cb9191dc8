# Precompiled headers: the Qt and standard headers most sources include are
# compiled once per build folder, not once per source.
#
#   tessivane_use_pch(<target>)       the libraries' set (cmake/pch/QtPch.h)
#   tessivane_use_test_pch(<target>)  the tests' set, with GoogleTest
#                                     (cmake/pch/TestPch.h); tessivane_add_tests
#                                     gives it to every test executable itself
#
# Each set is compiled by a target of its own and reused by the others
# (REUSE_FROM), which needs the same compile options on both sides: the
# directory-wide options (warnings, sanitizers) reach both, and Qt gives every
# target that links it -fPIC. The libraries' set is compiled twice, with the
# default visibility and with the modules' hidden one (clang refuses a set of the
# other visibility): tessivane_use_pch gives a target the set of its
# CXX_VISIBILITY_PRESET, read when its folder is done, since the property is
# often set after the call. A target with definitions of its own that the headers
# read stays without. Sources added to a library that has them
# (tessivane_platform, tessivane_framework) need nothing more.
# GCC's -Winvalid-pch, which CMake adds, names any source that cannot use it.
#
# TESSIVANE_PCH=OFF builds without them; ccache caches either way (the
# launcher passes the sloppiness that precompiled headers need).

if(NOT TESSIVANE_PCH)
  function(tessivane_use_pch target)
  endfunction()
  function(tessivane_use_test_pch target)
  endfunction()
  return()
endif()

# Clang stamps the modification time into its precompiled header by default,
# which ccache cannot reuse.
set(tessivane_pch_options $<$<CXX_COMPILER_ID:Clang>:-Xclang;-fno-pch-timestamp>)

# CMake makes the precompiled header of a target only for a target with a
# source of its own: the two targets that compile them get an empty one.
set(tessivane_pch_anchor ${PROJECT_BINARY_DIR}/tessivane_pch_anchor.cpp)
file(CONFIGURE OUTPUT ${tessivane_pch_anchor} CONTENT "// Compiles nothing; see cmake/TessivanePch.cmake.\n")

foreach(set tessivane_pch_qt tessivane_pch_qt_hidden)
  add_library(${set} OBJECT ${tessivane_pch_anchor})
  target_link_libraries(${set} PRIVATE Qt6::Core Qt6::Gui Qt6::Widgets)
  set_target_properties(${set} PROPERTIES AUTOMOC OFF)
  target_compile_options(${set} PRIVATE ${tessivane_pch_options})
  target_precompile_headers(${set} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/pch/QtPch.h)
endforeach()
set_target_properties(tessivane_pch_qt_hidden PROPERTIES CXX_VISIBILITY_PRESET hidden)

function(tessivane_use_pch target)
  target_compile_options(${target} PRIVATE ${tessivane_pch_options})
  # A deferred call reads its arguments when it runs: the name goes in as text.
  cmake_language(EVAL CODE "cmake_language(DEFER CALL tessivane_reuse_pch_of_visibility [[${target}]])")
endfunction()

function(tessivane_reuse_pch_of_visibility target)
  get_target_property(visibility ${target} CXX_VISIBILITY_PRESET)
  if(visibility STREQUAL "hidden")
    target_precompile_headers(${target} REUSE_FROM tessivane_pch_qt_hidden)
  else()
    target_precompile_headers(${target} REUSE_FROM tessivane_pch_qt)
  endif()
endfunction()

if(TESSIVANE_BUILD_TESTS)
  add_library(tessivane_pch_test OBJECT ${tessivane_pch_anchor})
  target_link_libraries(tessivane_pch_test PRIVATE Qt6::Core Qt6::Gui Qt6::Widgets GTest::gtest)
  set_target_properties(tessivane_pch_test PROPERTIES AUTOMOC OFF)
  target_compile_options(tessivane_pch_test PRIVATE ${tessivane_pch_options})
  target_precompile_headers(tessivane_pch_test PRIVATE ${CMAKE_CURRENT_LIST_DIR}/pch/TestPch.h)
endif()

function(tessivane_use_test_pch target)
  if(TARGET tessivane_pch_test)
    # GoogleTest's definitions are part of what the set was compiled with.
    target_link_libraries(${target} PRIVATE GTest::gtest)
    target_compile_options(${target} PRIVATE ${tessivane_pch_options})
    target_precompile_headers(${target} REUSE_FROM tessivane_pch_test)
  endif()
endfunction()
