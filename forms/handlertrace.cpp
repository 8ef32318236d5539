// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

#include "handlertrace.h"

namespace steer::forms {

namespace {
TraceSink sink = nullptr;
int depth = 0;
} // namespace

void setTraceSink(TraceSink s)
{
    sink = s;
}

HandlerTrace::HandlerTrace(const char* name)
    : name_(name)
{
    // The depth rises before "begin" and falls only after "end", so both lines of one handler
    // carry the same depth, and nested handlers one more.
    ++depth;
    if (sink)
        sink("begin", depth, name_);
}

HandlerTrace::~HandlerTrace()
{
    if (sink)
        sink("end", depth, name_);
    --depth;
}

} // namespace steer::forms
