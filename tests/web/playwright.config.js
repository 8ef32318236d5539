// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The page in Debian's browsers, served as any static host serves it: Python's server over
// the built folder, on this computer only. Nothing is downloaded: the browsers are the
// system's own. One engine a run, chosen by STEER_WEB_ENGINE (lib/engine.js): Chromium
// headless through Playwright (every spec, at desktop and phone width), Firefox ESR headless
// over WebDriver BiDi, or WebKitGTK's MiniBrowser through its WebDriver under an X server
// (the specs that hold for every engine, at desktop width).
//
// STEER_WEB_ENGINE  chromium (default), firefox or webkit
// STEER_WEB_SITE    the built folder (default build-web/site)
// STEER_WEB_OUT     where results and reports go (default build/web-test)
// STEER_WEB_PORT    the server's port (default: a free one)
// STEER_REPLAY      the desktop replay program (default build/tests/replay)
// CHROMIUM          the browser (default /usr/bin/chromium); FIREFOX, MINIBROWSER and
//                   WEBKIT_WEBDRIVER likewise (lib/firefox.js, lib/webkit.js)
const { defineConfig } = require('@playwright/test');
const { execFileSync } = require('node:child_process');
const path = require('node:path');

const root = path.resolve(__dirname, '../..');
const site = process.env.STEER_WEB_SITE || path.join(root, 'build-web', 'site');
const out = process.env.STEER_WEB_OUT || path.join(root, 'build', 'web-test');
const engine = process.env.STEER_WEB_ENGINE || 'chromium';

// What every engine runs; Chromium runs every spec.
const EVERY_ENGINE = [
  'worked.spec.js',
  'random.spec.js',
  'locales.spec.js',
  'caption.spec.js',
  'unknown.spec.js',
  'wheel.spec.js',
  'touch.spec.js',
  'screens.spec.js',
  'spoken.spec.js',
  'colours.spec.js',
];
// Fewer random sessions in the other engines: the sessions are the same in each, and
// Chromium plays the most of them.
if (engine !== 'chromium' && !process.env.STEER_WEB_SESSIONS) process.env.STEER_WEB_SESSIONS = '1';
// MiniBrowser takes its language from LANG, and only from a locale the system has:
// the three the install script makes.
if (engine === 'webkit' && !process.env.STEER_WEB_LANGUAGES)
  process.env.STEER_WEB_LANGUAGES = 'en-US,de-DE,fr-FR';

// Chosen once, in the runner; its workers inherit the environment.
function freePort() {
  return execFileSync('python3', [
    '-c',
    'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])',
  ])
    .toString()
    .trim();
}
if (!process.env.STEER_WEB_PORT) process.env.STEER_WEB_PORT = freePort();
if (!process.env.STEER_WEB_PARENT_PORT) process.env.STEER_WEB_PARENT_PORT = freePort();
const port = process.env.STEER_WEB_PORT;
const parentPort = process.env.STEER_WEB_PARENT_PORT;
process.env.STEER_WEB_SUBFOLDER_URL = `http://127.0.0.1:${parentPort}/${path.basename(site)}/`;

function serve(folder, onPort) {
  return {
    command: `python3 -m http.server --bind 127.0.0.1 --directory "${folder}" ${onPort}`,
    url: `http://127.0.0.1:${onPort}/`,
    reuseExistingServer: false,
    stdout: 'ignore',
    stderr: 'ignore',
    timeout: 30_000,
  };
}

module.exports = defineConfig({
  testDir: __dirname,
  testMatch: '*.spec.js',
  outputDir: path.join(out, 'results'),
  reporter: [['list'], ['junit', { outputFile: path.join(out, 'junit.xml') }]],
  // One MiniBrowser at a time: windows on one X server take the keyboard focus from each other.
  workers: engine === 'webkit' ? 1 : 2,
  fullyParallel: true,
  forbidOnly: !!process.env.CI,
  retries: 0,
  timeout: 120_000,
  expect: { timeout: 5_000 },
  // The page at the root of one server, and again one folder down under another.
  webServer: [serve(site, port), serve(path.dirname(site), parentPort)],
  use: {
    baseURL: `http://127.0.0.1:${port}/`,
    headless: true,
    locale: 'en-US',
    trace: 'off',
    screenshot: 'only-on-failure',
    launchOptions: {
      executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
      args: [
        '--no-sandbox',
        '--disable-gpu',
        '--disable-background-networking',
        '--disable-component-update',
        '--no-first-run',
        '--disable-sync',
      ],
    },
  },
  projects:
    engine !== 'chromium'
      ? [
          {
            name: engine,
            testMatch: EVERY_ENGINE,
            use: {
              viewport: { width: 1280, height: 800 },
              // Service workers run only in a secure context: WebKit counts localhost as one, not
              // its address.
              ...(engine === 'webkit' ? { baseURL: `http://localhost:${port}/` } : {}),
            },
          },
        ]
      : [
          { name: 'desktop', use: { viewport: { width: 1280, height: 800 } } },
          {
            // What the phone's width changes: the reflowed layout under the pointer and the finger,
            // and what a screen reader finds in it; the rest is the same page.
            name: 'phone',
            grep: /@phone/,
            use: {
              viewport: { width: 375, height: 740 },
              deviceScaleFactor: 2,
              isMobile: true,
              hasTouch: true,
            },
          },
        ],
});
