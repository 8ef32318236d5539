// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// An option button's caption is part of the button: a click on it selects it, as a click on
// the round button does, whatever text the page has selected at the time. A browser that
// leaves a label's click alone while text is selected would leave the unknown as it was.
'use strict';

const { test, expect } = require('@playwright/test');
const { openPage, typeInto, focused } = require('./lib/page');

// How the text in a box came to be selected before the caption is clicked.
const SELECTIONS = [
  {
    name: 'a value entered with Enter (the next box is selected)',
    async select(page) {
      await typeInto(page, 'txinDiameter', '26.5');
      await page.keyboard.press('Enter');
      await expect.poll(() => focused(page)).toBe('txmmDiameter');
    },
  },
  {
    name: 'the text selected with Ctrl+A',
    async select(page) {
      await page.locator('#txRake').click();
      await page.keyboard.press('ControlOrMeta+A');
    },
  },
  {
    name: 'a box reached by Tab',
    async select(page) {
      await page.locator('#txinTrail').click();
      await page.keyboard.press('Tab');
      await expect.poll(() => focused(page)).toBe('txmmTrail');
    },
  },
];

for (const { name, select } of SELECTIONS) {
  test(`a caption click selects its option after ${name}`, async ({ page }) => {
    await openPage(page);
    await select(page);
    const selected = await page.evaluate(() => String(getSelection()) || (() => {
      const e = document.activeElement;
      return e && 'selectionStart' in e ? e.value.slice(e.selectionStart, e.selectionEnd) : '';
    })());
    expect(selected).not.toBe('');

    await page.locator('#opTrail-label .caption').click();
    await expect(page.locator('#opTrail')).toBeChecked();
    await expect(page.locator('#opOffset')).not.toBeChecked();
    expect(await focused(page)).toBe('opTrail');
    // The trail is the unknown: its boxes locked, its bar greyed, the offset's free again.
    await expect(page.locator('#txmmTrail')).toHaveJSProperty('readOnly', true);
    await expect(page.locator('#scTrail')).toHaveAttribute('aria-disabled', 'true');
    await expect(page.locator('#scOffset')).toHaveAttribute('aria-disabled', 'false');

    // A second click on the caption of the option now selected changes nothing.
    await page.locator('#opTrail-label .caption').click();
    await expect(page.locator('#opTrail')).toBeChecked();
  });
}
