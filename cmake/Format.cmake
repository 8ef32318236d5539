# SPDX-FileCopyrightText: 2026 The Steerwise developers
# SPDX-License-Identifier: MIT

# Every source laid out by one formatter: the C++ as .clang-format says, the JavaScript and CSS
# as .prettierrc.json says (Prettier, pinned in tests/webformat). `cmake --build build --target
# format` rewrites them, and the tests clang_format and web_format fail where any file differs.
# The files are the ones git tracks, so that build trees and fetched code are never touched.
find_program(STEER_CLANG_FORMAT NAMES clang-format clang-format-14)
set(web_format_script ${PROJECT_SOURCE_DIR}/tests/webformat/run.sh)
set(format_commands COMMAND ${web_format_script} fix)
if(STEER_CLANG_FORMAT)
  set(format_script ${CMAKE_CURRENT_LIST_DIR}/format.sh)
  list(PREPEND format_commands COMMAND ${format_script} ${STEER_CLANG_FORMAT} fix)
  if(BUILD_TESTING)
    add_test(NAME clang_format COMMAND ${format_script} ${STEER_CLANG_FORMAT} check
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
  endif()
endif()
add_custom_target(format ${format_commands} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} VERBATIM)
if(BUILD_TESTING)
  add_test(NAME web_format COMMAND ${web_format_script} check WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
  set_tests_properties(web_format PROPERTIES TIMEOUT 300 LABELS web)
endif()
