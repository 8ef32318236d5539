// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The page before its WebAssembly has arrived: the module is held back at the network until
// the test lets it through. The window shows the start values from the first paint, in the
// browser's language, exactly as the calculator shows them once it is ready; and whatever the
// user does before then has the same result as the same actions made once it is ready.
'use strict';

const { test, expect } = require('@playwright/test');
const {
  BOXES,
  BARS,
  OPTIONS,
  DIAGRAM,
  openPage,
  waitReady,
  readState,
  barParts,
  centre,
  typeInto,
} = require('./lib/page');

// Holds back the file at the network until the returned function lets it through.
async function holdBack(page, file) {
  let release;
  const released = new Promise((done) => {
    release = done;
  });
  await page.route(`**/${file}`, async (route) => {
    await released;
    await route.continue();
  });
  return release;
}

// The page's script has run up to the module: the start texts are in the language's symbols,
// and the user's actions are kept from here on.
const untilEarly = (page) =>
  page.waitForFunction(() => performance.getEntriesByName('steerwise-early').length === 1);

// Opens the page with its WebAssembly held back; the returned function lets it through.
async function openHeld(page) {
  const release = await holdBack(page, 'steerwise.wasm');
  await page.goto('./');
  await untilEarly(page);
  return release;
}

// Opens the page with its script held back as well: what shows is what the build wrote, the
// HTML and its style sheets alone. Returns the functions that let the script and the
// WebAssembly through.
async function openUnscripted(page) {
  const wasm = await holdBack(page, 'steerwise.wasm');
  const script = await holdBack(page, 'main.js');
  await page.goto('./', { waitUntil: 'commit' });
  await page.waitForFunction(
    () =>
      document.readyState !== 'loading' &&
      [...document.querySelectorAll('link[rel="stylesheet"]')].every((link) => link.sheet),
  );
  return { script, wasm };
}

// Everything the main window shows: texts and locks, bars (their values, states and the
// thumbs' places), the options, the button and every coordinate of the diagram.
function readWindow(page) {
  return page.evaluate(
    ({ boxes, bars, options, diagram }) => {
      const byId = (id) => document.getElementById(id);
      const attributes = (e) => Object.fromEntries([...e.attributes].map((a) => [a.name, a.value]));
      const rect = (e) => {
        const b = e.getBoundingClientRect();
        return [b.x + scrollX, b.y + scrollY, b.width, b.height].map(
          (v) => Math.round(v * 100) / 100,
        );
      };
      const state = { boxes: {}, bars: {}, options: {}, diagram: {} };
      for (const id of boxes)
        state.boxes[id] = {
          text: byId(id).value,
          readOnly: byId(id).readOnly,
          rect: rect(byId(id)),
        };
      for (const id of bars) {
        const e = byId(id);
        state.bars[id] = {
          now: e.getAttribute('aria-valuenow'),
          min: e.getAttribute('aria-valuemin'),
          max: e.getAttribute('aria-valuemax'),
          disabled: e.getAttribute('aria-disabled'),
          tabindex: e.getAttribute('tabindex'),
          thumb: rect(e.querySelector('.thumb')),
        };
      }
      for (const id of options)
        state.options[id] = { checked: byId(id).checked, disabled: byId(id).disabled };
      state.comTire = byId('comTire').disabled;
      for (const id of diagram) {
        const a = attributes(byId(id));
        state.diagram[id] = ['x1', 'y1', 'x2', 'y2', 'cx', 'cy', 'rx', 'ry']
          .filter((n) => n in a)
          .map((n) => `${n}=${a[n]}`)
          .join(' ');
      }
      state.description = byId('fmGeo-description').textContent;
      return state;
    },
    { boxes: BOXES, bars: BARS, options: OPTIONS, diagram: DIAGRAM },
  );
}

// Until the page's own deferred work (a box left for nothing, a frame) has run.
const settle = (page) =>
  page.evaluate(
    () =>
      new Promise((done) => {
        setTimeout(() => requestAnimationFrame(() => setTimeout(done, 0)), 0);
      }),
  );

// The window without its words: the boxes' texts and the diagram's description.
const unworded = (window) => ({
  ...window,
  boxes: Object.fromEntries(
    Object.entries(window.boxes).map(([id, { text, ...rest }]) => [id, rest]),
  ),
  description: undefined,
});

const isReady = (page) =>
  page.evaluate(() => ({
    attribute: document.documentElement.dataset.ready ?? null,
    mark: performance.getEntriesByName('steerwise-ready').length,
  }));

for (const locale of ['en-US', 'de-DE']) {
  test.describe(locale, () => {
    test.use({ locale });

    test('the first paint shows the window as the calculator does once ready @phone', async ({
      page,
    }) => {
      const held = await openUnscripted(page);
      // The build's HTML and style alone: the thumbs stand where the style sheet puts them.
      const built = await readWindow(page);
      expect(
        await page.evaluate(() => performance.getEntriesByName('steerwise-early').length),
      ).toBe(0);
      held.script();
      await untilEarly(page);
      const early = await readWindow(page);
      await expect(page.locator('#fmGeo')).toBeVisible();
      expect(await isReady(page)).toEqual({ attribute: null, mark: 0 });
      // Something to see: the start values are in, not empty boxes.
      for (const id of BOXES) expect(early.boxes[id].text).not.toBe('');
      if (locale === 'de-DE') expect(early.boxes.txinDiameter.text).toBe('25,00');
      held.wasm();
      await waitReady(page);
      expect(await isReady(page)).toEqual({ attribute: '1', mark: 1 });
      await page.evaluate(
        () => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))),
      );
      const ready = await readWindow(page);
      expect(early).toEqual(ready);
      // The build writes the numbers as the calculator does in English; in another language
      // the script writes them again, and the rest stands as the build put it.
      expect(locale === 'en-US' ? built : unworded(built)).toEqual(
        locale === 'en-US' ? ready : unworded(ready),
      );
    });
  });
}

// What the script writes into the window from its first run until ready, as the
// element's id (or class) and the attribute, or "text", with the number of writes.
async function watchWrites(page) {
  await page.evaluate(() => {
    const writes = (globalThis.steerwiseWrites = {});
    new MutationObserver((records) => {
      for (const r of records) {
        const element = r.target instanceof Element ? r.target : r.target.parentElement;
        if (!element?.closest('.frame')) continue;
        const named = element.id ? element : element.closest('[id]');
        const key = `${named?.id}${named === element ? '' : ' ' + element.getAttribute('class')} ${r.attributeName ?? 'text'}`;
        writes[key] = (writes[key] ?? 0) + 1;
      }
    }).observe(document, { subtree: true, attributes: true, childList: true, characterData: true });
  });
}

// The start, written by the build, is written again only where the language writes a number
// otherwise, and each element at most once: the real start at ready finds it all in place.
for (const locale of ['en-US', 'de-DE']) {
  test(`${locale}: the start written once before ready`, async ({ browser }) => {
    const context = await browser.newContext({ locale });
    const page = await context.newPage();
    const held = await openUnscripted(page);
    await watchWrites(page);
    held.script();
    await untilEarly(page);
    held.wasm();
    await waitReady(page);
    await settle(page);
    const writes = await page.evaluate(() => globalThis.steerwiseWrites);
    await context.close();
    // The thumbs move from the style sheet's lengths to the pixels of the track measured:
    // their width and their place, each once.
    const thumb = (key) => key.endsWith(' thumb style');
    const words = Object.keys(writes).filter((key) => !thumb(key));
    if (locale === 'en-US') expect(words).toEqual([]);
    else expect(words).toContain('txinDiameter value');
    for (const [key, count] of Object.entries(writes))
      expect([key, count <= (thumb(key) ? 2 : 1)]).toEqual([key, true]);
  });
}

// A box typed into before ready keeps its text and its caret: the start in the language's
// symbols, and the real one at ready, write only the boxes the user has not typed into.
for (const when of ['before the script', 'before ready']) {
  test(`text typed ${when}: kept as typed, the caret where it was`, async ({ browser }) => {
    const context = await browser.newContext({ locale: 'de-DE' });
    const page = await context.newPage();
    const held = await openUnscripted(page);
    const script = async () => {
      held.script();
      await untilEarly(page);
    };
    if (when === 'before ready') await script();
    await page.locator('#txmmTrail').click();
    await page.keyboard.press('ControlOrMeta+A');
    await page.keyboard.type('95');
    await page.keyboard.press('ArrowLeft');
    if (when === 'before the script') await script();
    held.wasm();
    await waitReady(page);
    await settle(page);
    const box = await page.evaluate(() => {
      const b = /** @type {HTMLInputElement} */ (document.getElementById('txmmTrail'));
      return {
        text: b.value,
        caret: [b.selectionStart, b.selectionEnd],
        focus: b === document.activeElement,
      };
    });
    await context.close();
    expect(box).toEqual({ text: '95', caret: [1, 1], focus: true });
  });
}

// Sessions made of the actions a user may make in the first seconds: each played once before
// the calculator is ready and once after, from the start, the two pages compared. A session
// that calls `ready` goes on, on the first page, once the calculator is ready.
const SESSIONS = {
  'a value typed and entered, then another': async (page) => {
    await typeInto(page, 'txinDiameter', '26.5');
    await page.keyboard.press('Enter');
    await page.keyboard.type('700');
    await page.keyboard.press('Enter');
  },
  'a caption clicked after a typed value': async (page) => {
    await typeInto(page, 'txmmTrail', '110');
    await page.locator('#opTrail-label .caption').click();
  },
  'an option clicked, then a box of the old unknown typed into': async (page) => {
    await page.locator('#opRake').click();
    await typeInto(page, 'txmmOffset', '30');
    await page.keyboard.press('Tab');
  },
  'arrows and the track of a bar, then a key on it': async (page) => {
    const parts = await barParts(page, 'scRake');
    await page.mouse.click(centre(parts.rightArrow).x, centre(parts.rightArrow).y);
    await page.mouse.click(centre(parts.rightArrow).x, centre(parts.rightArrow).y);
    await page.mouse.click(parts.track.x + 2, centre(parts.track).y);
    await page.keyboard.press('ArrowRight');
  },
  'a value left by a click on the background of the window': async (page) => {
    await typeInto(page, 'txRake', '28');
    const svg = await page.locator('#diagram').boundingBox();
    await page.mouse.click(svg.x + svg.width * 0.95, svg.y + svg.height * 0.05);
    await page.keyboard.press('Tab');
  },
  'a thumb clicked, then, once ready, an arrow of its bar and a key': async (page, ready) => {
    const { thumb } = await barParts(page, 'scRake');
    await page.mouse.click(centre(thumb).x, centre(thumb).y);
    await ready();
    const { rightArrow } = await barParts(page, 'scRake');
    await page.mouse.click(centre(rightArrow).x, centre(rightArrow).y);
    await page.keyboard.press('ArrowRight');
  },
};

test.describe('actions before ready', () => {
  for (const [name, session] of Object.entries(SESSIONS)) {
    test(`${name}: the same result as after ready`, async ({ browser }) => {
      const after = await browser.newPage();
      await openPage(after);
      // As the page starts: the focus on the window's first control.
      await session(after, async () => {});
      await settle(after);
      const expected = { window: await readWindow(after), state: await readState(after) };
      await after.close();

      const before = await browser.newPage();
      const release = await openHeld(before);
      const ready = async () => {
        expect(await isReady(before)).toEqual({ attribute: null, mark: 0 });
        release();
        await waitReady(before);
        await settle(before);
      };
      let readied = false;
      await session(before, async () => {
        await ready();
        readied = true;
      });
      if (!readied) await ready();
      const got = { window: await readWindow(before), state: await readState(before) };
      await before.close();
      expect(got).toEqual(expected);
    });
  }

  test('taps on an arrow and a caption: the same result as after ready @phone', async ({
    page,
    context,
    hasTouch,
  }) => {
    test.skip(!hasTouch, 'taps need a touch screen: the phone project has one');
    const session = async (p) => {
      const parts = await barParts(p, 'scTrail');
      await p.touchscreen.tap(centre(parts.leftArrow).x, centre(parts.leftArrow).y);
      await p.touchscreen.tap(centre(parts.leftArrow).x, centre(parts.leftArrow).y);
      const caption = await p.locator('#opWheel-label .caption').boundingBox();
      await p.touchscreen.tap(caption.x + caption.width / 2, caption.y + caption.height / 2);
    };
    await openPage(page);
    await session(page);
    await settle(page);
    const expected = await readWindow(page);

    const before = await context.newPage();
    const release = await openHeld(before);
    await session(before);
    release();
    await waitReady(before);
    await settle(before);
    expect(await readWindow(before)).toEqual(expected);
  });

  // What is selected is the calculator's to say: an option clicked before ready shows selected
  // once the kept click has been made, at ready; until then the start's option stays selected.
  test('an option clicked before ready shows selected at ready', async ({ page }) => {
    const release = await openHeld(page);
    const checked = () =>
      page.evaluate((ids) => ids.filter((id) => document.getElementById(id).checked), OPTIONS);
    const start = await checked();
    await page.locator('#opRake').click();
    await page.locator('#opTrail-label .caption').click();
    expect(await checked()).toEqual(start);
    release();
    await waitReady(page);
    expect(await checked()).toEqual(['opTrail']);
  });

  test('the focus the user placed stays where it is at ready', async ({ page }) => {
    const release = await openHeld(page);
    await page.locator('#txmmTrail').click();
    release();
    await waitReady(page);
    expect(await page.evaluate(() => document.activeElement.id)).toBe('txmmTrail');
  });
});
