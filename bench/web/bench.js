// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The web page measured in headless Chromium, each figure against a reference measured in
// the same run:
//  - page weight: every file of the built folder, against the 250 KB budget;
//  - interactive: navigation start to the page's 'steerwise-ready' mark, first visits, against
//    the same page's HTML and style with every script taken out (the same controls, no
//    script), navigation start to its first paint; the two loaded in turn, median of 21;
//  - a change through the page, timed in the page with performance.now and including the
//    style and layout it sets off: a typed trail taken in as the focus moves on, with its
//    nested refreshes (97.3 and 96.4 mm in turn, each moving the trail's and the offset's
//    bars), and one step of a dragged thumb (a real pointer, back and forth), its script and
//    its style and layout apart; p99 against one frame at 60 Hz, and again with the CPU four
//    times slower, the typed change against one frame at 60 Hz and the drag step at 120 Hz;
//  - a slow phone, emulated through the DevTools protocol (the CPU four times slower, a slow
//    4G network, 390 x 844 with touch), every file served gzip-compressed as static hosts
//    serve it: first visits of the page and of the same HTML and style with its scripts
//    taken out, in turn, medians of at least 7. The page's 'steerwise-ready' mark and its
//    first paint against the bare page's first paint; the compressed bytes fetched until
//    ready against the bare page's; the longest task until ready (the worst and the median
//    of the visits) against 50 ms, a tap's wait the user does not notice.
//
//   node bench.js SITE_FOLDER [loads] [changes] [phone loads]
'use strict';

const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const { chromium } = require('playwright-core');
const { barParts, centre } = require('../../tests/web/lib/page');

const site = path.resolve(process.argv[2] || 'build-web/site');
const loads = Number(process.argv[3] || 21);
const changes = Number(process.argv[4] || 1000);
const phoneLoads = Math.max(7, Number(process.argv[5] || 7));
const FRAME_MS = 1000 / 60;
const FAST_FRAME_MS = 1000 / 120;
const LONG_TASK_MS = 50;
const SLOWDOWN = 4;
// Chrome DevTools' "Slow 4G" preset, as page-speed tools apply it through the DevTools
// protocol: 150 ms round trips made 562.5 ms a request (the protocol delays each request,
// not each packet), 1.6 Mbit/s down and 750 kbit/s up, each times 0.9.
const SLOW_4G = {
  offline: false,
  latency: 150 * 3.75,
  downloadThroughput: (1.6e6 * 0.9) / 8,
  uploadThroughput: (750e3 * 0.9) / 8,
};
const BUDGET = 250000; // bytes, as the build weighs the folder

function files(dir) {
  return fs.readdirSync(dir, { withFileTypes: true }).flatMap((e) => {
    const p = path.join(dir, e.name);
    return e.isDirectory() ? files(p) : [p];
  });
}

// The page's own HTML with every script, preload and prefetch and the service worker's
// registration taken out, shown as the page shows it once ready.
function referenceHtml() {
  const html = fs.readFileSync(path.join(site, 'index.html'), 'utf8');
  return html
    .replace(/<script\b[\s\S]*?<\/script>/gi, '')
    .replace(/<link\b[^>]*rel="?(modulepreload|preload|prefetch)"?[^>]*>/gi, '')
    .replace(/<html\b/i, '<html data-ready="1"');
}

const zlib = require('node:zlib');

const TYPES = {
  '.html': 'text/html',
  '.js': 'text/javascript',
  '.mjs': 'text/javascript',
  '.wasm': 'application/wasm',
  '.css': 'text/css',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
};

// The built folder as a static host serves it, and the reference beside it.
function serve(reference) {
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://x');
    if (url.pathname === '/reference.html') {
      if (/\bgzip\b/.test(req.headers['accept-encoding'] || '')) {
        res.writeHead(200, {
          'content-type': 'text/html',
          'content-encoding': 'gzip',
          vary: 'accept-encoding',
        });
        res.end(zlib.gzipSync(reference, { level: 9 }));
        return;
      }
      res.writeHead(200, { 'content-type': 'text/html' });
      res.end(reference);
      return;
    }
    const file = path.join(
      site,
      decodeURIComponent(url.pathname === '/' ? '/index.html' : url.pathname),
    );
    if (!file.startsWith(site) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      res.writeHead(404);
      res.end();
      return;
    }
    const type = TYPES[path.extname(file)] || 'application/octet-stream';
    // Compressed where the browser asks for it, as static hosts do, but for pictures.
    if (/\bgzip\b/.test(req.headers['accept-encoding'] || '') && type !== 'image/png') {
      res.writeHead(200, {
        'content-type': type,
        'content-encoding': 'gzip',
        vary: 'accept-encoding',
      });
      res.end(zlib.gzipSync(fs.readFileSync(file), { level: 9 }));
      return;
    }
    res.writeHead(200, { 'content-type': type });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((done) => server.listen(0, '127.0.0.1', () => done(server)));
}

function median(values) {
  const v = [...values].sort((a, b) => a - b);
  return v[Math.floor(v.length / 2)];
}

function percentile(values, p) {
  const v = [...values].sort((a, b) => a - b);
  return v[Math.min(v.length - 1, Math.floor(p * v.length))];
}

// One first visit: a fresh context, nothing cached.
async function load(browser, url, measure) {
  const context = await browser.newContext({
    viewport: { width: 1280, height: 800 },
    serviceWorkers: 'block',
  });
  try {
    const page = await context.newPage();
    await page.goto(url);
    return await page.evaluate(measure);
  } finally {
    await context.close();
  }
}

const untilReady = () =>
  new Promise((done) => {
    const look = () => {
      const mark = performance.getEntriesByName('steerwise-ready', 'mark')[0];
      if (mark) done(mark.startTime);
      else setTimeout(look, 5);
    };
    look();
  });

const untilFirstPaint = () =>
  new Promise((done) => {
    new PerformanceObserver((list, observer) => {
      const paint = list.getEntries().find((e) => e.name === 'first-paint');
      if (paint) {
        observer.disconnect();
        done(paint.startTime);
      }
    }).observe({ type: 'paint', buffered: true });
  });

// A typed trail taken in as the focus moves on, timed in the page.
function typedChanges(n) {
  const box = document.getElementById('txmmTrail');
  const next = document.getElementById('txinOffset');
  const times = [];
  for (let i = 0; i < n; ++i) {
    box.focus();
    box.value = i % 2 ? '96.4' : '97.3';
    box.dispatchEvent(new Event('input', { bubbles: true }));
    const t0 = performance.now();
    next.focus();
    document.body.getBoundingClientRect();
    times.push(performance.now() - t0);
  }
  const shown = document.getElementById('txmmTrail').value;
  return { times, shown };
}

// Each step's time from the first listener to the layout done, and the part of it that is
// the page's script (until the last listener) apart from the style and layout after it.
async function dragSteps(page, n) {
  await page.evaluate(() => {
    window.__steps = [];
    let t0 = 0;
    addEventListener(
      'pointermove',
      () => {
        t0 = performance.now();
      },
      { capture: true },
    );
    addEventListener('pointermove', () => {
      const t1 = performance.now();
      document.body.getBoundingClientRect();
      const t2 = performance.now();
      window.__steps.push({
        ms: t2 - t0,
        script: t1 - t0,
        layout: t2 - t1,
        value: document.getElementById('scDiameter').getAttribute('aria-valuenow'),
      });
    });
  });
  const { x, y } = centre((await barParts(page, 'scDiameter')).thumb);
  await page.mouse.move(x, y);
  await page.mouse.down();
  for (let i = 0; i < n; ++i) await page.mouse.move(x + (i % 2 ? -30 : 30) + ((i * 7) % 11), y);
  await page.mouse.up();
  return page.evaluate(() => window.__steps);
}

// One first visit on the slow phone: what the page marks and paints, its longest task until
// ready (or, for the bare page, until its first paint and a moment after), seen from the
// first script the browser runs, and the compressed bytes of every file it fetched by then.
async function phoneLoad(browser, url, ready) {
  const context = await browser.newContext({
    viewport: { width: 390, height: 844 },
    deviceScaleFactor: 3,
    isMobile: true,
    hasTouch: true,
    serviceWorkers: 'block',
  });
  try {
    await context.addInitScript(() => {
      window.__tasks = [];
      new PerformanceObserver((list) => {
        for (const e of list.getEntries())
          window.__tasks.push({ start: e.startTime, duration: e.duration });
      }).observe({ type: 'longtask', buffered: true });
    });
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    // A new context starts with an empty cache: a first visit, its own requests shared within it.
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', SLOW_4G);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
    await page.goto(url, { waitUntil: 'commit' });
    const paint = await page.evaluate(untilFirstPaint);
    const readyAt = ready ? await page.evaluate(untilReady) : null;
    // Long tasks are reported once they end: a moment after.
    await page.evaluate(() => new Promise((done) => setTimeout(done, 200)));
    const until = readyAt ?? paint + 200;
    const { longest, bytes } = await page.evaluate((until) => {
      const tasks = window.__tasks.filter((t) => t.start <= until);
      const files = [
        ...performance.getEntriesByType('navigation'),
        ...performance.getEntriesByType('resource').filter((r) => r.startTime <= until),
      ];
      return {
        longest: Math.max(0, ...tasks.map((t) => t.duration)),
        bytes: Object.fromEntries(
          files.map((f) => [new URL(f.name).pathname.split('/').pop() || '/', f.encodedBodySize]),
        ),
      };
    }, until);
    return { paint, ready: readyAt, longest, bytes };
  } finally {
    await context.close();
  }
}

function row(what, measured, reference, ratio, limit) {
  return {
    what,
    measured,
    reference,
    ratio: ratio.toFixed(2),
    within: limit === null ? '' : ratio <= limit ? 'yes' : 'NO',
  };
}

async function main() {
  const all = files(site);
  const weight = all.reduce((sum, f) => sum + fs.statSync(f).size, 0);
  const reference = referenceHtml();
  const server = await serve(reference);
  const base = `http://127.0.0.1:${server.address().port}/`;
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: [
      '--no-sandbox',
      '--disable-gpu',
      '--disable-background-networking',
      '--disable-component-update',
      '--no-first-run',
      '--disable-sync',
    ],
  });
  try {
    // One load of each to warm the browser and the disk cache, not counted.
    await load(browser, base, untilReady);
    await load(browser, `${base}reference.html`, untilFirstPaint);
    const ready = [];
    const paint = [];
    for (let i = 0; i < loads; ++i) {
      ready.push(await load(browser, base, untilReady));
      paint.push(await load(browser, `${base}reference.html`, untilFirstPaint));
    }

    // The slow phone: the page and the bare page in turn, one of each first to warm up.
    await phoneLoad(browser, base, true);
    await phoneLoad(browser, `${base}reference.html`, false);
    const phone = { ready: [], paint: [], longest: [], bare: [], bareLongest: [] };
    let bytes = {};
    let bareBytes = {};
    for (let i = 0; i < phoneLoads; ++i) {
      const p = await phoneLoad(browser, base, true);
      phone.ready.push(p.ready);
      phone.paint.push(p.paint);
      phone.longest.push(p.longest);
      bytes = p.bytes;
      const b = await phoneLoad(browser, `${base}reference.html`, false);
      phone.bare.push(b.paint);
      phone.bareLongest.push(b.longest);
      bareBytes = b.bytes;
    }
    const sum = (o) => Object.values(o).reduce((a, b) => a + b, 0);
    const kb = (n) => `${(n / 1000).toFixed(1)} KB`;

    const context = await browser.newContext({
      viewport: { width: 1280, height: 800 },
      serviceWorkers: 'block',
    });
    const page = await context.newPage();
    await page.goto(base);
    await page.evaluate(untilReady);
    const typed = await page.evaluate(typedChanges, changes);
    const steps = (await dragSteps(page, changes)).map((s) => s.ms);
    // The same with the CPU four times slower, on a fresh load.
    await page.goto(base);
    await page.evaluate(untilReady);
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: SLOWDOWN });
    const slowTyped = await page.evaluate(typedChanges, changes);
    const slowSteps = await dragSteps(page, changes);
    await context.close();
    const slowDrag = slowSteps.map((s) => s.ms);
    const slowScript = slowSteps.map((s) => s.script);
    const slowLayout = slowSteps.map((s) => s.layout);

    const version = browser.version();
    const rows = [
      row(
        'Page weight, all files of the built folder',
        `${(weight / 1000).toFixed(1)} KB (${all.length} files)`,
        'budget 250 KB',
        weight / BUDGET,
        1,
      ),
      row(
        `Interactive: navigation start to 'steerwise-ready', first visit (median of ${loads})`,
        `${median(ready).toFixed(1)} ms`,
        `the same HTML and style, no script, to first paint: ${median(paint).toFixed(1)} ms`,
        median(ready) / median(paint),
        1.25,
      ),
      row(
        `Slow phone (4x CPU, slow 4G, 390 x 844 touch, gzip): 'steerwise-ready', first visit (median of ${phoneLoads})`,
        `${median(phone.ready).toFixed(0)} ms`,
        `the same HTML and style, no script, to first paint: ${median(phone.bare).toFixed(0)} ms`,
        median(phone.ready) / median(phone.bare),
        1.1,
      ),
      row(
        `Slow phone: the page's first paint, the start values in (median of ${phoneLoads})`,
        `${median(phone.paint).toFixed(0)} ms`,
        `the bare page's first paint: ${median(phone.bare).toFixed(0)} ms`,
        median(phone.paint) / median(phone.bare),
        1.05,
      ),
      row(
        `Slow phone: the compressed bytes fetched until ready (${Object.keys(bytes).join(', ')})`,
        `${kb(sum(bytes))} (${Object.values(bytes).map(kb).join(', ')})`,
        `the bare page's: ${kb(sum(bareBytes))}`,
        sum(bytes) / sum(bareBytes),
        null,
      ),
      row(
        `Slow phone: the longest task until ready, the worst of ${phoneLoads} (median ${median(phone.longest).toFixed(0)} ms)`,
        `${Math.max(...phone.longest).toFixed(0)} ms`,
        `${LONG_TASK_MS} ms (the bare page's worst ${Math.max(...phone.bareLongest).toFixed(0)} ms, median ${median(phone.bareLongest).toFixed(0)} ms)`,
        Math.max(...phone.longest) / LONG_TASK_MS,
        1,
      ),
      row(
        `Typed trail, nested refreshes, script + style + layout (${typed.times.length}), p99`,
        `${percentile(typed.times, 0.99).toFixed(2)} ms (median ${median(typed.times).toFixed(2)})`,
        `one frame at 60 Hz: ${FRAME_MS.toFixed(2)} ms`,
        percentile(typed.times, 0.99) / FRAME_MS,
        1,
      ),
      row(
        `Thumb drag step, script + style + layout (${steps.length}), p99`,
        `${percentile(steps, 0.99).toFixed(2)} ms (median ${median(steps).toFixed(2)})`,
        `one frame at 60 Hz: ${FRAME_MS.toFixed(2)} ms`,
        percentile(steps, 0.99) / FRAME_MS,
        1,
      ),
      row(
        `CPU ${SLOWDOWN}x slower: typed trail, script + style + layout (${slowTyped.times.length}), p99`,
        `${percentile(slowTyped.times, 0.99).toFixed(2)} ms (median ${median(slowTyped.times).toFixed(2)})`,
        `one frame at 60 Hz: ${FRAME_MS.toFixed(2)} ms`,
        percentile(slowTyped.times, 0.99) / FRAME_MS,
        1,
      ),
      row(
        `CPU ${SLOWDOWN}x slower: thumb drag step (${slowDrag.length}), p99; its script, its style + layout`,
        `${percentile(slowDrag, 0.99).toFixed(2)} ms (median ${median(slowDrag).toFixed(2)}); ` +
          `${percentile(slowScript, 0.99).toFixed(2)} ms, ${percentile(slowLayout, 0.99).toFixed(2)} ms`,
        `one frame at 120 Hz: ${FAST_FRAME_MS.toFixed(2)} ms`,
        percentile(slowDrag, 0.99) / FAST_FRAME_MS,
        1,
      ),
    ];
    console.log(
      `${new Date().toISOString().slice(0, 16).replace('T', ' ')} UTC; Chromium ${version}, headless; ` +
        `${require('node:os').cpus().length} cores, ${require('node:os').cpus()[0].model.trim()}; ` +
        `load average ${require('node:os')
          .loadavg()
          .map((l) => l.toFixed(1))
          .join(' ')}`,
    );
    console.log('');
    console.log('| What | Measured | Reference | Ratio | Within |');
    console.log('|---|---|---|---|---|');
    for (const r of rows)
      console.log(`| ${r.what} | ${r.measured} | ${r.reference} | ${r.ratio} | ${r.within} |`);
    for (const t of [typed, slowTyped])
      if (t.shown !== '96' && t.shown !== '97')
        console.log(`(the typed change did not take: txmmTrail shows ${t.shown})`);
    for (const s of [steps, slowDrag])
      if (s.length < changes / 2) console.log(`(only ${s.length} drag steps were seen)`);
  } finally {
    await browser.close();
    server.close();
  }
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
