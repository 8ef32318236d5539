// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// What the page's scripts leave on the global object.
export {};

declare global {
  /** The handlers' steps, "begin|end depth handler", when the page is loaded with ?trace. */
  var steerwiseTrace: string[] | undefined;
}
