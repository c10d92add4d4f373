# One area folder = two static libraries: talvero_<area> (logic: Qt Core, no widgets)
# and talvero_<area>_ui (its windows: every file under a ui/ folder, at any depth, such as
# core/ui/). Sources are picked up from the
# folder so adding a file never means touching the build.
include(GoogleTest)

# Files that cannot share a batch with their neighbours in a unity build (names they keep in an
# anonymous namespace clash with another file's, or a namespace they open with "using" would
# leak into the next file). Paths relative to the project's root, one a line, "#" comments.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/unity_exclude.txt talvero_unity_exclude REGEX "^[^#]")
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/unity_exclude.txt)
list(TRANSFORM talvero_unity_exclude PREPEND "${PROJECT_SOURCE_DIR}/")

function(talvero_unity_apart)
  foreach(src ${ARGN})
    if(src IN_LIST talvero_unity_exclude)
      set_source_files_properties(${src} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()

#
#   talvero_area(<area> [AREAS a b ...] [DEPENDS libs...] [UI_DEPENDS libs...] [LIBS libs...])
# AREAS names the areas it builds on (core, controls, mainwin, catalogs, ...): the logic library
# links their logic libraries and the window library their window libraries, those that exist.
function(talvero_area area)
  cmake_parse_arguments(A "" "" "AREAS;DEPENDS;UI_DEPENDS;LIBS" ${ARGN})
  foreach(base ${A_AREAS})
    if(TARGET talvero_${base})
      list(APPEND A_DEPENDS talvero_${base})
    endif()
    if(TARGET talvero_${base}_ui)
      list(APPEND A_UI_DEPENDS talvero_${base}_ui)
    endif()
  endforeach()
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  file(GLOB_RECURSE all_sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h ${dir}/*.qrc)
  set(logic_sources ${all_sources})
  set(ui_sources ${all_sources})
  list(FILTER logic_sources EXCLUDE REGEX "/ui/")
  list(FILTER ui_sources INCLUDE REGEX "/ui/")

  talvero_unity_apart(${all_sources})
  add_library(talvero_${area} STATIC ${logic_sources})
  target_include_directories(talvero_${area} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(talvero_${area} PUBLIC Qt6::Core ${A_DEPENDS} ${A_LIBS})

  if(ui_sources)
    add_library(talvero_${area}_ui STATIC ${ui_sources})
    target_link_libraries(talvero_${area}_ui PUBLIC talvero_${area} Qt6::Widgets Qt6::PrintSupport ${A_UI_DEPENDS})
  endif()
endfunction()

# tests/<area>/*.cpp -> test_<area>, one CTest entry per test case, run without a display. A file
# ending "_main.cpp" is a program of its own (a window to look at on a screen), never a test:
# talvero_test_program builds it.
function(talvero_area_tests area)
  cmake_parse_arguments(A "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${area}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "_main\\.cpp$")
  talvero_unity_apart(${sources})
  add_executable(test_${area} ${sources})
  set_property(GLOBAL PROPERTY talvero_test_libs_${area} ${A_LIBS})
  target_link_libraries(test_${area} PRIVATE talvero_testsupport ${A_LIBS} GTest::gtest GTest::gmock)
  gtest_discover_tests(test_${area}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TALVERO_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
    DISCOVERY_TIMEOUT 60)
endfunction()

# A program of an area's test folder, built next to the tests (build/tests/<name>): <source>
# with the area's libraries (and those it builds on) and the test support.
#   talvero_test_program(<area> <name> <source> [LIBS libs...])
function(talvero_test_program area name source)
  cmake_parse_arguments(A "" "" "LIBS" ${ARGN})
  get_property(area_libs GLOBAL PROPERTY talvero_test_libs_${area})
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE talvero_testsupport ${area_libs} ${A_LIBS} GTest::gtest Qt6::Widgets)
  target_compile_definitions(${name} PRIVATE TALVERO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
endfunction()
