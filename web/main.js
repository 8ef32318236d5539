// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// Starts the calculator: the WebAssembly module, the page around it, the symbols of the
// browser's language; the windows show once the first refresh has put the start values in.
// The module is compiled and the page's other scripts read while the browser looks up the
// language's number symbols, which takes it a while the first time.

import { numberSymbols } from './symbols.js';

// Compiled as it arrives where the host says it is WebAssembly, else from the whole file.
const compiled = fetch(new URL('steerwise.wasm', import.meta.url)).then(async (response) => {
  if (!response.ok) throw new Error(`steerwise.wasm: ${response.status}`);
  try {
    return await WebAssembly.compileStreaming(response.clone());
  } catch {
    return WebAssembly.compile(await response.arrayBuffer());
  }
});

function showUnsupported() {
  document.getElementById('unsupported').hidden = false;
}

const scripts = Promise.all([import('./steerwise.mjs'), import('./page.js')]);

async function start() {
  const symbols = numberSymbols(navigator.languages);
  const [{ default: createSteerwise }, { Page }] = await scripts;
  const calculator = await createSteerwise({
    instantiateWasm(imports, done) {
      compiled
        .then((module) => WebAssembly.instantiate(module, imports).then((instance) => done(instance, module)))
        .catch(showUnsupported);
      return {};
    },
  });
  // Tests that follow the handlers load the page with ?trace and read them here.
  if (new URLSearchParams(location.search).has('trace')) {
    globalThis.steerwiseTrace = [];
    calculator.traceHandlers((step) => globalThis.steerwiseTrace.push(`${step.what} ${step.depth} ${step.handler}`));
  }
  const page = new Page(document, calculator);
  page.start(symbols);
  document.documentElement.dataset.ready = '1';
  page.focusFirst();
  performance.mark('steerwise-ready');
}

// The page's files kept for use offline, where the browser runs service workers (not on
// plain http to another computer, nor in some private windows): the calculator works the
// same without.
function keepOffline() {
  if (!('serviceWorker' in navigator)) return;
  navigator.serviceWorker.register('sw.js').catch(() => {});
}

start().then(() => setTimeout(keepOffline, 0), showUnsupported);
