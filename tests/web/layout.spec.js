// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// Any screen: where the viewport holds the main window at the page's scale, 10 twips to the
// CSS pixel, every control of both windows at its place and size as the desktop window has
// it, in proportion; narrower, the controls reflow with no horizontal scrolling, nothing cut
// off and touch targets a finger can hit. Every target a pointer can hit at any width.
'use strict';

const { test, expect } = require('@playwright/test');
const { BARS, openPage } = require('./lib/page');
const { Desktop } = require('./lib/replay');
const { TABLES, controlsOf } = require('./lib/windows');

// Every control a pointer or a finger may take, from the windows' tables.
const TARGET_KINDS = ['TextBox', 'ScrollBar', 'OptionButton', 'CommandButton'];
const CONTROLS = TARGET_KINDS.flatMap((kind) => controlsOf('fmGeo', kind));
const TIRE_CONTROLS = TARGET_KINDS.flatMap((kind) => controlsOf('fmTire', kind));

// The page draws the windows at 10 twips to the CSS pixel, the desktop at 15 to its pixel.
const PAGE_TWIPS_PER_PIXEL = 10;
// Below this width the main window at that scale, its frame and a scroll bar do not fit:
// the narrow layout's rows stand there.
const NARROW_BELOW = 1010;

// The desktop window's controls, each window's client area and every control's rectangle in
// it, with the tyre-size window open.
async function desktopGeometry() {
  const desktop = new Desktop('en_US.UTF-8');
  try {
    await desktop.send({ do: 'tireOpen' });
    return (await desktop.send({ do: 'geometry' })).geometry;
  } finally {
    desktop.close();
  }
}

// The page's rectangle for each named control of a window, in CSS pixels from its client
// area's top-left corner; an option button stands as its label, caption and button together.
function pageGeometry(page, windowName, names) {
  return page.evaluate(
    ({ windowName, names }) => {
      const client = document.getElementById(`${windowName}-client`);
      const c = client.getBoundingClientRect();
      const origin = { x: c.x + client.clientLeft, y: c.y + client.clientTop };
      const controls = {};
      for (const id of names) {
        const e = document.getElementById(id);
        if (!e) continue;
        const target = e.type === 'radio' ? e.closest('label') : e;
        const r = target.getBoundingClientRect();
        controls[id] = [r.x - origin.x, r.y - origin.y, r.width, r.height];
      }
      return { client: [client.clientWidth, client.clientHeight], controls };
    },
    { windowName, names },
  );
}

// Everything that could make the page scroll sideways or cut a control off, at the
// viewport's width: the controls' boxes and whether their text shows whole.
function overflow(page, ids) {
  return page.evaluate((controls) => {
    const width = document.documentElement.clientWidth;
    const problems = [];
    const scroller = document.scrollingElement;
    if (scroller.scrollWidth > width)
      problems.push(`the page is ${scroller.scrollWidth} px wide in ${width}`);
    for (const id of controls) {
      const e = document.getElementById(id);
      if (!e.checkVisibility()) continue;
      const target = e.type === 'radio' ? e.closest('label') || e : e;
      const r = target.getBoundingClientRect();
      if (r.left < -0.5 || r.right > width + 0.5)
        problems.push(`${id} spans ${r.left} to ${r.right}`);
      if (e.tagName === 'INPUT' && e.type === 'text' && e.scrollWidth > e.clientWidth + 1) {
        problems.push(`${id} cuts its text "${e.value}" off`);
      }
      if (
        target.tagName !== 'INPUT' &&
        (target.scrollWidth > target.clientWidth + 1 ||
          target.scrollHeight > target.clientHeight + 1)
      ) {
        problems.push(`${id} cuts its caption off`);
      }
    }
    return problems;
  }, ids);
}

// Touch targets smaller than a finger, where the layout is the phone's.
function smallTargets(page, ids) {
  return page.evaluate(
    (controls) =>
      controls.flatMap((id) => {
        const e = document.getElementById(id);
        if (!e.checkVisibility()) return [];
        const target = e.type === 'radio' ? e.closest('label') || e : e;
        const r = target.getBoundingClientRect();
        return r.height < 44 - 0.5 ? [`${id} is ${r.height} px high`] : [];
      }),
    ids,
  );
}

async function openTire(page) {
  await page.locator('#comTire').click();
  await expect(page.locator('#fmTire')).toBeVisible();
}

test.describe('layout', () => {
  test.skip(({ isMobile }) => isMobile, 'widths are set one by one here');

  for (const [width, height] of [
    [1280, 800],
    [1366, 768],
    [1024, 768],
  ]) {
    test(`at ${width} x ${height}, every control of both windows at the desktop's place and size, at the page's scale`, async ({
      page,
    }) => {
      const desktop = await desktopGeometry();
      const scale = desktop.twipsPerPixel / PAGE_TWIPS_PER_PIXEL;
      await page.setViewportSize({ width, height });
      await openPage(page);
      await openTire(page);
      for (const windowName of ['fmGeo', 'fmTire']) {
        const want = desktop[windowName];
        expect(want, `the desktop shows ${windowName}`).toBeTruthy();
        const names = Object.keys(want.controls);
        const got = await pageGeometry(page, windowName, names);
        expect(Object.keys(got.controls).sort(), `${windowName}'s controls on the page`).toEqual(
          names.sort(),
        );
        // The desktop rounds each edge to its whole pixel, half a pixel at most, which is
        // three quarters of a pixel at the page's scale.
        const near = (what, v, desktopPixels) => {
          const px = desktopPixels * scale;
          expect(Math.abs(v - px), `${what} ${v}, not ${px}`).toBeLessThanOrEqual(1);
        };
        want.client.forEach((v, i) =>
          near(`${windowName} ${['width', 'height'][i]}`, got.client[i], v),
        );
        for (const [id, { rect }] of Object.entries(want.controls)) {
          rect.forEach((v, i) =>
            near(`${id} ${['left', 'top', 'width', 'height'][i]}`, got.controls[id][i], v),
          );
        }
      }
      const centred = await page.evaluate(() => {
        const w = document.getElementById('fmGeo').getBoundingClientRect();
        return Math.abs((w.left + w.right) / 2 - document.documentElement.clientWidth / 2);
      });
      expect(centred).toBeLessThan(1);
    });
  }

  for (const [width, height] of [
    [1280, 800],
    [1024, 768],
    [390, 844],
    [320, 640],
  ]) {
    test(`at ${width} x ${height}, every target at least 24 x 24 CSS px, the scroll bars' parts too`, async ({
      browser,
    }) => {
      const narrow = width < NARROW_BELOW;
      const context = await browser.newContext({
        viewport: { width, height },
        isMobile: narrow,
        hasTouch: narrow,
      });
      const page = await context.newPage();
      try {
        await openPage(page);
        await openTire(page);
        const small = await page.evaluate(
          ({ bars }) => {
            const out = [];
            const check = (what, e) => {
              const r = e.getBoundingClientRect();
              if (r.width < 24 - 0.01 || r.height < 24 - 0.01)
                out.push(`${what} is ${r.width} x ${r.height}`);
            };
            const targets = document.querySelectorAll(
              '#windows :is(input, button, [role=slider], label.option)',
            );
            for (const e of targets) check(e.id || e.closest('[id]').id, e);
            for (const id of bars) {
              const bar = document.getElementById(id);
              bar.querySelectorAll('.arrow').forEach((a, i) => check(`${id} arrow ${i}`, a));
              check(`${id} thumb`, bar.querySelector('.thumb'));
            }
            return out;
          },
          { bars: BARS },
        );
        expect(small).toEqual([]);
      } finally {
        await context.close();
      }
    });
  }

  for (const width of [320, 390, 414]) {
    test(`at ${width} CSS px the tyre window's title reads whole`, async ({ browser }) => {
      const context = await browser.newContext({
        viewport: { width, height: 740 },
        isMobile: true,
        hasTouch: true,
      });
      const page = await context.newPage();
      try {
        await openPage(page);
        await openTire(page);
        const title = await page.evaluate(() => {
          const h = document.getElementById('fmTire-title');
          const bar = h.parentElement.getBoundingClientRect();
          const r = h.getBoundingClientRect();
          // Where the last letter stands: on the screen and inside the title bar.
          const range = document.createRange();
          range.setStart(h.firstChild, h.firstChild.length - 1);
          range.setEnd(h.firstChild, h.firstChild.length);
          const last = range.getBoundingClientRect();
          return {
            text: h.textContent,
            cut: h.scrollWidth > h.clientWidth + 1 || h.scrollHeight > h.clientHeight + 1,
            inBar: r.top >= bar.top - 0.5 && r.bottom <= bar.bottom + 0.5,
            lastShown:
              last.right <= document.documentElement.clientWidth + 0.5 &&
              last.bottom <= bar.bottom + 0.5 &&
              last.width > 0,
            ellipsis: getComputedStyle(h).textOverflow,
          };
        });
        expect(title).toEqual({
          text: 'Estimate Diameter From Metric Tire Size',
          cut: false,
          inBar: true,
          lastShown: true,
          ellipsis: 'clip',
        });
      } finally {
        await context.close();
      }
    });
  }

  for (const width of [320, 375, 414, 600, 660, 800, 1009, 1024]) {
    const narrow = width < NARROW_BELOW;
    test(`at ${width} CSS px: no sideways scrolling, nothing cut off${narrow ? ', targets a finger can hit' : ''}`, async ({
      browser,
    }) => {
      const context = await browser.newContext({
        viewport: { width, height: 740 },
        isMobile: width < 659,
        hasTouch: width < 659,
      });
      const page = await context.newPage();
      try {
        await openPage(page);
        expect(await overflow(page, CONTROLS)).toEqual([]);
        if (narrow) expect(await smallTargets(page, CONTROLS)).toEqual([]);
        await openTire(page);
        expect(await overflow(page, [...CONTROLS, ...TIRE_CONTROLS])).toEqual([]);
        if (narrow) expect(await smallTargets(page, TIRE_CONTROLS)).toEqual([]);
      } finally {
        await context.close();
      }
    });
  }

  // Each element in its colour (the page's shades), dash, width and fill, as the diagram's table
  // gives them, whatever the page's style sheet says of lines and ellipses in general: the axle
  // a filled dot, the wheel an outline.
  test("the side view drawn as the diagram's table says", async ({ page }) => {
    await openPage(page);
    const drawn = await page.evaluate(() =>
      Object.fromEntries(
        ['lnRake', 'lnTrail', 'lnOffset', 'Line1', 'clDiameter', 'clAxle'].map((id) => {
          const s = getComputedStyle(document.getElementById(id));
          return [
            id,
            [s.stroke, s.strokeWidth, s.strokeDasharray === 'none' ? '' : 'dashed', s.fill],
          ];
        }),
      ),
    );
    expect(drawn).toEqual({
      lnRake: ['rgb(192, 0, 0)', '1px', 'dashed', 'none'],
      lnTrail: ['rgb(0, 110, 0)', '1px', '', 'none'],
      lnOffset: ['rgb(0, 0, 255)', '1px', '', 'none'],
      Line1: ['rgb(0, 0, 0)', '3px', '', 'none'],
      clDiameter: ['rgb(0, 0, 0)', '2px', '', 'none'],
      clAxle: ['rgb(0, 0, 0)', '1px', '', 'rgb(0, 0, 0)'],
    });
  });

  // The side view's elements in the diagram's table's order, the order the desktop paints
  // them in: the lines over the wheel and its axle.
  test("the side view painted in the diagram's table's order", async ({ page }) => {
    await openPage(page);
    const painted = await page.evaluate(() =>
      [...document.getElementById('diagram').children].map((e) => `${e.localName}#${e.id}`),
    );
    expect(painted).toEqual(
      TABLES.diagram.map((d) => `${d.kind === 'line' ? 'line' : 'ellipse'}#${d.name}`),
    );
  });

  // The window's colours, the boxes' and the theme colour the browser's bars take, in each scheme.
  for (const [scheme, window, box] of [
    ['light', 'rgb(224, 224, 224)', ['rgb(255, 255, 255)', 'rgb(0, 0, 0)']],
    ['dark', 'rgb(38, 38, 38)', ['rgb(22, 22, 22)', 'rgb(232, 232, 232)']],
  ]) {
    test(`a ${scheme} browser gets the ${scheme} scheme`, async ({ browser }) => {
      const context = await browser.newContext({ colorScheme: scheme });
      const page = await context.newPage();
      try {
        await openPage(page);
        const look = await page.evaluate(() => {
          const client = document.getElementById('txinDiameter').offsetParent;
          const box = getComputedStyle(document.getElementById('txmmTrail'));
          const probe = document.createElement('i');
          const theme = [...document.querySelectorAll('meta[name=theme-color]')].find(
            (m) => matchMedia(m.media).matches,
          );
          probe.style.color = theme.content;
          document.body.append(probe);
          const themeColour = getComputedStyle(probe).color;
          probe.remove();
          return {
            window: getComputedStyle(client).backgroundColor,
            box: [box.backgroundColor, box.color],
            theme: themeColour,
          };
        });
        expect(look).toEqual({ window, box, theme: window });
      } finally {
        await context.close();
      }
    });
  }
});
