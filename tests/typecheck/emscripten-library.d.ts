// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// What a library file linked into the module (web/site/messages.js) finds around it: emscripten's
// runtime, as far as that file uses it.
declare function mergeInto(library: object, functions: object): void;
declare const LibraryManager: { library: object };
declare function UTF8ToString(pointer: number): string;
declare function UTF16ToString(pointer: number): string;
declare const Emval: { toValue(handle: number): any };
declare const Module: {
  steerListener: (message: import('../../web/site/steerwise').Message) => boolean | void;
  steerTracer: (step: import('../../web/site/steerwise').HandlerStep) => void;
};
