# zem_folder(<name>
#   [SCREENS <glob>...]      sources of forms and screens (linked with Qt Widgets)
#   [DEPS <target>...]       libraries the logic library uses
#   [SCREENS_DEPS <target>...] libraries the screens library uses besides the logic one)
#
# Collects every source under the calling folder (recursively). Sources whose
# file name matches one of the SCREENS globs (default: Fic followed by a capital, Xe*) go into
# zem_<name>_screens, the others into zem_<name>. A logic library never links
# Qt Widgets, so it can be tested without a screen.
function(zem_folder name)
  cmake_parse_arguments(ZF "" "" "SCREENS;DEPS;SCREENS_DEPS" ${ARGN})
  if(NOT ZF_SCREENS)
    set(ZF_SCREENS "Fic[A-Z]*" "Xe*")
  endif()
  file(GLOB_RECURSE all_sources CONFIGURE_DEPENDS
       "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  set(logic "")
  set(screens "")
  foreach(src IN LISTS all_sources)
    get_filename_component(base "${src}" NAME)
    if(base STREQUAL "main.cpp")
      continue()
    endif()
    set(is_screen FALSE)
    foreach(pattern IN LISTS ZF_SCREENS)
      string(REPLACE "*" ".*" regex "${pattern}")
      if(base MATCHES "^${regex}$")
        set(is_screen TRUE)
      endif()
    endforeach()
    if(is_screen)
      list(APPEND screens "${src}")
    else()
      list(APPEND logic "${src}")
    endif()
  endforeach()

  add_library(zem_${name} STATIC ${logic})
  target_include_directories(zem_${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(zem_${name} PUBLIC ${ZF_DEPS})

  if(screens)
    add_library(zem_${name}_screens STATIC ${screens})
    set_target_properties(zem_${name}_screens PROPERTIES AUTOMOC ON)
    target_link_libraries(zem_${name}_screens PUBLIC zem_${name} Qt6::Widgets ${ZF_SCREENS_DEPS})
  endif()
endfunction()

# zem_tests(<name> DEPS <target>... [SCREENS_DEPS <target>...])
# One test program per top-level folder: tests/<name>/ builds <name>_tests from
# every test source, and <name>_screens_tests from those whose name begins with
# Fic or Xe (they need Qt Widgets and run on the offscreen platform).
function(zem_tests name)
  cmake_parse_arguments(ZT "" "" "DEPS;SCREENS_DEPS" ${ARGN})
  file(GLOB_RECURSE all_sources CONFIGURE_DEPENDS
       "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  set(logic "")
  set(screens "")
  foreach(src IN LISTS all_sources)
    get_filename_component(base "${src}" NAME)
    if(base MATCHES "^(Fic[A-Z]|Xe)")
      list(APPEND screens "${src}")
    else()
      list(APPEND logic "${src}")
    endif()
  endforeach()
  if(logic)
    add_executable(${name}_tests ${logic})
    target_link_libraries(${name}_tests PRIVATE ${ZT_DEPS} zem_testsupport GTest::gtest)
    target_include_directories(${name}_tests PRIVATE "${PROJECT_SOURCE_DIR}/tests")
    add_test(NAME ${name}_tests COMMAND ${name}_tests)
    set_tests_properties(${name}_tests PROPERTIES
      ENVIRONMENT "ZEM_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data")
  endif()
  if(screens)
    add_executable(${name}_screens_tests ${screens})
    set_target_properties(${name}_screens_tests PROPERTIES AUTOMOC ON)
    target_link_libraries(${name}_screens_tests PRIVATE ${ZT_SCREENS_DEPS} zem_testsupport
                          zem_testsupport_ecrans GTest::gtest Qt6::Widgets)
    target_include_directories(${name}_screens_tests PRIVATE "${PROJECT_SOURCE_DIR}/tests")
    add_test(NAME ${name}_screens_tests COMMAND ${name}_screens_tests)
    set_tests_properties(${name}_screens_tests PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ZEM_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data")
  endif()
endfunction()

# zem_bench(<name> DEPS <target>...): bench/<name>/*.cpp build <name>_bench.
function(zem_bench name)
  cmake_parse_arguments(ZB "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  add_executable(${name}_bench ${sources})
  target_link_libraries(${name}_bench PRIVATE ${ZB_DEPS} benchmark::benchmark benchmark::benchmark_main)
endfunction()
