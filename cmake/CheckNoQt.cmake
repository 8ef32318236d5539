# SPDX-FileCopyrightText: 2026 The Steerwise developers
# SPDX-License-Identifier: MIT

# cmake -DFILES=<file;...> -DSTAMP=<file> -P CheckNoQt.cmake
# Fails naming every line of FILES that includes a Qt header: <QString>, <QtCore/...>,
# <qglobal.h> and the like.
set(found "")
foreach(file IN LISTS FILES)
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS lines)
    if(line MATCHES "#[ \t]*include[ \t]*(<(qt6/)?(Q[A-Za-z]|q[a-z0-9_]+\\.h>)|\"(qt6/)?Q[A-Za-z])")
      string(APPEND found "\n  ${file}: ${line}")
    endif()
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "Plain C++ includes a Qt header:${found}")
endif()
file(TOUCH ${STAMP})
