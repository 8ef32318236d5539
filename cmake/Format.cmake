# SPDX-FileCopyrightText: 2026 The Steerwise developers
# SPDX-License-Identifier: MIT

# The C++ sources laid out as .clang-format says: `cmake --build build --target format`
# rewrites them, and the test clang_format fails where any file differs. The files are
# the ones git tracks, so that build trees and fetched code are never touched.
find_program(STEER_CLANG_FORMAT NAMES clang-format clang-format-14)
if(STEER_CLANG_FORMAT)
  set(format_script ${CMAKE_CURRENT_LIST_DIR}/format.sh)
  add_custom_target(format
    COMMAND ${format_script} ${STEER_CLANG_FORMAT} fix
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} VERBATIM)
  if(BUILD_TESTING)
    add_test(NAME clang_format COMMAND ${format_script} ${STEER_CLANG_FORMAT} check
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
  endif()
endif()
