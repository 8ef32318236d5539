// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The module emscripten writes at build time, beside main.js, as its declaration says it is.
export * from '../../../web/site/steerwise';
export { default } from '../../../web/site/steerwise';
