// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// Which handler runs, and how deeply nested: the refresh re-enters the change handling of
// every scroll bar it moves, and this makes that visible. A toolkit that wants the trace
// installs a sink; without one, tracing costs a counter.
#pragma once

namespace steer::forms {

// Called with "begin" or "end", the nesting depth and the handler's name.
using TraceSink = void (*)(const char* what, int depth, const char* handler);
void setTraceSink(TraceSink sink);

class HandlerTrace {
public:
    explicit HandlerTrace(const char* name);
    ~HandlerTrace();
    HandlerTrace(const HandlerTrace&) = delete;
    HandlerTrace& operator=(const HandlerTrace&) = delete;

private:
    const char* name_;
};

} // namespace steer::forms
