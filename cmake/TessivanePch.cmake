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
# target that links it -fPIC. A module's hidden visibility does not keep it from
# them: GCC takes the set, and what the headers declare keeps its own visibility
# (inline and template code, which may stand in many libraries). A target with
# definitions of its own that the headers read stays without. Sources added to a
# library that has them (tessivane_platform, tessivane_framework) need nothing
# more.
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

add_library(tessivane_pch_qt OBJECT ${tessivane_pch_anchor})
target_link_libraries(tessivane_pch_qt PRIVATE Qt6::Core Qt6::Gui Qt6::Widgets)
set_target_properties(tessivane_pch_qt PROPERTIES AUTOMOC OFF)
target_compile_options(tessivane_pch_qt PRIVATE ${tessivane_pch_options})
target_precompile_headers(tessivane_pch_qt PRIVATE ${CMAKE_CURRENT_LIST_DIR}/pch/QtPch.h)

function(tessivane_use_pch target)
  target_compile_options(${target} PRIVATE ${tessivane_pch_options})
  target_precompile_headers(${target} REUSE_FROM tessivane_pch_qt)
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
