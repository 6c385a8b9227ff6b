# Adds every immediate subdirectory of the current source folder that holds a CMakeLists.txt.
function(kulmo_add_subdirectories)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
       ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child}
       AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# A GoogleTest executable registered with CTest. GUI tests link kulmo_qt_test_main,
# which starts a QApplication on the offscreen platform.
function(kulmo_add_test name)
  cmake_parse_arguments(arg "QT" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${arg_SOURCES})
  if(arg_QT)
    target_link_libraries(${name} PRIVATE kulmo_qt_test_main ${arg_LIBS})
  else()
    target_link_libraries(${name} PRIVATE GTest::gmock GTest::gtest_main ${arg_LIBS})
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
                       PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
