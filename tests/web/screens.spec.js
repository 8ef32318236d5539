// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The whole calculator in view on the screens people use, phones upright and on their side,
// tablets, laptops and desktops, one page load each: every control used with the side view
// (the wheel, the axle, the steering axis at the ground, the trail marks and the offset
// line) whole in sight, and from 1280 x 650 up all of them at once, unscrolled; targets for
// a pointer and a finger; nothing cut or scrolling sideways; the tyre-size window whole in
// sight as it opens, and clear of the main window's controls where it is no sheet; nothing
// moving when the calculator arrives; WCAG 2.2 AA. And a phone turned with a value being
// typed keeps everything. Chromium over the whole table, the other engines at a phone either
// way and a laptop.
'use strict';

const { test, expect, ENGINE } = require('./lib/engine');
const { DIAGRAM, openPage, readState, typeInto } = require('./lib/page');
const { controlsOf } = require('./lib/windows');
const { axeViolations } = require('./lib/axe');

const TARGET_KINDS = ['TextBox', 'ScrollBar', 'OptionButton', 'CommandButton'];
const CONTROLS = TARGET_KINDS.flatMap((kind) => controlsOf('fmGeo', kind));
const MAIN_BOXES = controlsOf('fmGeo', 'TextBox');
const TIRE_BOXES = controlsOf('fmTire', 'TextBox');
// The longest texts the main window's boxes show: a trail of -150 mm, 300 mm in inches.
const LONGEST = ['-150', '11.81', '-5.91', '-1.97'];
// What must show of the tyre-size window as it opens.
const TIRE_PARTS = [
  'fmTire-title',
  'fmTire-close',
  ...TIRE_BOXES,
  ...controlsOf('fmTire', 'CommandButton'),
];

// Width, height, pointer (a finger or a mouse) and the arrangement the page chooses: the
// main window in its own proportions ('window'), the rows beside the side view ('beside')
// or under it ('under').
const SCREENS = [
  [320, 480, 'finger', 'under'],
  [320, 568, 'finger', 'under'],
  [360, 740, 'finger', 'under'],
  [375, 667, 'finger', 'under'],
  [390, 844, 'finger', 'under'],
  [568, 320, 'finger', 'beside'],
  [667, 375, 'finger', 'beside'],
  [844, 390, 'finger', 'beside'],
  [915, 412, 'finger', 'beside'],
  [768, 1024, 'finger', 'under'],
  [1024, 768, 'finger', 'beside'],
  [800, 600, 'mouse', 'beside'],
  [1024, 600, 'mouse', 'beside'],
  [1280, 650, 'mouse', 'beside'],
  [1366, 657, 'mouse', 'beside'],
  [1280, 710, 'mouse', 'beside'],
  [1280, 720, 'mouse', 'window'],
  [1024, 768, 'mouse', 'window'],
  [1366, 768, 'mouse', 'window'],
  [1536, 864, 'mouse', 'window'],
  [1920, 1080, 'mouse', 'window'],
  [2560, 1300, 'mouse', 'window'],
];
// The other engines' drivers have no finger: their phones are narrow windows under a mouse.
const ELSEWHERE = [
  [375, 667, 'mouse', 'under'],
  [667, 375, 'mouse', 'beside'],
  [1280, 650, 'mouse', 'beside'],
];

// Everything the page's layout must hold at this size, as a list of what is wrong: each of
// `controls` scrolled to with the side view whole in sight, and with `unscrolled` all of
// them and the side view in sight at load; the boxes' own texts, and the main window's
// longest, shown whole; targets; nothing sideways.
function problemsIn(page, { controls, boxes, longest, parts, unscrolled }) {
  return page.evaluate(
    ({ controls, boxes, longest, parts, unscrolled }) => {
      // A box in a hidden window shows nothing.
      boxes = boxes.filter((id) => document.getElementById(id).checkVisibility());
      const out = [];
      const view = {
        width: document.documentElement.clientWidth,
        height: document.documentElement.clientHeight,
      };
      const byId = (id) => document.getElementById(id);
      const targetOf = (id) => (byId(id).type === 'radio' ? byId(id).closest('label') : byId(id));
      const inView = (r) =>
        r.left >= -0.5 &&
        r.top >= -0.5 &&
        r.right <= view.width + 0.5 &&
        r.bottom <= view.height + 0.5;
      const overlap = (a, b) =>
        a.left < b.right - 0.5 &&
        b.left < a.right - 0.5 &&
        a.top < b.bottom - 0.5 &&
        b.top < a.bottom - 0.5;
      const fmt = (r) =>
        `${Math.round(r.left)},${Math.round(r.top)} to ${Math.round(r.right)},${Math.round(r.bottom)}`;

      // The side view: its parts on the page, where the diagram maps its units linearly onto
      // its box, and the part of the box its clip leaves showing.
      const svg = byId('diagram');
      const sideView = () => {
        const box = svg.getBoundingClientRect();
        const [, , units, unitsDown] = svg.getAttribute('viewBox').split(' ').map(Number);
        const px = (x, y) => ({
          x: box.left + (x * box.width) / units,
          y: box.top + (y * box.height) / unitsDown,
        });
        const num = (e, a) => Number(e.getAttribute(a));
        const rects = {};
        for (const id of parts) {
          const e = byId(id);
          let a;
          let b;
          if (e.tagName === 'ellipse') {
            a = px(num(e, 'cx') - num(e, 'rx'), num(e, 'cy') - num(e, 'ry'));
            b = px(num(e, 'cx') + num(e, 'rx'), num(e, 'cy') + num(e, 'ry'));
          } else if (id === 'lnRake') {
            // Only where the steering axis meets the ground: above, it may leave the view.
            a = px(num(e, 'x1'), num(e, 'y1'));
            b = a;
          } else {
            a = px(num(e, 'x1'), num(e, 'y1'));
            b = px(num(e, 'x2'), num(e, 'y2'));
          }
          rects[id] = {
            left: Math.min(a.x, b.x),
            top: Math.min(a.y, b.y),
            right: Math.max(a.x, b.x),
            bottom: Math.max(a.y, b.y),
          };
        }
        const clip = getComputedStyle(svg).clipPath;
        let shown = box;
        if (clip !== 'none') {
          const m = /^inset\(([^)]*)\)$/.exec(clip);
          const v = m
            ? m[1]
                .trim()
                .split(/\s+/)
                .map((s) => (/^-?[\d.]+(px)?$/.test(s) ? parseFloat(s) : NaN))
            : [];
          const [t, r = t, bm = t, l = r] = v;
          if (!m || [t, r, bm, l].some(Number.isNaN))
            throw new Error(`the diagram's clip ${clip} is not an inset in pixels`);
          shown = {
            left: box.left + l,
            top: box.top + t,
            right: box.right - r,
            bottom: box.bottom - bm,
          };
        }
        const all = Object.values(rects);
        const union = {
          left: Math.min(...all.map((r) => r.left)),
          top: Math.min(...all.map((r) => r.top)),
          right: Math.max(...all.map((r) => r.right)),
          bottom: Math.max(...all.map((r) => r.bottom)),
        };
        return { rects, shown, union };
      };
      const sideViewProblems = (when) => {
        const { rects, shown } = sideView();
        const wrong = [];
        for (const [id, r] of Object.entries(rects)) {
          if (!inView(r)) wrong.push(`${when}: ${id} (${fmt(r)}) is out of the viewport`);
          if (
            r.left < shown.left - 0.5 ||
            r.top < shown.top - 0.5 ||
            r.right > shown.right + 0.5 ||
            r.bottom > shown.bottom + 0.5
          ) {
            wrong.push(`${when}: ${id} (${fmt(r)}) is cut by the side view's edge (${fmt(shown)})`);
          }
        }
        return wrong;
      };
      // The wheel stays a circle on the page.
      {
        const w = byId('clDiameter').getBoundingClientRect();
        if (Math.abs(w.width - w.height) > 1) out.push(`the wheel is ${w.width} x ${w.height}`);
      }

      // From 1280 x 650 up, at load: every control and the whole side view, unscrolled.
      if (unscrolled) {
        if (scrollX !== 0 || scrollY !== 0) out.push(`scrolled to ${scrollX}, ${scrollY} at load`);
        for (const id of controls) {
          const r = targetOf(id).getBoundingClientRect();
          if (!inView(r)) out.push(`at load, ${id} (${fmt(r)}) is out of the viewport`);
        }
        out.push(...sideViewProblems('at load'));
      }

      // Every control in reach with the side view whole in sight: the control scrolled to as
      // the browser scrolls to it (the focus does the same), nothing over it, and the side
      // view's parts all showing, clear of it.
      for (const id of controls) {
        const target = targetOf(id);
        target.scrollIntoView({ block: 'nearest', inline: 'nearest', behavior: 'instant' });
        const r = target.getBoundingClientRect();
        if (!inView(r)) out.push(`${id} (${fmt(r)}) does not come into the viewport`);
        const hit = document.elementFromPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        if (!hit || !target.contains(hit))
          out.push(`${id} is under ${hit && (hit.id || hit.tagName)}`);
        out.push(...sideViewProblems(`with ${id} in sight`));
        const { union } = sideView();
        if (overlap(r, union))
          out.push(`${id} (${fmt(r)}) lies over the side view (${fmt(union)})`);
      }
      scrollTo(0, 0);

      // Nothing sideways, no caption or text cut.
      const scroller = document.scrollingElement;
      if (scroller.scrollWidth > view.width)
        out.push(`the page is ${scroller.scrollWidth} px wide in ${view.width}`);
      for (const e of document.querySelectorAll('#windows :is(label, button, h1, h2)')) {
        if (!e.checkVisibility()) continue;
        if (e.scrollWidth > e.clientWidth + 1 || e.scrollHeight > e.clientHeight + 1)
          out.push(`${e.id} cuts its caption`);
      }
      for (const id of boxes) {
        const e = byId(id);
        const kept = e.value;
        for (const text of [kept, ...(e.classList.contains('size') ? [] : longest)]) {
          e.value = text;
          if (e.scrollWidth > e.clientWidth + 1) out.push(`${id} cuts "${text}" off`);
        }
        e.value = kept;
      }

      // Targets: 24 x 24 CSS px for any pointer; for a finger, 44 px high.
      const finger = matchMedia('(pointer: coarse)').matches;
      const check = (what, e, fingerToo) => {
        const r = e.getBoundingClientRect();
        if (r.width < 24 - 0.01 || r.height < 24 - 0.01)
          out.push(`${what} is ${r.width} x ${r.height}`);
        if (finger && fingerToo && r.height < 44 - 0.01)
          out.push(`${what} is ${r.height} px high for a finger`);
      };
      for (const e of document.querySelectorAll(
        '#windows :is(input, button, .bar, label.option)',
      )) {
        if (!e.checkVisibility()) continue;
        const what = e.id || e.closest('[id]').id;
        check(what, e, true);
        if (e.classList.contains('bar')) {
          e.querySelectorAll('.arrow').forEach((a, i) => check(`${what} arrow ${i}`, a, true));
          check(`${what} thumb`, e.querySelector('.thumb'), true);
        }
      }
      return out;
    },
    { controls, boxes, longest, parts, unscrolled },
  );
}

// The arrangement the page chose: the window in its own proportions, or the rows beside the
// side view or under it (the side view being the diagram's box within its margins).
function arrangement(page) {
  return page.evaluate(() => {
    const client = document.getElementById('fmGeo-client');
    if (getComputedStyle(client).display !== 'grid') return 'window';
    const svg = document.getElementById('diagram');
    const box = svg.getBoundingClientRect();
    const m = getComputedStyle(svg);
    const side = {
      right: box.right + parseFloat(m.marginRight),
      bottom: box.bottom + parseFloat(m.marginBottom),
    };
    const rows = document.getElementById('comTire').getBoundingClientRect();
    if (rows.left >= side.right - 0.5) return 'beside';
    return rows.top >= side.bottom - 0.5 ? 'under' : 'over the side view';
  });
}

// The tyre-size window's title, close box, boxes and button in sight, nothing over them.
function tireProblems(page) {
  return page.evaluate((ids) => {
    const out = [];
    const view = {
      width: document.documentElement.clientWidth,
      height: document.documentElement.clientHeight,
    };
    for (const id of ids) {
      const e = document.getElementById(id);
      const r = e.getBoundingClientRect();
      if (
        r.left < -0.5 ||
        r.top < -0.5 ||
        r.right > view.width + 0.5 ||
        r.bottom > view.height + 0.5
      ) {
        out.push(`${id} spans ${r.left},${r.top} to ${r.right},${r.bottom}`);
        continue;
      }
      const hit = document.elementFromPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
      if (!hit || !e.contains(hit)) out.push(`${id} is under ${hit && (hit.id || hit.tagName)}`);
    }
    // Beside the main window, below it or over its side view, it covers none of its controls.
    const dialog = document.getElementById('fmTire');
    if (getComputedStyle(dialog).position !== 'fixed') {
      const d = dialog.getBoundingClientRect();
      for (const e of document.querySelectorAll(
        '#fmGeo-client > :not(svg, .spoken-only, .refusal)',
      )) {
        const r = e.getBoundingClientRect();
        if (r.left < d.right && d.left < r.right && r.top < d.bottom && d.top < r.bottom)
          out.push(`the tyre window covers ${e.id}`);
      }
    }
    return out;
  }, TIRE_PARTS);
}

// The layout shifts since the page began, where the browser measures them.
function layoutShift(page) {
  return page.evaluate(
    () =>
      new Promise((done) => {
        if (!PerformanceObserver.supportedEntryTypes.includes('layout-shift')) {
          done(null);
          return;
        }
        let sum = 0;
        new PerformanceObserver((list) => {
          for (const e of list.getEntries()) if (!e.hadRecentInput) sum += e.value;
        }).observe({ type: 'layout-shift', buffered: true });
        requestAnimationFrame(() => setTimeout(() => done(sum), 0));
      }),
  );
}

async function openTire(page) {
  await page.locator('#comTire').click();
  await page.waitForFunction(() => document.getElementById('fmTire').checkVisibility());
}

const screens = ENGINE === 'chromium' ? SCREENS : ELSEWHERE;
for (const [width, height, pointer, expected] of screens) {
  const finger = pointer === 'finger';
  test.describe(`at ${width} x ${height} under a ${pointer}`, () => {
    test.use({
      viewport: { width, height },
      ...(ENGINE === 'chromium' ? { isMobile: finger, hasTouch: finger } : {}),
    });

    test(`${expected === 'window' ? 'the main window in its own proportions' : `the rows ${expected} the side view`}: all in view, targets, nothing cut or moving, the tyre window in sight`, async ({
      page,
    }) => {
      await openPage(page);
      const shift = await layoutShift(page);
      if (shift !== null) expect(shift, 'the layout shift from the first paint to ready').toBe(0);
      expect(await arrangement(page)).toBe(expected);
      const unscrolled = !finger && width >= 1280 && height >= 650;
      const args = {
        controls: CONTROLS,
        boxes: [...MAIN_BOXES, ...TIRE_BOXES],
        longest: LONGEST,
        parts: DIAGRAM,
        unscrolled,
      };
      expect(await problemsIn(page, args)).toEqual([]);
      if (ENGINE === 'chromium')
        expect(await axeViolations(page), 'axe, the tyre window closed').toEqual([]);

      await openTire(page);
      expect(await tireProblems(page)).toEqual([]);
      expect(await problemsIn(page, { ...args, controls: [], unscrolled: false })).toEqual([]);
      if (ENGINE === 'chromium')
        expect(await axeViolations(page), 'axe, the tyre window open').toEqual([]);
    });
  });
}

test.describe('a phone turned', () => {
  test.skip(ENGINE !== 'chromium', "the other engines' drivers do not turn a window");
  test.use({ viewport: { width: 375, height: 667 }, isMobile: true, hasTouch: true });

  test('keeps every value, the unknown, the focus, the open tyre window and the text being typed', async ({
    page,
  }) => {
    await openPage(page);
    await typeInto(page, 'txmmTrail', '110');
    await page.keyboard.press('Enter');
    await page.locator('#opRake').click();
    await openTire(page);
    await typeInto(page, 'Text1', '12');
    const before = await readState(page);
    expect(before.focus).toBe('Text1');
    expect(before.tire.texts[0]).toBe('12');
    for (const [w, h, rows] of [
      [667, 375, 'beside'],
      [375, 667, 'under'],
      [667, 375, 'beside'],
    ]) {
      await page.setViewportSize({ width: w, height: h });
      await page.evaluate(
        () => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))),
      );
      expect(await readState(page), `at ${w} x ${h}`).toEqual(before);
      expect(
        await page.evaluate(() => [
          document.getElementById('Text1').selectionStart,
          document.getElementById('Text1').selectionEnd,
        ]),
      ).toEqual([2, 2]);
      expect(await arrangement(page), `at ${w} x ${h}`).toBe(rows);
      expect(await tireProblems(page), `at ${w} x ${h}`).toEqual([]);
    }
    // Typing goes on where it was.
    await page.keyboard.type('0');
    expect((await readState(page)).tire.texts[0]).toBe('120');
  });
});

test.describe('the side view at the limits', () => {
  test.use({
    viewport: { width: 375, height: 667 },
    ...(ENGINE === 'chromium' ? { isMobile: true, hasTouch: true } : {}),
  });

  test('the largest wheel, the longest trail either way, offset and rake at their ends: the side view shows them whole', async ({
    page,
  }) => {
    await openPage(page);
    const steps = [
      ['txmmDiameter', '800'],
      ['txmmTrail', '-150'],
      ['txmmTrail', '300'],
      ['opTrail'],
      ['txRake', '65'],
      ['txmmOffset', '200'],
      ['txRake', '10'],
      ['txmmOffset', '-50'],
      ['txmmDiameter', '400'],
    ];
    for (const [id, text] of steps) {
      if (text === undefined) {
        await page.locator(`#${id}`).click();
      } else {
        await typeInto(page, id, text);
        await page.keyboard.press('Enter');
      }
      // Seen from the box just changed, at the foot of the rows.
      expect(
        await problemsIn(page, {
          controls: ['txmmOffset'],
          boxes: [],
          longest: [],
          parts: DIAGRAM,
          unscrolled: false,
        }),
        `after ${id} ${text ?? 'clicked'}`,
      ).toEqual([]);
    }
    const s = await readState(page);
    expect([s.option, s.boxes.txmmDiameter.text, s.boxes.txRake.text]).toEqual([
      'opTrail',
      '400',
      '10.0',
    ]);
  });
});
