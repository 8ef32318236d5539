// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// A finger on a phone: taps on boxes, option buttons, arrows and the background, and a
// thumb dragged by touch, which steps the value as it goes and does not scroll the page.
'use strict';

const { test, expect, ENGINE, skipWhereDriverCannot } = require('./lib/engine');
const { openPage, readState, barParts, centre, backgroundPoint } = require('./lib/page');

// In Chromium, on the phone's screen; in the other engines at the width they run at, where
// their driver has a finger.
test.skip(({ hasTouch }) => ENGINE === 'chromium' && !hasTouch, "touch is the phone's");

function settle(page) {
  return page.evaluate(
    () =>
      new Promise((done) => {
        setTimeout(() => requestAnimationFrame(() => setTimeout(done, 0)), 0);
      }),
  );
}

// A touch gesture through the browser's input pipeline, as a touch screen delivers it.
async function touchDrag(page, from, steps, afterEachStep) {
  if (ENGINE !== 'chromium') {
    const finger = await page.touchscreen.start(from.x, from.y);
    let last = from;
    for (const p of steps) {
      await finger.move(p.x, p.y);
      last = p;
      await afterEachStep();
    }
    await finger.end();
    return last;
  }
  const cdp = await page.context().newCDPSession(page);
  const point = (p) => [{ x: p.x, y: p.y, id: 1, radiusX: 4, radiusY: 4, force: 1 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point(from) });
  let last = from;
  for (const p of steps) {
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: point(p) });
    last = p;
    await afterEachStep();
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
  return last;
}

test.beforeEach(async ({ page }) => {
  skipWhereDriverCannot(page, 'tap');
  await openPage(page);
});

test(
  'taps: a box, typing, the background takes it in; an option; an arrow',
  { tag: '@phone' },
  async ({ page }) => {
    await page.locator('#txmmTrail').tap();
    expect((await readState(page)).focus).toBe('txmmTrail');
    await page.keyboard.press('ControlOrMeta+A');
    await page.keyboard.type('97.3');
    const bg = await backgroundPoint(page);
    await page.touchscreen.tap(bg.x, bg.y);
    await settle(page);
    let s = await readState(page);
    expect([s.boxes.txmmTrail.text, s.boxes.txmmOffset.text, s.focus]).toEqual([
      '97',
      '46',
      'txinOffset',
    ]);

    await page.locator('#opRake').tap();
    await settle(page);
    s = await readState(page);
    expect([s.option, s.boxes.txRake.readOnly, s.bars.scRake.enabled]).toEqual([
      'opRake',
      true,
      false,
    ]);

    const p = await barParts(page, 'scDiameter');
    const arrow = centre(p.rightArrow);
    await page.touchscreen.tap(arrow.x, arrow.y);
    await settle(page);
    s = await readState(page);
    expect([s.bars.scDiameter.value, s.boxes.txmmDiameter.text]).toEqual([636, '636']);
  },
);

test(
  'a thumb dragged by touch steps the value at every move and does not scroll the page',
  { tag: '@phone' },
  async ({ page }) => {
    const p = await barParts(page, 'scRake');
    const start = centre(p.thumb);
    const perValue = (p.track.width - p.thumb.width) / 55;
    const scroll = await page.evaluate(() => [window.scrollX, window.scrollY]);
    const seen = [];
    const steps = [5, 15, -10].map((d) => ({ x: start.x + d * perValue, y: start.y + 6 }));
    await touchDrag(page, start, steps, async () => {
      await settle(page);
      const s = await readState(page);
      seen.push([s.bars.scRake.value, s.boxes.txRake.text]);
    });
    await settle(page);
    expect(seen).toEqual([
      [30, '30.0'],
      [40, '40.0'],
      [15, '15.0'],
    ]);
    const s = await readState(page);
    expect(s.bars.scRake.value).toBe(15);
    expect(await page.evaluate(() => [window.scrollX, window.scrollY])).toEqual(scroll);
  },
);
