// @ts-check
// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// A worker: the browser's number data for the page's languages loaded on a thread of its own.
// A language's first number formatter takes the browser one long task to load; the data it
// loads is then the browser's, and the page's own formatters take next to nothing. It answers
// once done, or once it has failed: the page goes on either way.
try {
  new Intl.NumberFormat([...navigator.languages], { useGrouping: false }).format(0);
} catch {
  // A language Intl does not know: the page falls back to the browser's own.
} finally {
  postMessage('loaded');
}
