// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// Debian's Firefox ESR, headless, driven over WebDriver BiDi by puppeteer-core (which
// downloads no browser). One browser per language in a test worker (the language is a
// preference of the whole browser); each test gets a context of its own, with nothing kept
// from the one before (caches and service workers included).
//
// FIREFOX   the browser (default /usr/bin/firefox-esr)
'use strict';

const puppeteer = require('puppeteer-core');
const { DrivenPage } = require('./driven');

function firefoxPath() {
  return process.env.FIREFOX || '/usr/bin/firefox-esr';
}

// A dark colour scheme is the browser's content preference (0 dark, 1 light).
function launch(locale, colorScheme) {
  return puppeteer.launch({
    browser: 'firefox',
    executablePath: firefoxPath(),
    headless: true,
    protocol: 'webDriverBiDi',
    extraPrefsFirefox: {
      'intl.accept_languages': locale,
      // Service workers on a plain-HTTP localhost, as for any page served from this computer.
      'dom.serviceWorkers.enabled': true,
      'dom.serviceWorkers.testing.enabled': true,
      ...(colorScheme === 'dark' ? { 'layout.css.prefers-color-scheme.content-override': 0 } : {}),
    },
  });
}

class FirefoxDriver {
  constructor(context, page) {
    this.context = context;
    this.page = page;
    this.cannot = {
      drag: "WebDriver BiDi moves the pointer in whole CSS pixels here, and at the page's scale a thumb place the desktop reached can fall between two of them (Chromium compares drags, its pointer takes fractions)",
    };
  }

  async goto(url) {
    await this.page.goto(url, { waitUntil: 'load' });
  }

  async reload() {
    await this.page.reload({ waitUntil: 'load' });
  }

  url() {
    return this.page.url();
  }

  evaluate(fn, arg) {
    return this.page.evaluate(fn, arg);
  }

  async screenshot() {
    return Buffer.from(await this.page.screenshot({ type: 'png' }));
  }

  pointerMove(x, y) {
    return this.page.mouse.move(x, y);
  }

  pointerDown() {
    return this.page.mouse.down();
  }

  pointerUp() {
    return this.page.mouse.up();
  }

  async wheel(x, y, dx, dy) {
    await this.page.mouse.move(x, y);
    await this.page.mouse.wheel({ deltaX: dx, deltaY: dy });
  }

  async keys(modifiers, key) {
    for (const m of modifiers) await this.page.keyboard.down(m);
    await this.page.keyboard.press(key);
    for (const m of [...modifiers].reverse()) await this.page.keyboard.up(m);
  }

  typeText(text) {
    return this.page.keyboard.type(text);
  }

  tap(x, y) {
    return this.page.touchscreen.tap(x, y);
  }

  touchStart(x, y) {
    return this.page.touchscreen.touchStart(x, y);
  }

  async close() {
    await this.context.close();
  }
}

// The browsers of one test worker, by language and colour scheme.
class Firefox {
  constructor() {
    this.browsers = new Map();
  }

  async open({ locale = 'en-US', viewport, baseURL, colorScheme }) {
    const key = `${locale} ${colorScheme}`;
    if (!this.browsers.has(key)) this.browsers.set(key, launch(locale, colorScheme));
    const browser = await this.browsers.get(key);
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport(viewport || { width: 1280, height: 800 });
    return new DrivenPage('firefox', new FirefoxDriver(context, page), baseURL);
  }

  async close() {
    for (const b of this.browsers.values()) await (await b).close();
    this.browsers.clear();
  }
}

module.exports = { Firefox };
