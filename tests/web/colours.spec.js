// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The page in every colour mode, judged from what it draws (forced colours change what is
// drawn, not what the style sheet says): light, dark, and the system's forced colours over
// either, at a laptop, a phone upright and a phone on its side. In each: the wheel, the
// ground and the axle against the side view's background, the selected option told apart
// from the others, the bars' arrows pointing their way, a thumb's edge at 3:1 against its
// track, the disabled bar told apart from an enabled one, every control where it is in the
// light page, and axe clean with the tyre window closed and open. The other engines show
// the dark page at one size, through their own colour-scheme settings.
'use strict';

const { test, expect, ENGINE } = require('./lib/engine');
const { openPage, barParts } = require('./lib/page');
const { controlsOf } = require('./lib/windows');
const { axeViolations } = require('./lib/axe');
const { decodePng, contrast } = require('./lib/pixels');

// Name, prefers-color-scheme, forced-colors.
const MODES = [
  ['light', 'light', 'none'],
  ['dark', 'dark', 'none'],
  ['forced over dark', 'dark', 'active'],
  ['forced over light', 'light', 'active'],
];
// Width, height, a finger.
const SIZES = [
  [1366, 768, false],
  [375, 667, true],
  [667, 375, true],
];
const PLACED = controlsOf('fmGeo', 'TextBox').concat(controlsOf('fmGeo', 'ScrollBar'));

async function shot(page) {
  const image = decodePng(await page.screenshot());
  const width = await page.evaluate(() => innerWidth);
  const scale = image.width / width;
  // The colour at a point of the viewport, in CSS pixels.
  return { at: (x, y) => image.at(x * scale, y * scale), scale };
}

// The colour within `reach` CSS pixels of (x, y) that stands out most against `ground`.
function strongest(view, x, y, ground, reach = 3) {
  let best = ground;
  for (let dx = -reach; dx <= reach; dx += 0.5)
    for (let dy = -reach; dy <= reach; dy += 0.5) {
      const c = view.at(x + dx, y + dy);
      if (contrast(c, ground) > contrast(best, ground)) best = c;
    }
  return best;
}

const rectOf = (page, id) =>
  page.evaluate((i) => {
    const b = document.getElementById(i).getBoundingClientRect();
    return { x: b.x, y: b.y, width: b.width, height: b.height };
  }, id);

// An arrow's glyph: its pixels that stand out from the arrow's face, counted on either side
// of the glyph's middle across, and the colour that stands out most.
function glyphOf(view, r) {
  const face = view.at(r.x + 2.5, r.y + 2.5);
  const step = 1 / view.scale;
  const columns = [];
  let colour = face;
  for (let x = r.x + 2; x < r.x + r.width - 2; x += step) {
    let n = 0;
    for (let y = r.y + 2; y < r.y + r.height - 2; y += step) {
      const c = view.at(x, y);
      if (contrast(c, face) >= 2) ++n;
      if (contrast(c, face) > contrast(colour, face)) colour = c;
    }
    columns.push(n);
  }
  const inked = columns.map((n, i) => (n ? i : -1)).filter((i) => i >= 0);
  const middle = (inked[0] + inked[inked.length - 1]) / 2;
  const left = columns.reduce((s, n, i) => s + (i < middle ? n : 0), 0);
  const right = columns.reduce((s, n, i) => s + (i > middle ? n : 0), 0);
  return { left, right, colour };
}

// What is wrong with the page's drawing as it shows now.
async function lookProblems(page) {
  const out = [];
  await page.evaluate(() => scrollTo(0, 0));
  let view = await shot(page);

  // The side view: its background inside the wheel, above the axle, where nothing is drawn.
  const wheel = await rectOf(page, 'clDiameter');
  const axle = await rectOf(page, 'clAxle');
  const ground = await rectOf(page, 'Line1');
  const axleX = axle.x + axle.width / 2;
  const axleY = axle.y + axle.height / 2;
  const background = view.at(axleX, (wheel.y + axleY) / 2);
  const parts = {
    wheel: [wheel.x + 1, wheel.y + wheel.height / 2],
    ground: [wheel.x + wheel.width / 4, ground.y + ground.height / 2],
    axle: [axleX, axleY],
  };
  for (const [part, [x, y]] of Object.entries(parts)) {
    const c = contrast(strongest(view, x, y, background), background);
    if (c < 3) out.push(`the ${part} at ${c.toFixed(2)}:1 against the side view`);
  }

  // The selected option's circle against an unselected one's, at their middles.
  const [selected, other] = await page.evaluate(() => {
    const options = [...document.querySelectorAll('input[type=radio]')];
    return [options.find((o) => o.checked).id, options.find((o) => !o.checked).id];
  });
  const middles = [];
  for (const id of [selected, other]) {
    await page.evaluate((i) => document.getElementById(i).scrollIntoView({ block: 'center' }), id);
    view = await shot(page);
    const r = await rectOf(page, id);
    middles.push(view.at(r.x + r.width / 2, r.y + r.height / 2));
  }
  const told = contrast(middles[0], middles[1]);
  if (told < 3) out.push(`the selected option at ${told.toFixed(2)}:1 against another`);

  // The bars: arrows pointing, the thumb's edge against the track, the disabled bar apart.
  const glyphs = {};
  for (const id of ['scDiameter', 'scOffset']) {
    const bar = await barParts(page, id);
    view = await shot(page);
    const down = glyphOf(view, bar.leftArrow);
    const up = glyphOf(view, bar.rightArrow);
    glyphs[id] = down.colour;
    if (!(down.right > 1.5 * down.left && down.left > 0))
      out.push(`${id}'s left arrow does not point left (${down.left} | ${down.right})`);
    if (!(up.left > 1.5 * up.right && up.right > 0))
      out.push(`${id}'s right arrow does not point right (${up.left} | ${up.right})`);
    if (id === 'scDiameter') {
      const { thumb, track } = bar;
      const y = thumb.y + thumb.height / 2;
      const room = thumb.x - track.x > track.x + track.width - (thumb.x + thumb.width);
      const [edge, beside] = room
        ? [thumb.x, thumb.x - 4]
        : [thumb.x + thumb.width, thumb.x + thumb.width + 4];
      const groove = view.at(beside, y);
      const c = contrast(strongest(view, edge, y, groove, 1), groove);
      if (c < 3) out.push(`the thumb's edge at ${c.toFixed(2)}:1 against its track`);
    }
  }
  const apart = Math.max(...glyphs.scDiameter.map((v, i) => Math.abs(v - glyphs.scOffset[i])));
  if (apart < 64)
    out.push(
      `the disabled bar's arrows drawn as an enabled bar's (${glyphs.scDiameter} and ${glyphs.scOffset})`,
    );
  return out;
}

const placesOf = (page) =>
  page.evaluate((ids) => {
    scrollTo(0, 0);
    return ids.map((id) => {
      const b = document.getElementById(id).getBoundingClientRect();
      return `${id} ${b.x},${b.y} ${b.width}x${b.height}`;
    });
  }, PLACED);

if (ENGINE === 'chromium') {
  test.describe('every colour mode', () => {
    test.skip(({ isMobile }) => isMobile, 'sizes are set one by one here');

    for (const [width, height, finger] of SIZES)
      for (const [mode, colorScheme, forcedColors] of MODES) {
        test(`${mode} at ${width} x ${height}`, async ({ browser }) => {
          const open = (scheme, forced) =>
            browser.newContext({
              viewport: { width, height },
              isMobile: finger,
              hasTouch: finger,
              colorScheme: scheme,
              forcedColors: forced,
            });
          const context = await open(colorScheme, forcedColors);
          const lightContext = mode === 'light' ? null : await open('light', 'none');
          try {
            const page = await context.newPage();
            await openPage(page);
            const problems = await lookProblems(page);
            if (lightContext) {
              const lightPage = await lightContext.newPage();
              await openPage(lightPage);
              expect(await placesOf(page), 'every control where the light page has it').toEqual(
                await placesOf(lightPage),
              );
            }
            for (const open of [false, true]) {
              if (open) {
                await page.locator('#comTire').click();
                await expect(page.locator('#fmTire')).toBeVisible();
              }
              for (const v of await axeViolations(page))
                problems.push(
                  `axe, the tyre window ${open ? 'open' : 'closed'}: ${v.rule} ${v.where}`,
                );
            }
            expect(problems).toEqual([]);
          } finally {
            await context.close();
            await lightContext?.close();
          }
        });
      }
  });
} else {
  test.describe('the dark scheme', () => {
    test.use({ colorScheme: 'dark', viewport: { width: 375, height: 667 } });

    test('at a phone upright', async ({ page }) => {
      await openPage(page);
      expect(
        await page.evaluate(() => matchMedia('(prefers-color-scheme: dark)').matches),
        'the browser in its dark scheme',
      ).toBe(true);
      expect(await lookProblems(page)).toEqual([]);
    });
  });
}
