// @ts-check
// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// Starts the calculator. The window shows the start values from the first paint (the build
// played the start's messages into the page's faces). From this first script on, the page and
// its faces run as they will once the calculator is ready, over a stand-in that keeps each
// call; where the browser's language writes numbers otherwise, the start's texts are written
// again in its symbols; and once the WebAssembly module has arrived and run the load event, the
// kept calls are made, in order. The work is cut into tasks, so that the page answers between
// them: the language's number symbols (which take the browser a while the first time), the
// module's start, the window's load event, the calculator's start and each kept call.

import { KeptCalculator } from './early.js';
import { Page } from './page.js';
import startMessages from './start.js';
import createSteerwise from './steerwise.mjs';
import { localised, numberSymbols } from './symbols.js';

/** @typedef {import('./steerwise').Message} Message */
/** @typedef {import('./steerwise').NumberSymbols} NumberSymbols */

// Both asked for first, before the page's own work, so that neither waits on it.
// Compiled as it arrives where the host says it is WebAssembly, else from the whole file.
const compiled = fetch(new URL('steerwise.wasm', import.meta.url)).then(async (response) => {
  if (!response.ok) throw new Error(`steerwise.wasm: ${response.status}`);
  try {
    return await WebAssembly.compileStreaming(response.clone());
  } catch {
    return WebAssembly.compile(await response.arrayBuffer());
  }
});

// The language's number data, loaded by a worker (numbers.js) while the module downloads, so
// that the page's first number formatter is no long task of its own; where no worker runs, or
// it has not answered in a few seconds, the page loads it itself.
const numbersLoaded = new Promise((done) => {
  try {
    const worker = new Worker(new URL('numbers.js', import.meta.url));
    const end = () => {
      worker.terminate();
      done(undefined);
    };
    worker.onmessage = end;
    worker.onerror = end;
    setTimeout(end, 3000);
  } catch {
    done(undefined);
  }
});

const kept = new KeptCalculator();
const page = Page.inDocument(document, kept);
// What the user did before this script ran: the focus placed, text typed. The start's
// messages give the faces their state; the boxes show their texts as the build wrote them,
// and a box typed into keeps what was typed.
const typed = /** @type {HTMLInputElement[]} */ ([
  ...document.querySelectorAll('.frame input[type="text"]'),
]).filter((box) => box.value !== box.defaultValue);
page.play(startMessages);
page.focus.notice();
for (const box of typed) box.dispatchEvent(new Event('input', { bubbles: true }));

// The start's messages with their numbers written in the language's symbols.
/** @param {NumberSymbols} symbols @returns {Message[]} */
function localisedStart(symbols) {
  return startMessages.map((m) => {
    if (m.kind === 'textbox' || m.kind === 'description')
      return { ...m, text: localised(m.text, symbols) };
    if (m.kind === 'scrollbar') return { ...m, valueText: localised(m.valueText, symbols) };
    return m;
  });
}

function showUnsupported() {
  /** @type {HTMLElement} */ (document.getElementById('unsupported')).hidden = false;
}

// The rest of the work in a task of its own, after whatever the browser has waiting.
const nextTask = () => new Promise((done) => setTimeout(done, 0));

// The module started as soon as it is compiled, in a task of its own, while the number data
// may still be on its way: the two wait on nothing of each other.
const started = compiled.then(async (module) => {
  await nextTask();
  return createSteerwise({
    instantiateWasm(imports, done) {
      WebAssembly.instantiate(module, imports)
        .then((instance) => done(instance, module))
        .catch(showUnsupported);
      return {};
    },
  });
});

async function start() {
  await numbersLoaded;
  await nextTask();
  const symbols = numberSymbols(navigator.languages);
  // Where the language writes numbers as the build did, the start already shows them.
  if (localised('-0123456789.5', symbols) !== '-0123456789.5') page.play(localisedStart(symbols));
  // The start texts are in the language's own symbols and the user's actions are kept.
  performance.mark('steerwise-early');
  const calculator = await started;
  await nextTask();
  // Tests that follow the handlers load the page with ?trace and read them here.
  if (new URLSearchParams(location.search).has('trace')) {
    /** @type {string[]} */
    const trace = (globalThis.steerwiseTrace = []);
    calculator.traceHandlers((step) => trace.push(`${step.what} ${step.depth} ${step.handler}`));
  }
  await page.ready(calculator, symbols, kept, nextTask);
  document.documentElement.dataset.ready = '1';
  // The window shows with the focus in its first control, unless the user has put it somewhere.
  if (!kept.focusPlaced) page.focus.first();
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
