# SPDX-FileCopyrightText: 2026 The Steerwise developers
# SPDX-License-Identifier: MIT

# Weighs the page's folder: every file in it, uncompressed, as a browser would load it
# and a host would store it. Fails the build past the budget.
file(GLOB_RECURSE files LIST_DIRECTORIES false "${SITE}/*")
set(total 0)
foreach(file ${files})
  file(SIZE "${file}" size)
  math(EXPR total "${total} + ${size}")
  file(RELATIVE_PATH name "${SITE}" "${file}")
  string(APPEND listing "  ${size}\t${name}\n")
endforeach()
message("The web page, ${SITE}:\n${listing}  ${total} bytes in all, of ${BUDGET} allowed")
if(total GREATER BUDGET)
  message(FATAL_ERROR "The page weighs ${total} bytes, more than its budget of ${BUDGET}")
endif()
