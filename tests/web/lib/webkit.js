// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// WebKit as Debian ships it: WebKitGTK's WebKitWebDriver starting its MiniBrowser in
// automation mode, on the X server of DISPLAY (under Xvfb, with a window manager to give the
// window the keyboard focus), driven by a small classic WebDriver client over HTTP. The
// browser takes its language from LANG: one driver per language; a new session, a new
// browser with nothing kept, for every test.
//
// WEBKIT_WEBDRIVER   the driver (default /usr/bin/WebKitWebDriver)
// MINIBROWSER        the browser (default: found under /usr/lib/<arch>/webkit2gtk-4.*)
'use strict';

const { spawn, execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const { DrivenPage } = require('./driven');

// What WebKitGTK's driver does otherwise than a user's device: the page is driven as it
// is, and the tests that need these say so by name. (A first wheel turn arrives in time; the
// next one moved its bar by two notches: a step of the turn before delivered with it.)
const CANNOT = {
  tap: "WebKitGTK's WebDriver turns touch pointer actions into mouse events: no touch event reaches the page",
  wheel:
    "WebKitGTK's WebDriver delivers wheel steps a wheel action late: a second notch over another bar moves it by two",
  drag: "WebDriver moves the pointer in whole CSS pixels, and at the page's scale a thumb place the desktop reached can fall between two of them (Chromium compares drags, its pointer takes fractions)",
};

function miniBrowser() {
  if (process.env.MINIBROWSER) return process.env.MINIBROWSER;
  for (const lib of ['/usr/lib/x86_64-linux-gnu', '/usr/lib/aarch64-linux-gnu', '/usr/lib']) {
    if (!fs.existsSync(lib)) continue;
    for (const d of fs
      .readdirSync(lib)
      .filter((n) => /^webkit2?gtk-[0-9.]+$/.test(n))
      .sort()
      .reverse()) {
      const p = path.join(lib, d, 'MiniBrowser');
      if (fs.existsSync(p)) return p;
    }
  }
  throw new Error('no MiniBrowser found: install webkit2gtk-driver (and its MiniBrowser)');
}

function freePort() {
  return Number(
    execFileSync('python3', [
      '-c',
      'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])',
    ])
      .toString()
      .trim(),
  );
}

// The locale a browser language stands for in LANG.
function posixLocale(locale) {
  return `${locale.replace('-', '_')}.UTF-8`;
}

// WebDriver's key codes for the keys the tests press.
const KEYS = {
  Backspace: '\uE003',
  Tab: '\uE004',
  Enter: '\uE007',
  Shift: '\uE008',
  Control: '\uE009',
  Alt: '\uE00A',
  Escape: '\uE00C',
  PageUp: '\uE00E',
  PageDown: '\uE00F',
  End: '\uE010',
  Home: '\uE011',
  ArrowLeft: '\uE012',
  ArrowUp: '\uE013',
  ArrowRight: '\uE014',
  ArrowDown: '\uE015',
  Delete: '\uE017',
  Meta: '\uE03D',
};
function keyValue(key) {
  if (KEYS[key]) return KEYS[key];
  if ([...key].length === 1) return key;
  throw new Error(`no WebDriver key for ${key}`);
}

// One WebKitWebDriver for one language; its browser in GTK's dark theme for a dark scheme.
class Driver {
  constructor(locale, colorScheme) {
    this.port = freePort();
    this.log = '';
    this.process = spawn(
      process.env.WEBKIT_WEBDRIVER || 'WebKitWebDriver',
      [`--port=${this.port}`],
      {
        env: {
          ...process.env,
          LANG: posixLocale(locale),
          LANGUAGE: '',
          LC_ALL: '',
          ...(colorScheme === 'dark' ? { GTK_THEME: 'Adwaita:dark' } : {}),
        },
        stdio: ['ignore', 'pipe', 'pipe'],
      },
    );
    this.process.stdout.on('data', (c) => {
      this.log += c;
    });
    this.process.stderr.on('data', (c) => {
      this.log += c;
    });
    this.exited = new Promise((resolve) => this.process.on('exit', resolve));
  }

  async call(method, url, body) {
    let response;
    for (let attempt = 0; ; ++attempt) {
      try {
        response = await fetch(`http://127.0.0.1:${this.port}${url}`, {
          method,
          headers: { 'content-type': 'application/json; charset=utf-8' },
          body: body === undefined ? undefined : JSON.stringify(body),
        });
        break;
      } catch (e) {
        // The driver is still starting: it listens within moments.
        if (attempt > 200 || this.process.exitCode !== null)
          throw new Error(`WebKitWebDriver: ${e.message}\n${this.log}`);
        await new Promise((r) => setTimeout(r, 100));
      }
    }
    const answer = await response.json();
    if (answer.value && answer.value.error) {
      throw new Error(
        `WebKitWebDriver ${method} ${url}: ${answer.value.error}: ${answer.value.message}`,
      );
    }
    return answer.value;
  }

  async close() {
    this.process.kill();
    await this.exited;
  }
}

class WebKitDriver {
  constructor(driver, session) {
    this.driver = driver;
    this.session = session;
    this.current = '';
    this.cannot = CANNOT;
  }

  call(method, url, body) {
    return this.driver.call(method, `/session/${this.session}${url}`, body);
  }

  async goto(url) {
    await this.call('POST', '/url', { url });
    this.current = await this.call('GET', '/url');
  }

  async reload() {
    await this.call('POST', '/refresh', {});
  }

  url() {
    return this.current;
  }

  async screenshot() {
    return Buffer.from(await this.call('GET', '/screenshot'), 'base64');
  }

  // The function's source run with its one argument; a promise it returns is waited for.
  evaluate(fn, arg) {
    const source = typeof fn === 'function' ? fn.toString() : `() => (${fn})`;
    return this.call('POST', '/execute/sync', {
      script: `return (${source}).apply(null, arguments);`,
      args: arg === undefined ? [] : [arg],
    });
  }

  actions(source) {
    return this.call('POST', '/actions', { actions: [source] });
  }

  pointer(actions) {
    return this.actions({
      type: 'pointer',
      id: 'mouse',
      parameters: { pointerType: 'mouse' },
      actions,
    });
  }

  pointerMove(x, y) {
    return this.pointer([
      { type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport', duration: 0 },
    ]);
  }

  pointerDown() {
    return this.pointer([{ type: 'pointerDown', button: 0 }]);
  }

  pointerUp() {
    return this.pointer([{ type: 'pointerUp', button: 0 }]);
  }

  wheel(x, y, dx, dy) {
    return this.actions({
      type: 'wheel',
      id: 'wheel',
      actions: [
        {
          type: 'scroll',
          x: Math.round(x),
          y: Math.round(y),
          deltaX: dx,
          deltaY: dy,
          origin: 'viewport',
          duration: 0,
        },
      ],
    });
  }

  keys(modifiers, key) {
    const mods = modifiers.map(keyValue);
    const k = keyValue(key);
    return this.actions({
      type: 'key',
      id: 'keyboard',
      actions: [
        ...mods.map((value) => ({ type: 'keyDown', value })),
        { type: 'keyDown', value: k },
        { type: 'keyUp', value: k },
        ...[...mods].reverse().map((value) => ({ type: 'keyUp', value })),
      ],
    });
  }

  typeText(text) {
    return this.actions({
      type: 'key',
      id: 'keyboard',
      actions: [...text].flatMap((c) => [
        { type: 'keyDown', value: c },
        { type: 'keyUp', value: c },
      ]),
    });
  }

  tap(x, y) {
    return this.actions({
      type: 'pointer',
      id: 'finger',
      parameters: { pointerType: 'touch' },
      actions: [
        {
          type: 'pointerMove',
          x: Math.round(x),
          y: Math.round(y),
          origin: 'viewport',
          duration: 0,
        },
        { type: 'pointerDown', button: 0 },
        { type: 'pointerUp', button: 0 },
      ],
    });
  }

  async close() {
    await this.call('DELETE', '');
  }
}

// The drivers of one test worker, by language and colour scheme.
class WebKit {
  constructor() {
    this.drivers = new Map();
  }

  async open({ locale = 'en-US', viewport, baseURL, colorScheme }) {
    if (!process.env.DISPLAY)
      throw new Error('WebKit: no X server on DISPLAY (run under xvfb-run, with openbox)');
    const key = `${locale} ${colorScheme}`;
    if (!this.drivers.has(key)) this.drivers.set(key, new Driver(locale, colorScheme));
    const driver = this.drivers.get(key);
    const created = await driver.call('POST', '/session', {
      capabilities: {
        alwaysMatch: {
          'webkitgtk:browserOptions': { binary: miniBrowser(), args: ['--automation'] },
        },
      },
    });
    const d = new WebKitDriver(driver, created.sessionId);
    // The window sized so that its page has the viewport's size: the browser's own bars
    // take the rest.
    const want = viewport || { width: 1280, height: 800 };
    await d.call('POST', '/window/rect', { x: 0, y: 0, width: want.width, height: want.height });
    const inner = await d.evaluate(() => ({ width: innerWidth, height: innerHeight }));
    if (inner.width !== want.width || inner.height !== want.height) {
      await d.call('POST', '/window/rect', {
        width: want.width + (want.width - inner.width),
        height: want.height + (want.height - inner.height),
      });
    }
    return new DrivenPage('webkit', d, baseURL);
  }

  async close() {
    for (const d of this.drivers.values()) await d.close();
    this.drivers.clear();
  }
}

module.exports = { WebKit, CANNOT };
