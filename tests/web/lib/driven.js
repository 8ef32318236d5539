// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// A page driven through a browser's own automation (WebDriver BiDi, classic WebDriver) made
// to look like the part of Playwright's Page the tests use: goto, evaluate, waitForFunction,
// the mouse, the keyboard, the touch screen and locators by CSS selector. A driver gives the
// few primitives below; everything else is here, once for every engine.
//
// A driver implements:
//   goto(url), reload(), url(), evaluate(fn, arg), close()
//   screenshot()                                         the viewport as a PNG
//   pointerMove(x, y), pointerDown(), pointerUp()       the mouse, in viewport pixels
//   wheel(x, y, dx, dy)                                  one wheel turn at a point
//   keys(modifiers, key)                                 a key pressed with modifiers held
//   typeText(text)                                       text, key by key
//   tap(x, y), touchStart(x, y) -> { move(x, y), end() }  a finger
// and may name what it cannot do faithfully: cannot = { wheel: 'why', tap: 'why' }.
'use strict';

// What a driver cannot do as a user's device does, with the reason; thrown by the adapter
// so that a test says so by name rather than passing with the step left out.
class CannotDrive extends Error {
  constructor(engine, what, why) {
    super(`${engine} cannot ${what}: ${why}`);
    this.engine = engine;
    this.what = what;
    this.why = why;
  }
}

function splitKey(combo) {
  const parts = combo.split('+');
  // "+" itself as the key: "Shift++".
  const key = parts.pop() || '+';
  return {
    modifiers: parts.map((m) =>
      m === 'ControlOrMeta' ? (process.platform === 'darwin' ? 'Meta' : 'Control') : m,
    ),
    key,
  };
}

class DrivenPage {
  constructor(engine, driver, baseURL) {
    this.engine = engine;
    this.driver = driver;
    this.baseURL = baseURL;
    // Every step taken, for the report of a failing test.
    this.steps = [];
    const page = this;
    this.mouse = {
      async move(x, y) {
        page.step(`mouse to (${x.toFixed(1)}, ${y.toFixed(1)})`);
        await driver.pointerMove(x, y);
        page.at = { x, y };
      },
      async down() {
        page.step('mouse down');
        await driver.pointerDown();
      },
      async up() {
        page.step('mouse up');
        await driver.pointerUp();
      },
      async click(x, y) {
        page.step(`click at (${x.toFixed(1)}, ${y.toFixed(1)})`);
        await driver.pointerMove(x, y);
        page.at = { x, y };
        await driver.pointerDown();
        await driver.pointerUp();
      },
      async wheel(dx, dy) {
        page.check('wheel');
        page.step(`wheel (${dx}, ${dy})`);
        const at = page.at || { x: 0, y: 0 };
        await driver.wheel(at.x, at.y, dx, dy);
      },
    };
    this.keyboard = {
      async press(combo) {
        page.step(`press ${combo}`);
        const { modifiers, key } = splitKey(combo);
        await driver.keys(modifiers, key);
      },
      async type(text) {
        page.step(`type ${JSON.stringify(text)}`);
        await driver.typeText(text);
      },
    };
    this.touchscreen = {
      async tap(x, y) {
        page.check('tap');
        page.step(`tap at (${x.toFixed(1)}, ${y.toFixed(1)})`);
        await driver.tap(x, y);
      },
      // A finger put down, moved and lifted: { move(x, y), end() }.
      async start(x, y) {
        page.check('tap');
        page.step(`finger down at (${x.toFixed(1)}, ${y.toFixed(1)})`);
        const finger = await driver.touchStart(x, y);
        return {
          async move(mx, my) {
            page.step(`finger to (${mx.toFixed(1)}, ${my.toFixed(1)})`);
            await finger.move(mx, my);
          },
          async end() {
            page.step('finger up');
            await finger.end();
          },
        };
      },
    };
  }

  step(what) {
    this.steps.push(what);
  }

  // Throws where the driver cannot do this as a device does.
  check(what) {
    const why = this.driver.cannot && this.driver.cannot[what];
    if (why) throw new CannotDrive(this.engine, what, why);
  }

  cannot(what) {
    return (this.driver.cannot && this.driver.cannot[what]) || null;
  }

  async goto(url) {
    const absolute = new URL(url, this.baseURL).href;
    this.step(`open ${absolute}`);
    await this.driver.goto(absolute);
  }

  async reload() {
    this.step('reload');
    await this.driver.reload();
  }

  async screenshot() {
    this.step('screenshot');
    return this.driver.screenshot();
  }

  url() {
    return this.driver.url();
  }

  evaluate(fn, arg) {
    return this.driver.evaluate(fn, arg);
  }

  // Polls the condition in the page until it holds, as Playwright's waitForFunction does.
  async waitForFunction(fn, arg, { timeout = 30_000 } = {}) {
    const end = Date.now() + timeout;
    for (;;) {
      let last;
      try {
        last = await this.driver.evaluate(fn, arg);
      } catch (e) {
        // A navigation under way takes the page's context away for a moment.
        if (Date.now() > end) throw e;
      }
      if (last) return last;
      if (Date.now() > end)
        throw new Error(`${this.engine}: waited ${timeout} ms for ${fn.toString().slice(0, 120)}`);
      await new Promise((r) => setTimeout(r, 50));
    }
  }

  locator(selector) {
    return new Locator(this, selector);
  }

  async close() {
    await this.driver.close();
  }
}

// The first element a selector finds, acted on as a user does: scrolled into sight, then
// the pointer at its centre.
class Locator {
  constructor(page, selector) {
    this.page = page;
    this.selector = selector;
  }

  first() {
    return this;
  }

  // The element's box in the viewport, once it is in the page, shown and in sight.
  async boundingBox() {
    const box = await this.page.waitForFunction(
      (sel) => {
        const e = document.querySelector(sel);
        if (!e || !e.checkVisibility({ visibilityProperty: true })) return null;
        e.scrollIntoView({ block: 'nearest', inline: 'nearest', behavior: 'instant' });
        const b = e.getBoundingClientRect();
        return b.width > 0 && b.height > 0
          ? { x: b.x, y: b.y, width: b.width, height: b.height }
          : null;
      },
      this.selector,
      { timeout: 10_000 },
    );
    return box;
  }

  async click() {
    const b = await this.boundingBox();
    this.page.step(`click ${this.selector}`);
    await this.page.mouse.click(b.x + b.width / 2, b.y + b.height / 2);
  }

  async tap() {
    const b = await this.boundingBox();
    this.page.step(`tap ${this.selector}`);
    await this.page.touchscreen.tap(b.x + b.width / 2, b.y + b.height / 2);
  }

  async focus() {
    this.page.step(`focus ${this.selector}`);
    await this.page.evaluate((sel) => document.querySelector(sel).focus(), this.selector);
  }
}

module.exports = { DrivenPage, CannotDrive, splitKey };
