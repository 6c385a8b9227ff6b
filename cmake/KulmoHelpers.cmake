# Makes the headers among a target's sources reachable under the paths they are included by
# ("app/data/sdb_file.h"), for the target itself and for what links it, and for nothing else:
# each header is linked into a folder of the build tree that belongs to the target alone. A
# source that includes a header of a library its target does not link fails to build, so every
# dependency is one that the links declare. An executable's headers are its own.
function(kulmo_headers target)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    set(scope INTERFACE)
  elseif(type STREQUAL "EXECUTABLE")
    set(scope PRIVATE)
  else()
    set(scope PUBLIC)
  endif()
  set(view ${CMAKE_BINARY_DIR}/include/${target})
  file(REMOVE_RECURSE ${view})
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.h$")
  if(NOT sources)
    return()
  endif()
  foreach(source IN LISTS sources)
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE
               OUTPUT_VARIABLE header)
    cmake_path(RELATIVE_PATH header BASE_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE path)
    cmake_path(GET path PARENT_PATH folder)
    file(MAKE_DIRECTORY ${view}/${folder})
    file(CREATE_LINK ${header} ${view}/${path} SYMBOLIC)
  endforeach()
  target_include_directories(${target} ${scope} ${view})
endfunction()

# A GoogleTest executable registered with CTest. GUI tests link kulmo_qt_test_main,
# which starts a QApplication on the offscreen platform. SOURCES may list the test's own
# headers.
function(kulmo_add_test name)
  cmake_parse_arguments(arg "QT" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${arg_SOURCES})
  kulmo_headers(${name})
  if(arg_QT)
    target_link_libraries(${name} PRIVATE kulmo_qt_test_main ${arg_LIBS})
  else()
    target_link_libraries(${name} PRIVATE GTest::gmock GTest::gtest_main ${arg_LIBS})
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
                       PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
endfunction()
