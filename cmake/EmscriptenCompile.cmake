# SPDX-FileCopyrightText: 2026 The Steerwise developers
# SPDX-License-Identifier: MIT

# cmake -DEMXX=<em++> -DSOURCE_DIR=<dir> -DFOLDERS=<dir;...> -DOUTPUT_DIR=<dir>
#       -P EmscriptenCompile.cmake
# Compiles every .cpp in FOLDERS to WebAssembly objects under OUTPUT_DIR, as the web page
# will: C++20, no exceptions, the repository's top and every plain folder as include roots. Fails after
# trying them all, naming each that did not compile.
set(failed "")
set(count 0)
# The plain folders include one another's headers (the windows' behaviour the model's), as
# their targets do.
set(includes -I${SOURCE_DIR})
foreach(folder IN LISTS FOLDERS)
  list(APPEND includes -I${folder})
endforeach()
foreach(folder IN LISTS FOLDERS)
  file(GLOB sources ${folder}/*.cpp)
  file(RELATIVE_PATH relative ${SOURCE_DIR} ${folder})
  file(MAKE_DIRECTORY ${OUTPUT_DIR}/${relative})
  foreach(source IN LISTS sources)
    get_filename_component(stem ${source} NAME_WE)
    execute_process(
      COMMAND ${EMXX} -std=c++20 -fno-exceptions -O2 -Wall -Wextra ${includes}
              -c ${source} -o ${OUTPUT_DIR}/${relative}/${stem}.o
      RESULT_VARIABLE result)
    math(EXPR count "${count} + 1")
    if(NOT result EQUAL 0)
      list(APPEND failed ${source})
    endif()
  endforeach()
endforeach()
if(count EQUAL 0)
  message(FATAL_ERROR "No source in ${FOLDERS}")
endif()
if(failed)
  list(JOIN failed "\n  " list)
  message(FATAL_ERROR "em++ did not compile:\n  ${list}")
endif()
message(STATUS "em++ compiled ${count} sources")
