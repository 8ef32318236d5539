// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// Any screen: at the window's layout size where the viewport holds it, every control at its
// place and size in twips (15 to the CSS pixel); narrower, the controls reflow with no
// horizontal scrolling, nothing cut off and touch targets a finger can hit.
'use strict';

const { test, expect } = require('@playwright/test');
const { BOXES, BARS, OPTIONS, TIRE_BOXES, openPage } = require('./lib/page');

const CONTROLS = [...BOXES, ...BARS, ...OPTIONS, 'comTire'];
const TIRE_CONTROLS = [...TIRE_BOXES, 'comEstimate'];

// Left, top, width, height in twips, as the window is laid out.
const PLACES = {
  txinDiameter: [7560, 3120, 735, 285], txmmDiameter: [8600, 3120, 735, 285],
  txRake: [7560, 4080, 735, 285], txinTrail: [7560, 5040, 735, 285], txmmTrail: [8595, 5040, 735, 285],
  txinOffset: [7560, 6000, 735, 285], txmmOffset: [8598, 6000, 735, 285],
  scDiameter: [5640, 3480, 3975, 255], scRake: [5640, 4440, 3975, 255],
  scTrail: [5640, 5400, 3975, 255], scOffset: [5640, 6360, 3975, 255],
  comTire: [6360, 1800, 3015, 495],
};
const OPTION_PLACES = {
  opWheel: [5640, 3143, 1334, 255], opRake: [5640, 4080, 975, 255],
  opTrail: [5640, 5063, 855, 255], opOffset: [5640, 6023, 1095, 255],
};

// Everything that could make the page scroll sideways or cut a control off, at the
// viewport's width: the controls' boxes and whether their text shows whole.
function overflow(page, ids) {
  return page.evaluate((controls) => {
    const width = document.documentElement.clientWidth;
    const problems = [];
    const scroller = document.scrollingElement;
    if (scroller.scrollWidth > width) problems.push(`the page is ${scroller.scrollWidth} px wide in ${width}`);
    for (const id of controls) {
      const e = document.getElementById(id);
      if (!e.checkVisibility()) continue;
      const target = e.type === 'radio' ? e.closest('label') || e : e;
      const r = target.getBoundingClientRect();
      if (r.left < -0.5 || r.right > width + 0.5) problems.push(`${id} spans ${r.left} to ${r.right}`);
      if (e.tagName === 'INPUT' && e.type === 'text' && e.scrollWidth > e.clientWidth + 1) {
        problems.push(`${id} cuts its text "${e.value}" off`);
      }
      if (target.tagName !== 'INPUT' && (target.scrollWidth > target.clientWidth + 1
        || target.scrollHeight > target.clientHeight + 1)) {
        problems.push(`${id} cuts its caption off`);
      }
    }
    return problems;
  }, ids);
}

// Touch targets smaller than a finger, where the layout is the phone's.
function smallTargets(page, ids) {
  return page.evaluate((controls) => controls.flatMap((id) => {
    const e = document.getElementById(id);
    if (!e.checkVisibility()) return [];
    const target = e.type === 'radio' ? e.closest('label') || e : e;
    const r = target.getBoundingClientRect();
    return r.height < 44 - 0.5 ? [`${id} is ${r.height} px high`] : [];
  }), ids);
}

async function openTire(page) {
  await page.locator('#comTire').click();
  await expect(page.locator('#fmTire')).toBeVisible();
}

test.describe('layout', () => {
  test.skip(({ isMobile }) => isMobile, 'widths are set one by one here');

  test('where the viewport holds the window, every control at its place and size', async ({ page }) => {
    await page.setViewportSize({ width: 1280, height: 800 });
    await openPage(page);
    const got = await page.evaluate(({ places, options }) => {
      const client = document.getElementById('txinDiameter').offsetParent;
      const c = client.getBoundingClientRect();
      const origin = { x: c.x + client.clientLeft, y: c.y + client.clientTop };
      const box = (e) => {
        const r = e.getBoundingClientRect();
        return [r.x - origin.x, r.y - origin.y, r.width, r.height];
      };
      const out = { client: [client.clientWidth, client.clientHeight], controls: {} };
      for (const id of Object.keys(places)) out.controls[id] = box(document.getElementById(id));
      for (const id of Object.keys(options)) out.controls[id] = box(document.getElementById(id).closest('label'));
      const w = document.getElementById('fmGeo').getBoundingClientRect();
      out.centred = Math.abs((w.left + w.right) / 2 - document.documentElement.clientWidth / 2);
      return out;
    }, { places: PLACES, options: OPTION_PLACES });
    expect(got.client).toEqual([659, 499]);
    expect(got.centred).toBeLessThan(1);
    for (const [id, twips] of Object.entries({ ...PLACES, ...OPTION_PLACES })) {
      const px = twips.map((t) => t / 15);
      got.controls[id].forEach((v, i) => {
        expect(Math.abs(v - px[i]), `${id} ${['left', 'top', 'width', 'height'][i]} ${v}, not ${px[i]}`)
          .toBeLessThanOrEqual(1);
      });
    }
  });

  for (const width of [320, 375, 414, 600, 660, 1024]) {
    test(`at ${width} CSS px: no sideways scrolling, nothing cut off${width < 659 ? ', targets a finger can hit' : ''}`,
      async ({ browser }) => {
        const context = await browser.newContext({
          viewport: { width, height: 740 }, isMobile: width < 659, hasTouch: width < 659,
        });
        const page = await context.newPage();
        try {
          await openPage(page);
          expect(await overflow(page, CONTROLS)).toEqual([]);
          if (width < 659) expect(await smallTargets(page, CONTROLS)).toEqual([]);
          await openTire(page);
          expect(await overflow(page, [...CONTROLS, ...TIRE_CONTROLS])).toEqual([]);
          if (width < 659) expect(await smallTargets(page, TIRE_CONTROLS)).toEqual([]);
        } finally {
          await context.close();
        }
      });
  }

  test('a dark browser keeps the window\'s own light colours', async ({ browser }) => {
    const context = await browser.newContext({ colorScheme: 'dark' });
    const page = await context.newPage();
    try {
      await openPage(page);
      const look = await page.evaluate(() => {
        const client = document.getElementById('txinDiameter').offsetParent;
        const box = getComputedStyle(document.getElementById('txmmTrail'));
        return {
          scheme: getComputedStyle(document.documentElement).colorScheme,
          window: getComputedStyle(client).backgroundColor,
          box: [box.backgroundColor, box.color],
        };
      });
      expect(look.scheme).toBe('light');
      expect(look.window).toBe('rgb(224, 224, 224)');
      expect(look.box).toEqual(['rgb(255, 255, 255)', 'rgb(0, 0, 0)']);
    } finally {
      await context.close();
    }
  });
});
