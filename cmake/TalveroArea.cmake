# One area folder = two static libraries: talvero_<area> (logic: Qt Core and Sql, no widgets)
# and talvero_<area>_ui (its windows: every file under a ui/ folder, at any depth, such as
# core/ui/). Sources are picked up from the
# folder so adding a file never means touching the build.
include(GoogleTest)

function(talvero_area area)
  cmake_parse_arguments(A "" "" "DEPENDS;UI_DEPENDS;LIBS" ${ARGN})
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  file(GLOB_RECURSE all_sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h ${dir}/*.qrc)
  set(logic_sources ${all_sources})
  set(ui_sources ${all_sources})
  list(FILTER logic_sources EXCLUDE REGEX "/ui/")
  list(FILTER ui_sources INCLUDE REGEX "/ui/")

  add_library(talvero_${area} STATIC ${logic_sources})
  target_include_directories(talvero_${area} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(talvero_${area} PUBLIC Qt6::Core Qt6::Sql ${A_DEPENDS} ${A_LIBS})

  if(ui_sources)
    add_library(talvero_${area}_ui STATIC ${ui_sources})
    target_link_libraries(talvero_${area}_ui PUBLIC talvero_${area} Qt6::Widgets Qt6::PrintSupport ${A_UI_DEPENDS})
  endif()
endfunction()

# tests/<area>/*.cpp -> test_<area>, one CTest entry per test case, run without a display.
function(talvero_area_tests area)
  cmake_parse_arguments(A "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${area}/*.cpp)
  add_executable(test_${area} ${sources})
  target_link_libraries(test_${area} PRIVATE talvero_testsupport ${A_LIBS} GTest::gtest GTest::gmock)
  gtest_discover_tests(test_${area}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TALVERO_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
    DISCOVERY_TIMEOUT 60)
endfunction()
