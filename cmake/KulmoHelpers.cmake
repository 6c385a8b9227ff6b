# Makes the headers among a target's sources reachable under the paths they are included by
# ("app/data/sdb_file.h"), for the target itself and for what links it, and for nothing else:
# each header is linked into a folder of the build tree that belongs to the target alone. A
# source that includes a header of a library its target does not link fails to build, so every
# dependency is one that the links declare. An executable's headers are its own.
#
#   kulmo_headers(<target> [PRIVATE <header>...] [FRIENDS <target>...])
#
# The headers after PRIVATE are the target's internals: they are added to its sources and are
# reachable by its own sources alone, so that what links the library cannot include them. Tests
# of the library reach them explicitly by linking <target>_internals, and so do the FRIENDS:
# other libraries of the same kit that share its internals. kulmo_check_internals() holds every
# other target to that.
function(kulmo_headers target)
  cmake_parse_arguments(arg "" "" "PRIVATE;FRIENDS" ${ARGN})
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    set(scope INTERFACE)
  elseif(type STREQUAL "EXECUTABLE")
    set(scope PRIVATE)
  else()
    set(scope PUBLIC)
  endif()
  if(arg_PRIVATE AND NOT scope STREQUAL "PUBLIC")
    message(FATAL_ERROR "kulmo_headers(${target}): only a library with sources has headers of its own")
  endif()
  set(view ${CMAKE_BINARY_DIR}/include/${target})
  set(own_view ${CMAKE_BINARY_DIR}/include/${target}.own)
  file(REMOVE_RECURSE ${view} ${own_view})
  if(arg_PRIVATE)
    target_sources(${target} PRIVATE ${arg_PRIVATE})
  endif()
  set(own)
  foreach(header IN LISTS arg_PRIVATE)
    cmake_path(ABSOLUTE_PATH header BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE)
    list(APPEND own ${header})
  endforeach()
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.h$")
  foreach(source IN LISTS sources)
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE
               OUTPUT_VARIABLE header)
    cmake_path(RELATIVE_PATH header BASE_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE path)
    cmake_path(GET path PARENT_PATH folder)
    if(header IN_LIST own)
      set(into ${own_view})
    else()
      set(into ${view})
    endif()
    file(MAKE_DIRECTORY ${into}/${folder})
    file(CREATE_LINK ${header} ${into}/${path} SYMBOLIC)
  endforeach()
  if(EXISTS ${view})
    target_include_directories(${target} ${scope} ${view})
  endif()
  if(own)
    target_include_directories(${target} PRIVATE ${own_view})
    add_library(${target}_internals INTERFACE)
    target_include_directories(${target}_internals INTERFACE ${own_view})
    target_link_libraries(${target}_internals INTERFACE ${target})
    set_target_properties(${target}_internals PROPERTIES KULMO_INTERNALS_OF ${target}
                                                         KULMO_FRIENDS "${arg_FRIENDS}")
  endif()
endfunction()

# The build targets defined in a folder and the folders below it.
function(kulmo_targets_below folder out)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(subfolder IN LISTS subfolders)
    kulmo_targets_below(${subfolder} below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# A library's internals (<target>_internals) are for its tests and its friends: fails the
# configuration when any other target links them.
function(kulmo_check_internals)
  kulmo_targets_below(${CMAKE_SOURCE_DIR} targets)
  set(tests_folder ${CMAKE_SOURCE_DIR}/tests)
  foreach(target IN LISTS targets)
    get_target_property(folder ${target} SOURCE_DIR)
    cmake_path(IS_PREFIX tests_folder ${folder} NORMALIZE is_test)
    if(is_test)
      continue()
    endif()
    get_target_property(links ${target} LINK_LIBRARIES)
    get_target_property(interface_links ${target} INTERFACE_LINK_LIBRARIES)
    foreach(link IN LISTS links interface_links)
      if(NOT TARGET ${link})
        continue()
      endif()
      get_target_property(owner ${link} KULMO_INTERNALS_OF)
      if(NOT owner)
        continue()
      endif()
      get_target_property(friends ${link} KULMO_FRIENDS)
      if(NOT target IN_LIST friends)
        message(FATAL_ERROR "${target} links ${link}: the internals of ${owner} are for its "
                            "tests and friends only")
      endif()
    endforeach()
  endforeach()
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
