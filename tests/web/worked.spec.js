// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The calculator's worked examples as the page shows them: the start-up state, typed values
// with the refreshes they set off, the choice of the unknown, the Tab order, and the
// tyre-size window. Played with the pointer and the keyboard, at desktop and phone width.
'use strict';

const { test, expect } = require('./lib/engine');
const {
  BOXES,
  BARS,
  OPTIONS,
  openPage,
  readState,
  barParts,
  centre,
  backgroundPoint,
  typeInto,
  focused,
  expectShown,
} = require('./lib/page');
const { tabOrder } = require('./lib/player');

const START_TEXTS = {
  txinDiameter: '25.00',
  txmmDiameter: '635',
  txRake: '25.0',
  txinTrail: '3.78',
  txmmTrail: '96',
  txinOffset: '1.86',
  txmmOffset: '47',
};
const START_BARS = { scDiameter: 635, scRake: 25, scTrail: 96, scOffset: 47 };

// Which controls each unknown disables and locks.
const UNKNOWN = {
  opWheel: { bar: 'scDiameter', boxes: ['txinDiameter', 'txmmDiameter'] },
  opRake: { bar: 'scRake', boxes: ['txRake'] },
  opTrail: { bar: 'scTrail', boxes: ['txinTrail', 'txmmTrail'] },
  opOffset: { bar: 'scOffset', boxes: ['txinOffset', 'txmmOffset'] },
};

function textsOf(state) {
  return Object.fromEntries(Object.entries(state.boxes).map(([id, b]) => [id, b.text]));
}
function barValues(state) {
  return Object.fromEntries(Object.entries(state.bars).map(([id, b]) => [id, b.value]));
}

// The controls fitted to the unknown: its bar disabled, its boxes locked, comTire only
// while the diameter is an input; nothing else.
function expectFittedTo(state, option) {
  const u = UNKNOWN[option];
  expect(state.option).toBe(option);
  for (const bar of BARS) expect(state.bars[bar].enabled, bar).toBe(bar !== u.bar);
  for (const box of BOXES) expect(state.boxes[box].readOnly, box).toBe(u.boxes.includes(box));
  expect(state.comTire).toBe(option !== 'opWheel');
}

// Lets a queued Tab and the refresh take effect.
function settle(page) {
  return page.evaluate(
    () =>
      new Promise((done) => {
        setTimeout(() => requestAnimationFrame(() => setTimeout(done, 0)), 0);
      }),
  );
}

async function clickBackground(page) {
  const p = await backgroundPoint(page);
  await page.mouse.click(p.x, p.y);
  await settle(page);
}

async function enter(page, box, text) {
  await typeInto(page, box, text);
  await page.keyboard.press('Enter');
  await settle(page);
}

async function clickArrow(page, bar, direction, times = 1) {
  for (let i = 0; i < times; ++i) {
    const p = await barParts(page, bar);
    const a = centre(direction > 0 ? p.rightArrow : p.leftArrow);
    await page.mouse.click(a.x, a.y);
  }
  await settle(page);
}

test.beforeEach(async ({ page }) => {
  await openPage(page);
});

test.describe('start-up', () => {
  test(
    'shows the worked values with the offset solved and the focus in the first box',
    { tag: '@phone' },
    async ({ page }) => {
      const s = await readState(page);
      expect(textsOf(s)).toEqual(START_TEXTS);
      expect(barValues(s)).toEqual(START_BARS);
      expectFittedTo(s, 'opOffset');
      expect(s.focus).toBe('txinDiameter');
      expect(s.tire.visible).toBe(false);
      const ranges = Object.fromEntries(BARS.map((b) => [b, [s.bars[b].min, s.bars[b].max]]));
      expect(ranges).toEqual({
        scDiameter: [400, 800],
        scRake: [10, 65],
        scTrail: [-150, 300],
        scOffset: [-50, 200],
      });
    },
  );

  test('draws the side view of the worked example', { tag: '@phone' }, async ({ page }) => {
    const d = await page.evaluate(() => {
      const line = (id) => {
        const e = document.getElementById(id);
        return ['x1', 'y1', 'x2', 'y2'].map((k) => e[k].baseVal.value);
      };
      const box = (id) => {
        const b = document.getElementById(id).getBBox();
        return { left: b.x, top: b.y, width: b.width, height: b.height };
      };
      const onScreen = (id) => {
        const r = document.getElementById(id).getBoundingClientRect();
        return { width: r.width, height: r.height };
      };
      return {
        lnRake: line('lnRake'),
        lnTrail: line('lnTrail'),
        lnTread: line('lnTread'),
        lnOffset: line('lnOffset'),
        Line1: line('Line1'),
        clDiameter: box('clDiameter'),
        clAxle: box('clAxle'),
        wheel: onScreen('clDiameter'),
        viewBox: document.getElementById('lnRake').ownerSVGElement.getAttribute('viewBox'),
      };
    });
    const near = (actual, expected, what) =>
      expected.forEach((v, i) => {
        expect(Math.abs(actual[i] - v), `${what}[${i}] = ${actual[i]}, not ${v}`).toBeLessThan(
          0.06,
        );
      });
    expect(d.viewBox).toBe('0 0 10000 8000');
    near(d.lnRake, [1981.6, 6500.5, 4855.4, 337.6], 'lnRake');
    near(d.lnTrail, [1981.6, 4785.5, 1981.6, 7054.1], 'lnTrail');
    near(d.lnTread, [2499.7, 4785.5, 2499.7, 7054.1], 'lnTread');
    near(d.lnOffset, [2499.7, 4785.5, 2730.6, 4893.2], 'lnOffset');
    near(d.Line1, [0, 6500.5, 4999.5, 6500.5], 'Line1');
    // The wheel stands on the ground centred on x 2500, its box 3429 units high, from 3071.0
    // down; the axle's box 199.9 high from 4685.5 down, centred on x 2499.7. A circle may be
    // drawn inside its box by up to a pixel (16 units down) so that its outline fits in.
    const centreOf = (b) => [b.left + b.width / 2, b.top + b.height / 2];
    near(centreOf(d.clDiameter), [2500, 3071.0 + 3429.0 / 2], 'clDiameter centre');
    near(centreOf(d.clAxle), [2499.7, 4685.5 + 199.9 / 2], 'clAxle centre');
    for (const [what, b, high] of [
      ['clDiameter', d.clDiameter, 3429.0],
      ['clAxle', d.clAxle, 199.9],
    ]) {
      expect(b.height, `${what} height`).toBeLessThanOrEqual(high + 0.06);
      expect(b.height, `${what} height`).toBeGreaterThanOrEqual(high - 2 * 16.1);
    }
    // Round on the screen, as the desktop draws it.
    expect(Math.abs(d.wheel.width - d.wheel.height)).toBeLessThan(1.5);
  });
});

// Typed from the start-up state and taken in with Enter: what every row shows after the
// refreshes, nested ones included.
const TYPED = [
  {
    why: 'a fraction whose rounding leaves the bar keeps it',
    box: 'txmmTrail',
    text: '96.4',
    shows: { txmmTrail: '96', txinTrail: '3.80', txmmOffset: '47', txinOffset: '1.84' },
    bars: { scTrail: 96, scOffset: 47 },
  },
  {
    why: 'a fraction that moves the bar ends as its whole number, and the offset follows',
    box: 'txmmTrail',
    text: '97.3',
    phone: true,
    shows: { txmmTrail: '97', txinTrail: '3.82', txmmOffset: '46', txinOffset: '1.82' },
    bars: { scTrail: 97, scOffset: 46 },
  },
  {
    why: 'a negative trail',
    box: 'txmmTrail',
    text: '-10',
    shows: { txmmTrail: '-10', txinTrail: '-0.39' },
    bars: { scTrail: -10 },
  },
  {
    why: 'below the diameter limit',
    box: 'txmmDiameter',
    text: '300',
    shows: { txmmDiameter: '400', txinDiameter: '15.75' },
    bars: { scDiameter: 400 },
  },
  {
    why: 'inches beyond the limit',
    box: 'txinDiameter',
    text: '40',
    shows: { txmmDiameter: '800', txinDiameter: '31.50' },
    bars: { scDiameter: 800 },
  },
  {
    why: '25 in is 635 mm',
    box: 'txinDiameter',
    text: '25',
    shows: { txmmDiameter: '635', txinDiameter: '25.00' },
    bars: { scDiameter: 635 },
  },
  {
    why: "held at the limit, then the trail gives way to the offset's limit",
    box: 'txinTrail',
    text: '-6',
    shows: { txmmTrail: '-73', txinTrail: '-2.86', txmmOffset: '200', txinOffset: '7.87' },
    bars: { scTrail: -73, scOffset: 200 },
  },
  {
    why: 'degrees with no factor',
    box: 'txRake',
    text: '30',
    shows: { txRake: '30.0' },
    bars: { scRake: 30 },
  },
  {
    why: 'a rake fraction that leaves the bar',
    box: 'txRake',
    text: '25.3',
    shows: { txRake: '25.3' },
    bars: { scRake: 25 },
  },
  {
    why: 'a rake fraction that moves the bar',
    box: 'txRake',
    text: '25.6',
    shows: { txRake: '26.0' },
    bars: { scRake: 26 },
  },
  {
    why: '4 in of trail settles on 102 mm',
    box: 'txinTrail',
    text: '4',
    shows: { txinTrail: '4.02', txmmTrail: '102', txmmOffset: '42', txinOffset: '1.64' },
    bars: { scTrail: 102, scOffset: 42 },
  },
];

test.describe('typed values', () => {
  for (const t of TYPED) {
    test(`${t.text} in ${t.box}: ${t.why}`, { tag: t.phone ? '@phone' : [] }, async ({ page }) => {
      await enter(page, t.box, t.text);
      await expectShown(page, t.shows);
      const s = await readState(page);
      for (const [bar, v] of Object.entries(t.bars)) expect(s.bars[bar].value, bar).toBe(v);
      // Enter sent one Tab: the next control in the window's order.
      const order = tabOrder(s);
      expect(s.focus).toBe(order[order.indexOf(t.box) + 1]);
    });
  }

  test('with the bar at 640, 640.4 keeps its fraction and 640.6 settles on 641', async ({
    page,
  }) => {
    await clickArrow(page, 'scDiameter', 1, 5);
    await expectShown(page, { txmmDiameter: '640', txinDiameter: '25.20' });
    await enter(page, 'txmmDiameter', '640.4');
    await expectShown(page, {
      txinDiameter: '25.21',
      txmmDiameter: '640',
      txmmOffset: '48',
      txinOffset: '1.90',
    });
    expect((await readState(page)).bars.scDiameter.value).toBe(640);
    await enter(page, 'txmmDiameter', '640.6');
    await expectShown(page, {
      txinDiameter: '25.24',
      txmmDiameter: '641',
      txmmOffset: '48',
      txinOffset: '1.91',
    });
    expect((await readState(page)).bars.scDiameter.value).toBe(641);
  });

  test('a value equal to a limit stays, one beyond is held, with the trail the unknown', async ({
    page,
  }) => {
    await page.locator('#opTrail').click();
    await enter(page, 'txmmOffset', '-50');
    await expectShown(page, {
      txmmOffset: '-50',
      txinOffset: '-1.97',
      txmmTrail: '203',
      txinTrail: '8.00',
    });
    await enter(page, 'txmmOffset', '-60');
    await expectShown(page, { txmmOffset: '-50', txmmTrail: '203' });
    expect((await readState(page)).bars.scOffset.value).toBe(-50);
  });

  test('a locked box of the unknown takes the focus and leaving it changes nothing', async ({
    page,
  }) => {
    await page.locator('#txmmOffset').click();
    expect(await focused(page)).toBe('txmmOffset');
    await page.keyboard.type('123');
    await page.keyboard.press('Enter');
    await settle(page);
    const s = await readState(page);
    expect(textsOf(s)).toEqual(START_TEXTS);
    expect(s.focus).toBe('scTrail');
  });

  test('text that is not a number is refused: the values stay and a message is announced', async ({
    page,
  }) => {
    await enter(page, 'txmmTrail', 'abc');
    const s = await readState(page);
    expect(textsOf(s)).toEqual(START_TEXTS);
    expect(barValues(s)).toEqual(START_BARS);
    await expect
      .poll(
        () =>
          page.evaluate(() => {
            const said = document.querySelector(
              '#fmGeo :is([role=status], [role=alert], [aria-live]):not(:empty)',
            );
            return said ? said.textContent : '';
          }),
        'the message announced',
      )
      .toMatch(/\S/);
  });

  test(
    'typing alone takes nothing in; a click on the background does',
    { tag: '@phone' },
    async ({ page }) => {
      await typeInto(page, 'txmmTrail', '97.3');
      await settle(page);
      await expectShown(page, { txmmTrail: '97.3', txmmOffset: '47' });
      await clickBackground(page);
      await expectShown(page, { txmmTrail: '97', txmmOffset: '46' });
      expect(await focused(page)).toBe('txinOffset');
    },
  );

  test('a click on a unit label neither moves the focus nor takes the box in', async ({ page }) => {
    await typeInto(page, 'txmmTrail', '97.3');
    for (const label of ['mm2', 'in1', 'deg']) {
      await page.locator(`#${label}`).click();
      await settle(page);
      expect(await focused(page), `after a click on ${label}`).toBe('txmmTrail');
    }
    await expectShown(page, { txmmTrail: '97.3', txmmOffset: '47' });
  });

  test('an option clicked while a box holds a typed value takes the value first', async ({
    page,
  }) => {
    await typeInto(page, 'txmmTrail', '97.3');
    await page.locator('#opWheel').click();
    await settle(page);
    await expectShown(page, { txmmTrail: '97', txmmOffset: '46', txmmDiameter: '635' });
    expectFittedTo(await readState(page), 'opWheel');
  });
});

test.describe('scroll bars', () => {
  test(
    'arrows step by one, the track by the large step, a disabled bar by nothing',
    { tag: '@phone' },
    async ({ page }) => {
      await clickArrow(page, 'scDiameter', 1);
      await expectShown(page, { txmmDiameter: '636' });
      await clickArrow(page, 'scRake', -1);
      await expectShown(page, { txRake: '24.0' });
      let p = await barParts(page, 'scTrail');
      await page.mouse.click(
        (p.thumb.x + p.thumb.width + p.track.x + p.track.width) / 2,
        p.track.y + p.track.height / 2,
      );
      await settle(page);
      await expectShown(page, { txmmTrail: '109' });
      p = await barParts(page, 'scTrail');
      await page.mouse.click((p.track.x + p.thumb.x) / 2, p.track.y + p.track.height / 2);
      await settle(page);
      await expectShown(page, { txmmTrail: '96' });
      // A disabled bar takes no click: it falls to the window, whose click sends a Tab.
      const before = await readState(page);
      await clickArrow(page, 'scOffset', 1);
      expect(await readState(page)).toEqual({ ...before, focus: 'scRake' });
    },
  );

  test(
    'the thumb drags: every step is taken in while dragging, and the end stays',
    { tag: '@phone' },
    async ({ page }) => {
      const p = await barParts(page, 'scRake');
      const start = centre(p.thumb);
      const perValue = (p.track.width - p.thumb.width) / 55;
      await page.mouse.move(start.x, start.y);
      await page.mouse.down();
      const seen = [];
      for (const rake of [30, 40, 20]) {
        await page.mouse.move(start.x + (rake - 25) * perValue, start.y);
        await settle(page);
        const s = await readState(page);
        expect(s.bars.scRake.value).toBe(rake);
        expect(s.boxes.txRake.text).toBe(`${rake}.0`);
        seen.push(s.boxes.txmmOffset.text);
      }
      await page.mouse.up();
      await settle(page);
      expect(new Set(seen).size, 'the offset follows every step').toBe(3);
      const s = await readState(page);
      expect(s.bars.scRake.value).toBe(20);
      expect(s.boxes.txmmOffset.text).toBe(seen[2]);
      expect(s.focus).toBe('scRake');
    },
  );

  test('a press and release on the thumb changes nothing, and keeps a typed fraction', async ({
    page,
  }) => {
    await enter(page, 'txmmTrail', '96.4');
    const before = textsOf(await readState(page));
    const p = await barParts(page, 'scTrail');
    const c = centre(p.thumb);
    await page.mouse.click(c.x, c.y);
    await settle(page);
    expect(textsOf(await readState(page))).toEqual(before);
    expect(before.txinTrail).toBe('3.80');
  });
});

test.describe('the unknown', () => {
  for (const option of OPTIONS) {
    test(
      `${option} fits the controls and changes no value`,
      { tag: option === 'opWheel' ? '@phone' : [] },
      async ({ page }) => {
        await page.locator(`#${option}`).click();
        await settle(page);
        const s = await readState(page);
        expectFittedTo(s, option);
        expect(textsOf(s)).toEqual(START_TEXTS);
        expect(barValues(s)).toEqual(START_BARS);
        expect(s.focus).toBe(option);
        // Clicked again: the same settings, nothing else.
        await page.locator(`#${option}`).click();
        await settle(page);
        expect(await readState(page)).toEqual(s);
      },
    );
  }

  test('arrow keys move through the option buttons, wrapping, and select as they go', async ({
    page,
  }) => {
    await page.locator('#opOffset').click();
    await page.keyboard.press('ArrowDown');
    await settle(page);
    expectFittedTo(await readState(page), 'opWheel');
    expect(await focused(page)).toBe('opWheel');
    await page.keyboard.press('ArrowUp');
    await page.keyboard.press('ArrowUp');
    await settle(page);
    expectFittedTo(await readState(page), 'opTrail');
    expect(await focused(page)).toBe('opTrail');
  });
});

test.describe('tab order', () => {
  const ORDER = {
    opOffset: [
      'txinDiameter',
      'txmmDiameter',
      'txRake',
      'txinTrail',
      'txmmTrail',
      'txinOffset',
      'txmmOffset',
      'scTrail',
      'scRake',
      'scDiameter',
      'opOffset',
      'comTire',
    ],
    opWheel: [
      'txinDiameter',
      'txmmDiameter',
      'txRake',
      'txinTrail',
      'txmmTrail',
      'txinOffset',
      'txmmOffset',
      'scOffset',
      'scTrail',
      'scRake',
      'opWheel',
    ],
    opRake: [
      'txinDiameter',
      'txmmDiameter',
      'txRake',
      'txinTrail',
      'txmmTrail',
      'txinOffset',
      'txmmOffset',
      'scOffset',
      'scTrail',
      'scDiameter',
      'opRake',
      'comTire',
    ],
    opTrail: [
      'txinDiameter',
      'txmmDiameter',
      'txRake',
      'txinTrail',
      'txmmTrail',
      'txinOffset',
      'txmmOffset',
      'scOffset',
      'scRake',
      'scDiameter',
      'opTrail',
      'comTire',
    ],
  };

  for (const [option, order] of Object.entries(ORDER)) {
    test(
      `with ${option} selected: Tab, Shift+Tab, the background click wrapping, and out of the page`,
      { tag: option === 'opOffset' ? '@phone' : [] },
      async ({ page }) => {
        await page.locator(`#${option}`).click();
        await page.locator('#txinDiameter').click();
        const forward = ['txinDiameter'];
        for (let i = 1; i < order.length; ++i) {
          await page.keyboard.press('Tab');
          forward.push(await focused(page));
        }
        expect(forward).toEqual(order);
        // The background click sends a Tab that wraps round to the first control.
        await clickBackground(page);
        expect(await focused(page)).toBe('txinDiameter');
        // Backwards from the last control.
        await page.locator(`#${order[order.length - 1]}`).focus();
        const backward = [order[order.length - 1]];
        for (let i = 1; i < order.length; ++i) {
          await page.keyboard.press('Shift+Tab');
          backward.push(await focused(page));
        }
        expect(backward).toEqual([...order].reverse());
        // The real Tab key leaves the window at the end of its order: no keyboard trap.
        await page.locator(`#${order[order.length - 1]}`).focus();
        await page.keyboard.press('Tab');
        const after = await page.evaluate(() =>
          document.getElementById('fmGeo').contains(document.activeElement),
        );
        expect(after).toBe(false);
      },
    );
  }
});

test.describe('tyre-size window', () => {
  async function estimate(page, size) {
    await page.locator('#comTire').click();
    await settle(page);
    expect(await focused(page)).toBe('Text1');
    for (let i = 0; i < 3; ++i) await typeInto(page, `Text${i + 1}`, size[i]);
    await page.locator('#comEstimate').click();
    await settle(page);
  }

  const SIZES = [
    { size: ['120', '70', '17'], mm: '600', inches: '23.62', offset: ['40', '1.57'] },
    { size: ['180', '55', '17'], mm: '630' },
    { size: ['90', '90', '21'], mm: '695' },
    { size: ['300', '40', '28'], mm: '800' },
    { size: ['50', '50', '5'], mm: '400' },
    { size: ['120', '70', '16.5'], mm: '587' },
  ];
  for (const t of SIZES) {
    test(
      `${t.size[0]}/${t.size[1]}-${t.size[2]} gives ${t.mm} mm and hides the window`,
      { tag: t.inches ? '@phone' : [] },
      async ({ page }) => {
        await estimate(page, t.size);
        const s = await readState(page);
        expect(s.boxes.txmmDiameter.text).toBe(t.mm);
        expect(s.bars.scDiameter.value).toBe(Number(t.mm));
        if (t.inches) expect(s.boxes.txinDiameter.text).toBe(t.inches);
        if (t.offset) expect([s.boxes.txmmOffset.text, s.boxes.txinOffset.text]).toEqual(t.offset);
        expect(s.tire.visible).toBe(false);
        // The focus is back on the control that had it.
        expect(s.focus).toBe('comTire');
        expect(
          await page.evaluate(() =>
            document.getElementById('Text1').checkVisibility({ visibilityProperty: true }),
          ),
          'Text1 shown',
        ).toBe(false);
      },
    );
  }

  test('opened again after an estimate, its boxes are empty; comTire keeps typed text', async ({
    page,
  }) => {
    await estimate(page, ['120', '70', '17']);
    await page.locator('#comTire').click();
    await settle(page);
    let s = await readState(page);
    expect(s.tire).toEqual({ visible: true, texts: ['', '', ''] });
    await typeInto(page, 'Text1', '130');
    await page.locator('#comTire').click();
    await settle(page);
    s = await readState(page);
    expect(s.tire).toEqual({ visible: true, texts: ['130', '', ''] });
  });

  test(
    'the close box and Escape close it, what was typed is lost, the focus goes back',
    { tag: '@phone' },
    async ({ page }) => {
      await page.locator('#txRake').click();
      await page.locator('#comTire').click();
      await typeInto(page, 'Text1', '130');
      await page.locator('#fmTire button:not(#comEstimate)').first().click();
      await settle(page);
      let s = await readState(page);
      expect(s.tire.visible).toBe(false);
      expect(s.focus).toBe('comTire');
      expect(textsOf(s)).toEqual(START_TEXTS);
      await page.locator('#comTire').click();
      await settle(page);
      s = await readState(page);
      expect(s.tire).toEqual({ visible: true, texts: ['', '', ''] });
      await page.keyboard.type('140');
      await page.keyboard.press('Escape');
      await settle(page);
      s = await readState(page);
      expect(s.tire.visible).toBe(false);
      expect(s.focus).toBe('comTire');
    },
  );

  test('a size that is not a number leaves both windows as they were', async ({ page }) => {
    await page.locator('#comTire').click();
    for (const [box, text] of [
      ['Text1', '120'],
      ['Text2', 'x'],
      ['Text3', '17'],
    ])
      await typeInto(page, box, text);
    await page.locator('#comEstimate').click();
    await settle(page);
    const s = await readState(page);
    expect(textsOf(s)).toEqual(START_TEXTS);
    expect(s.tire).toEqual({ visible: true, texts: ['120', 'x', '17'] });
  });

  test('with the diameter made the unknown meanwhile, an estimate is solved over', async ({
    page,
  }) => {
    await page.locator('#comTire').click();
    await page.locator('#opWheel').click();
    await settle(page);
    const s = await readState(page);
    expect(s.tire.visible).toBe(true);
    expect(s.comTire).toBe(false);
    for (const [box, text] of [
      ['Text1', '120'],
      ['Text2', '70'],
      ['Text3', '17'],
    ])
      await typeInto(page, box, text);
    await page.locator('#comEstimate').click();
    await settle(page);
    const after = await readState(page);
    expect(after.tire.visible).toBe(false);
    expect(textsOf(after)).toEqual(START_TEXTS);
  });

  test(
    'a box left for the tyre window is taken in only when the focus moves on in its own window',
    { tag: '@phone' },
    async ({ page }) => {
      await page.locator('#comTire').click();
      await typeInto(page, 'txmmTrail', '97.3');
      // Into the other window: the box keeps its text, nothing is taken in.
      await page.locator('#Text1').click();
      await settle(page);
      let s = await readState(page);
      expect(s.focus).toBe('Text1');
      expect([s.boxes.txmmTrail.text, s.boxes.txmmOffset.text]).toEqual(['97.3', '47']);
      // Back in the main window, a click on its background moves the focus on from the box.
      await clickBackground(page);
      s = await readState(page);
      expect([s.boxes.txmmTrail.text, s.boxes.txmmOffset.text]).toEqual(['97', '46']);
      expect(s.focus).toBe('txinOffset');
    },
  );
});
