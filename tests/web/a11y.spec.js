// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// axe-core over the page, for WCAG 2.2 A and AA, at desktop and phone width: at start-up,
// with the tyre-size window open, and with a refusal announced; and at every width the page
// lays out for, the tyre window closed and open.
'use strict';

const { test, expect } = require('@playwright/test');
const { openPage, typeInto } = require('./lib/page');
const { TABLES } = require('./lib/windows');
const { axeViolations: violations } = require('./lib/axe');

test.describe('axe-core, WCAG 2.2 A and AA', { tag: '@phone' }, () => {
  test.beforeEach(async ({ page }) => {
    await openPage(page);
  });

  test('at start-up', async ({ page }) => {
    expect(await violations(page)).toEqual([]);
  });

  test('with the tyre-size window open and the diameter the unknown', async ({ page }) => {
    await page.locator('#comTire').click();
    await expect(page.locator('#fmTire')).toBeVisible();
    await typeInto(page, 'Text1', '120');
    expect(await violations(page)).toEqual([]);
    await page.locator('#opWheel').click();
    expect(await violations(page)).toEqual([]);
  });

  test('with a refused value announced', async ({ page }) => {
    await typeInto(page, 'txmmTrail', 'abc');
    await page.keyboard.press('Enter');
    await expect(
      page.locator('#fmGeo :is([role=status], [role=alert], [aria-live]):not(:empty)').first(),
    ).toHaveText(/\S/);
    expect(await violations(page)).toEqual([]);
  });
});

test.describe('axe-core, WCAG 2.2 AA, at every width', () => {
  test.skip(({ isMobile }) => isMobile, 'widths are set one by one here');

  for (const [width, height] of [
    [1280, 800],
    [1024, 768],
    [390, 844],
    [320, 640],
  ]) {
    test(`at ${width} x ${height}, the tyre window closed and open`, async ({ browser }) => {
      const phone = width < 660;
      const context = await browser.newContext({
        viewport: { width, height },
        isMobile: phone,
        hasTouch: phone,
      });
      const page = await context.newPage();
      try {
        await openPage(page);
        expect(await violations(page), 'closed').toEqual([]);
        await page.locator('#comTire').click();
        await expect(page.locator('#fmTire')).toBeVisible();
        expect(await violations(page), 'open').toEqual([]);
      } finally {
        await context.close();
      }
    });
  }
});

test.describe('words for screen readers', () => {
  test('every control has a name, the bars their ARIA, the tyre window is a dialog', async ({
    page,
  }) => {
    await openPage(page);
    const snapshot = await page.locator('#fmGeo').ariaSnapshot();
    for (const name of [
      'Wheel diameter in inches',
      'Trail in millimetres',
      'Offset in millimetres',
    ]) {
      expect(snapshot).toContain(name);
    }
    const bars = await page.evaluate(() =>
      ['scDiameter', 'scRake', 'scTrail', 'scOffset'].map((id) => {
        const e = document.getElementById(id);
        return [
          id,
          e.getAttribute('role'),
          e.getAttribute('aria-orientation'),
          e.getAttribute('aria-disabled') || 'false',
        ];
      }),
    );
    expect(bars).toEqual([
      ['scDiameter', 'slider', 'horizontal', 'false'],
      ['scRake', 'slider', 'horizontal', 'false'],
      ['scTrail', 'slider', 'horizontal', 'false'],
      ['scOffset', 'slider', 'horizontal', 'true'],
    ]);
    // The unit labels and the option buttons' captions, whose words the controls' names say,
    // are not said again as things of their own (Chromium says each "clickable").
    const fmGeo = TABLES.windows.find((w) => w.name === 'fmGeo');
    const units = fmGeo.controls.filter((c) => c.labelFor);
    const captions = fmGeo.controls.filter((c) => c.kind === 'OptionButton');
    const words = [...units, ...captions].map((c) => c.caption.trim());
    expect(units.length && captions.length).toBeTruthy();
    const cdp = await page.context().newCDPSession(page);
    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    await cdp.detach();
    const texts = nodes
      .filter((n) => !n.ignored && n.role?.value === 'StaticText')
      .map((n) => n.name?.value.trim());
    expect(texts).toContain('Steerwise Calculator');
    expect(
      texts.filter((t) => words.includes(t)),
      'unit labels and captions said on their own',
    ).toEqual([]);
    const labelled = await page.evaluate(
      (ids) => ids.map((id) => [id, document.getElementById(id).getAttribute('aria-label')]),
      units.map((c) => c.labelFor),
    );
    for (const [box, name] of labelled) expect(name, box).toMatch(/(inches|millimetres|degrees)$/);
    await page.locator('#comTire').click();
    await expect(
      page.getByRole('dialog', { name: 'Estimate Diameter From Metric Tire Size' }),
    ).toBeVisible();
    // Hidden means not displayed: out of the Tab order and not read aloud.
    await page.keyboard.press('Escape');
    await expect(page.getByRole('dialog')).toHaveCount(0);
  });
});
