// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The handlers the page ran, from the page loaded with ?trace: taken (and cleared) as
// "<depth> begin|end <name>", the desktop's handler log's form.
'use strict';

function takeTrace(page) {
  return page.evaluate(() => {
    const trace = globalThis.steerwiseTrace;
    if (!trace) throw new Error('the page keeps no handler trace: load it with ?trace');
    return trace.splice(0).map((line) => {
      const [what, depth, handler] = line.split(' ');
      return `${depth} ${what} ${handler}`;
    });
  });
}

module.exports = { takeTrace };
