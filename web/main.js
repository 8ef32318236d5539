// @ts-check
// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// Starts the calculator. The window shows the start values from the first paint (the build
// wrote them in); this script writes them in the browser's language, keeps what the user does
// meanwhile, and once the WebAssembly module has arrived and run the load event, has the page
// do what was kept, in order. The work is cut into tasks, so that the page answers between
// them: the language's number symbols (which take the browser a while the first time), the
// module's start, the window's load event.

import { localiseStart, EarlyActions } from './early.js';
import { Page } from './page.js';
import createSteerwise from './steerwise.mjs';
import { numberSymbols } from './symbols.js';

const early = new EarlyActions(document);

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
  /** @type {HTMLElement} */ (document.getElementById('unsupported')).hidden = false;
}

// The rest of the work in a task of its own, after whatever the browser has waiting.
const nextTask = () => new Promise((done) => setTimeout(done, 0));

async function start() {
  await nextTask();
  const symbols = numberSymbols(navigator.languages);
  localiseStart(document, symbols);
  // The start texts are in the language's own symbols and the user's actions are kept.
  performance.mark('steerwise-early');
  const module = await compiled;
  await nextTask();
  const calculator = await createSteerwise({
    instantiateWasm(imports, done) {
      WebAssembly.instantiate(module, imports)
        .then((instance) => done(instance, module))
        .catch(showUnsupported);
      return {};
    },
  });
  await nextTask();
  // Tests that follow the handlers load the page with ?trace and read them here.
  if (new URLSearchParams(location.search).has('trace')) {
    /** @type {string[]} */
    const trace = (globalThis.steerwiseTrace = []);
    calculator.traceHandlers((step) => trace.push(`${step.what} ${step.depth} ${step.handler}`));
  }
  const page = early.release(() => {
    const made = new Page(document, calculator);
    made.start(symbols);
    return made;
  });
  document.documentElement.dataset.ready = '1';
  // The window shows with the focus in its first control, unless the user has put it somewhere.
  if (!early.focusPlaced) page.focusFirst();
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
