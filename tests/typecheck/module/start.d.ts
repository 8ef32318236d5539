// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The module the build writes beside main.js: the messages of the calculator's start.
declare const messages: import('../../../web/site/steerwise').Message[];
export default messages;
