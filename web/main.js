// Starts the calculator: the WebAssembly module, the page around it, the symbols of the
// browser's language; the windows show once the first refresh has put the start values in.

import createSteerwise from './steerwise.mjs';
import { Page } from './page.js';
import { numberSymbols } from './symbols.js';

async function start() {
  const calculator = await createSteerwise();
  const page = new Page(document, calculator);
  page.start(numberSymbols(navigator.languages));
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

start().then(
  () => setTimeout(keepOffline, 0),
  () => {
    document.getElementById('unsupported').hidden = false;
  },
);
