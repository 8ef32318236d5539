// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The caption of an option button is part of the button: a click on it selects the option,
// whatever text is selected in a box at the time, exactly as a click on the round button
// does. Each case is played twice from a fresh page, once ending with a click on the round
// button and once on the caption, and the two must leave the page the same.
'use strict';

const { test, expect } = require('./lib/engine');
const { openPage, readState, typeInto } = require('./lib/page');

function settle(page) {
  return page.evaluate(
    () =>
      new Promise((done) => {
        setTimeout(() => requestAnimationFrame(() => setTimeout(done, 0)), 0);
      }),
  );
}

// Ways of leaving a box's whole text selected, and the box that holds it.
const SELECTIONS = [
  {
    how: '26.5 typed into txinDiameter and Enter pressed',
    box: 'txmmDiameter',
    async select(page) {
      await typeInto(page, 'txinDiameter', '26.5');
      await page.keyboard.press('Enter');
    },
  },
  {
    how: 'the text selected by Ctrl+A',
    box: 'txmmDiameter',
    async select(page) {
      await page.locator('#txmmDiameter').click();
      await page.keyboard.press('ControlOrMeta+A');
    },
  },
  {
    how: 'a Tab into the next box',
    box: 'txmmDiameter',
    async select(page) {
      await page.locator('#txinDiameter').click();
      await page.keyboard.press('Tab');
    },
  },
];

// The middle of the caption's words, not of its round button.
function captionPoint(page, option) {
  return page.evaluate((id) => {
    const label = document.getElementById(id).labels[0];
    label.scrollIntoView({ block: 'nearest', behavior: 'instant' });
    const walker = document.createTreeWalker(label, NodeFilter.SHOW_TEXT);
    for (let n = walker.nextNode(); n; n = walker.nextNode()) {
      if (!n.textContent.trim()) continue;
      const range = document.createRange();
      range.selectNodeContents(n);
      const b = range.getBoundingClientRect();
      return { x: b.x + b.width / 2, y: b.y + b.height / 2, text: n.textContent.trim() };
    }
    throw new Error(`${id} has no caption`);
  }, option);
}

// The whole text of the focused box selected.
function selectedBox(page) {
  return page.evaluate(() => {
    const e = document.activeElement;
    return e && e.tagName === 'INPUT'
      ? {
          id: e.id,
          whole: e.selectionStart === 0 && e.selectionEnd === e.value.length && e.value.length > 0,
        }
      : { id: e ? e.id : '', whole: false };
  });
}

for (const s of SELECTIONS) {
  test(`a click on the caption "Trail" selects it after ${s.how}`, async ({ page }) => {
    const play = async (click) => {
      await openPage(page);
      await s.select(page);
      await settle(page);
      expect(await selectedBox(page), "the box's whole text is selected before the click").toEqual({
        id: s.box,
        whole: true,
      });
      await click();
      await settle(page);
      return readState(page);
    };
    const byButton = await play(async () => {
      const b = await page.locator('#opTrail').boundingBox();
      await page.mouse.click(b.x + b.width / 2, b.y + b.height / 2);
    });
    expect(byButton.option, 'a click on the round button selects it').toBe('opTrail');

    const byCaption = await play(async () => {
      const p = await captionPoint(page, 'opTrail');
      expect(p.text).toBe('Trail');
      await page.mouse.click(p.x, p.y);
    });
    expect(byCaption.option, 'the unknown after the caption click').toBe('opTrail');
    expect(byCaption.focus).toBe('opTrail');
    expect([
      byCaption.boxes.txinTrail.readOnly,
      byCaption.boxes.txmmTrail.readOnly,
      byCaption.bars.scTrail.enabled,
    ]).toEqual([true, true, false]);
    expect(byCaption, "the caption click leaves the page as the round button's does").toEqual(
      byButton,
    );
  });
}
