# SPDX-FileCopyrightText: 2026 The Steerwise developers
# SPDX-License-Identifier: MIT

# Folders of plain C++: code the desktop and the page share, which includes no Qt header and
# builds with Debian's em++ as well as with the desktop's compiler.
#
# steer_plain_cxx(<target>): the folder of the CMakeLists.txt that calls it is plain C++.
# Every build checks that none of its files includes a Qt header, before the target
# compiles, and fails naming the file and line if one does. The folder also joins the
# list that steer_emscripten_test() compiles.
#
# steer_emscripten_test(<name> [FOLDERS <folder>...]): with em++ on the machine, a test
# that compiles every .cpp in every plain-C++ folder, and in the folders given (relative
# to the top of the repository), with `em++ -std=c++20 -fno-exceptions -c`.

include_guard(GLOBAL)

set(STEER_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})

function(steer_plain_cxx target)
  set(folder ${CMAKE_CURRENT_SOURCE_DIR})
  file(GLOB files CONFIGURE_DEPENDS ${folder}/*.h ${folder}/*.cpp)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}_no_qt.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} "-DFILES=${files}" -DSTAMP=${stamp} -P ${STEER_CMAKE_DIR}/CheckNoQt.cmake
    DEPENDS ${files} ${STEER_CMAKE_DIR}/CheckNoQt.cmake
    COMMENT "Checking that ${target} includes no Qt header"
    VERBATIM)
  add_custom_target(${target}_no_qt DEPENDS ${stamp})
  add_dependencies(${target} ${target}_no_qt)
  set_property(GLOBAL APPEND PROPERTY STEER_PLAIN_FOLDERS ${folder})
endfunction()

function(steer_emscripten_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS")
  find_program(STEER_EMXX em++)
  if(NOT STEER_EMXX)
    message(STATUS "em++ not found: ${name} not registered")
    return()
  endif()
  get_property(folders GLOBAL PROPERTY STEER_PLAIN_FOLDERS)
  foreach(folder IN LISTS arg_FOLDERS)
    get_filename_component(folder ${folder} ABSOLUTE BASE_DIR ${PROJECT_SOURCE_DIR})
    list(APPEND folders ${folder})
  endforeach()
  list(REMOVE_DUPLICATES folders)
  add_test(NAME ${name}
    COMMAND ${CMAKE_COMMAND} -DEMXX=${STEER_EMXX} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
            "-DFOLDERS=${folders}" -DOUTPUT_DIR=${CMAKE_BINARY_DIR}/emscripten
            -P ${STEER_CMAKE_DIR}/EmscriptenCompile.cmake)
  # Debian's emscripten finds its JavaScript tools' modules only in Debian's own node
  # module folder.
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "NODE_PATH=/usr/share/nodejs" TIMEOUT 900)
endfunction()
