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
//    bars), and one step of a dragged thumb (a real pointer, back and forth); p99 against one
//    frame at 60 Hz;
//  - a slow phone, emulated through the DevTools protocol (the CPU four times slower, a slow
//    4G network, 390 x 844 with touch), every file served gzip-compressed as static hosts
//    serve it: first visits of the page and of the same HTML and style with its scripts
//    taken out, in turn, medians of at least 7. The page's 'steerwise-ready' mark and its
//    first paint against the bare page's first paint, and the page's longest task against
//    100 ms.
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
const LONG_TASK_MS = 100;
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

// The page's own HTML with every script, module preload and the service worker's
// registration taken out, shown as the page shows it once ready.
function referenceHtml() {
  const html = fs.readFileSync(path.join(site, 'index.html'), 'utf8');
  return html
    .replace(/<script\b[\s\S]*?<\/script>/gi, '')
    .replace(/<link\b[^>]*rel="?(modulepreload|preload)"?[^>]*>/gi, '')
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
      document.body.getBoundingClientRect();
      window.__steps.push({
        ms: performance.now() - t0,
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

// One first visit on the slow phone: what the page marks and paints, and its longest task,
// seen from the first script the browser runs.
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
      window.__longest = 0;
      new PerformanceObserver((list) => {
        for (const e of list.getEntries())
          window.__longest = Math.max(window.__longest, e.duration);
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
    // The tasks of the start, until ready and a moment after.
    await page.evaluate(() => new Promise((done) => setTimeout(done, 200)));
    const longest = await page.evaluate(() => window.__longest);
    return { paint, ready: readyAt, longest };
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
    within: ratio <= limit ? 'yes' : 'NO',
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
    const phone = { ready: [], paint: [], longest: [], bare: [] };
    for (let i = 0; i < phoneLoads; ++i) {
      const p = await phoneLoad(browser, base, true);
      phone.ready.push(p.ready);
      phone.paint.push(p.paint);
      phone.longest.push(p.longest);
      phone.bare.push((await phoneLoad(browser, `${base}reference.html`, false)).paint);
    }

    const context = await browser.newContext({
      viewport: { width: 1280, height: 800 },
      serviceWorkers: 'block',
    });
    const page = await context.newPage();
    await page.goto(base);
    await page.evaluate(untilReady);
    const typed = await page.evaluate(typedChanges, changes);
    const steps = (await dragSteps(page, changes)).map((s) => s.ms);
    await context.close();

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
        1.5,
      ),
      row(
        `Slow phone (4x CPU, slow 4G, 390 x 844 touch, gzip): 'steerwise-ready', first visit (median of ${phoneLoads})`,
        `${median(phone.ready).toFixed(0)} ms`,
        `the same HTML and style, no script, to first paint: ${median(phone.bare).toFixed(0)} ms`,
        median(phone.ready) / median(phone.bare),
        1.3,
      ),
      row(
        `Slow phone: the page's first paint, the start values in (median of ${phoneLoads})`,
        `${median(phone.paint).toFixed(0)} ms`,
        `the bare page's first paint: ${median(phone.bare).toFixed(0)} ms`,
        median(phone.paint) / median(phone.bare),
        1.1,
      ),
      row(
        `Slow phone: the longest task until ready (median of ${phoneLoads}, the worst ${Math.max(...phone.longest).toFixed(0)} ms)`,
        `${median(phone.longest).toFixed(0)} ms`,
        `${LONG_TASK_MS} ms`,
        median(phone.longest) / LONG_TASK_MS,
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
    if (typed.shown !== '96' && typed.shown !== '97')
      console.log(`(the typed change did not take: txmmTrail shows ${typed.shown})`);
    if (steps.length < changes / 2) console.log(`(only ${steps.length} drag steps were seen)`);
  } finally {
    await browser.close();
    server.close();
  }
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
