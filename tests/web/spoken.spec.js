// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// What a screen reader is told, in every engine: the answer after each change the calculator
// takes in, said from a polite status region without the focus moving, the last one only
// while a key steps a bar again and again; a refused value in words, heard once; the bars
// as sliders with their value in words; the lock of a box as ARIA too, in step with it; and
// no help text saying a box that takes typing is read-only. A live region is heard only where
// it was in the accessibility tree before it filled: the regions are there from the start.
'use strict';

const { test, expect, ENGINE } = require('./lib/engine');
const { BOXES, BARS, openPage, typeInto, focused } = require('./lib/page');

const REGIONS = ['announcement', 'fmGeo-refusal'];
const BAR_UNITS = {
  scDiameter: 'millimetres',
  scRake: 'degrees',
  scTrail: 'millimetres',
  scOffset: 'millimetres',
};

// Every text the regions are given from now on, in order, as a screen reader would hear them:
// each one, however many come within one task.
function listen(page) {
  return page.evaluate((ids) => {
    window.heard = [];
    for (const id of ids) {
      new MutationObserver((records) => {
        for (const r of records) {
          const texts =
            r.type === 'characterData'
              ? [r.target.textContent]
              : [...r.addedNodes].map((n) => n.textContent);
          for (const text of texts) if (text) window.heard.push({ region: id, text });
        }
      }).observe(document.getElementById(id), {
        childList: true,
        characterData: true,
        subtree: true,
      });
    }
  }, REGIONS);
}

const heard = (page) => page.evaluate(() => window.heard);
const said = async (page) =>
  (await heard(page)).filter((h) => h.region === 'announcement').map((h) => h.text);
const value = (page, id) => page.evaluate((eid) => document.getElementById(eid).value, id);

// A quantity as its boxes show it, in the answer's words: "Trail 3.78 inches, 96 millimetres."
async function shownAs(page, title) {
  const boxes = {
    'Wheel diameter': ['txinDiameter', 'txmmDiameter'],
    Rake: ['txRake'],
    Trail: ['txinTrail', 'txmmTrail'],
    Offset: ['txinOffset', 'txmmOffset'],
  };
  const units = { txin: 'inches', txmm: 'millimetres', txRa: 'degrees' };
  const parts = [];
  for (const id of boxes[title]) parts.push(`${await value(page, id)} ${units[id.slice(0, 4)]}`);
  return `${title} ${parts.join(', ')}.`;
}

// The answer's words, once told.
async function answer(page) {
  await expect.poll(() => said(page), { message: 'an answer told' }).not.toEqual([]);
  const texts = await said(page);
  return texts[texts.length - 1];
}

// What keeps a region in the accessibility tree, as the DOM has it: shown (neither display
// none nor visibility hidden, itself or an ancestor), not hidden from screen readers, and a
// polite status. In Chromium, its node in the browser's own accessibility tree too.
async function expectInTree(page, id) {
  const facts = await page.evaluate((rid) => {
    const e = document.getElementById(rid);
    return {
      shown: e.checkVisibility({ visibilityProperty: true }),
      hidden: Boolean(e.closest('[aria-hidden="true"], [hidden]')),
      role: e.getAttribute('role'),
      live: e.getAttribute('aria-live'),
    };
  }, id);
  expect(facts, id).toEqual({ shown: true, hidden: false, role: 'status', live: 'polite' });
  if (ENGINE === 'chromium') {
    const cdp = await page.context().newCDPSession(page);
    try {
      const { root } = await cdp.send('DOM.getDocument', { depth: 0 });
      const { nodeId } = await cdp.send('DOM.querySelector', {
        nodeId: root.nodeId,
        selector: `#${id}`,
      });
      const { nodes } = await cdp.send('Accessibility.getPartialAXTree', {
        nodeId,
        fetchRelatives: false,
      });
      const live = nodes[0].properties?.find((p) => p.name === 'live')?.value.value;
      expect(
        { ignored: nodes[0].ignored, role: nodes[0].role?.value, live },
        `${id} in Chromium's tree`,
      ).toEqual({ ignored: false, role: 'status', live: 'polite' });
    } finally {
      await cdp.detach();
    }
  }
}

test.describe('the answer and a refusal, told', () => {
  test.beforeEach(async ({ page }) => {
    await openPage(page);
    await listen(page);
  });

  test('the regions are in the accessibility tree, empty at the start and after a change', async ({
    page,
  }) => {
    for (const id of REGIONS) {
      expect(await page.evaluate((rid) => document.getElementById(rid).textContent, id), id).toBe(
        '',
      );
      await expectInTree(page, id);
    }
    await typeInto(page, 'txmmTrail', '80');
    await page.keyboard.press('Enter');
    await answer(page);
    for (const id of REGIONS) await expectInTree(page, id);
  });

  test('a typed value: the unknown said as the boxes show it, the focus where the Tab put it; a value held at a limit', async ({
    page,
  }) => {
    await page.locator('#opRake').click();
    await expect.poll(() => said(page)).toEqual(['Rake 25.0 degrees.']);
    await typeInto(page, 'txmmTrail', '80');
    await page.keyboard.press('Enter');
    await expect.poll(() => said(page)).toHaveLength(2);
    expect(await value(page, 'txRake')).toBe('22.4');
    expect((await said(page))[1]).toBe(await shownAs(page, 'Rake'));
    expect(await focused(page)).toBe('txinOffset');

    await typeInto(page, 'txmmTrail', '400');
    await page.keyboard.press('Enter');
    await expect.poll(() => said(page)).toHaveLength(3);
    expect(await value(page, 'txmmTrail')).toBe('300');
    expect((await said(page))[2]).toBe(
      `${await shownAs(page, 'Rake')} Trail limited to ${(await shownAs(page, 'Trail')).slice('Trail '.length)}`,
    );
  });

  test("a bar step: the answer and the bar's value in words", async ({ page }) => {
    await page.locator('#scTrail').focus();
    await page.keyboard.press('ArrowRight');
    expect(await answer(page)).toBe(await shownAs(page, 'Offset'));
    expect(
      await page.evaluate(() => document.getElementById('scTrail').getAttribute('aria-valuetext')),
    ).toBe('97 millimetres');
    expect(await focused(page)).toBe('scTrail');
  });

  test('a key that steps a bar again and again: the last answer only', async ({ page }) => {
    await page.locator('#opTrail').click();
    await expect.poll(() => said(page)).toHaveLength(1);
    await page.locator('#scRake').focus();
    // Five steps within one task: no answer can be told between them.
    await page.evaluate(() => {
      const bar = document.getElementById('scRake');
      for (let i = 0; i < 5; ++i)
        bar.dispatchEvent(
          new KeyboardEvent('keydown', { key: 'ArrowRight', bubbles: true, cancelable: true }),
        );
    });
    await expect.poll(() => said(page)).toHaveLength(2);
    expect(
      await page.evaluate(() => document.getElementById('scRake').getAttribute('aria-valuenow')),
    ).toBe('30');
    expect((await said(page))[1]).toBe(await shownAs(page, 'Trail'));
  });

  test('a new unknown: its value said, the focus on its option', async ({ page }) => {
    await page.locator('#opTrail').click();
    expect(await answer(page)).toBe(await shownAs(page, 'Trail'));
    expect(await focused(page)).toBe('opTrail');
  });

  test('a tyre size estimated: the answer and the diameter it gave', async ({ page }) => {
    await page.locator('#comTire').click();
    await expect
      .poll(() => page.evaluate(() => !document.getElementById('fmTire').hidden))
      .toBe(true);
    await typeInto(page, 'Text1', '120');
    await typeInto(page, 'Text2', '70');
    await typeInto(page, 'Text3', '17');
    await page.locator('#comEstimate').click();
    const text = await answer(page);
    expect(await value(page, 'txmmDiameter')).toBe('600');
    const diameter = (await shownAs(page, 'Wheel diameter')).slice('Wheel diameter '.length);
    expect(text).toBe(
      `${await shownAs(page, 'Offset')} From the tyre size, wheel diameter ${diameter}`,
    );
  });

  test('a refused value: its words heard once, from the note a sighted user sees', async ({
    page,
  }) => {
    await typeInto(page, 'txmmTrail', 'abc');
    await page.keyboard.press('Enter');
    const note = page.locator('#fmGeo-refusal');
    await expect
      .poll(() => page.evaluate(() => document.getElementById('fmGeo-refusal').textContent))
      .toMatch(/\S/);
    const words = await page.evaluate(() => document.getElementById('fmGeo-refusal').textContent);
    await expectInTree(page, 'fmGeo-refusal');
    expect(await note.boundingBox(), 'the note shows').not.toBeNull();
    // A change after it: its answer is told, and the refusal's words were not told again.
    await typeInto(page, 'txmmTrail', '80');
    await page.keyboard.press('Enter');
    await answer(page);
    expect((await heard(page)).filter((h) => h.text.includes(words))).toEqual([
      { region: 'fmGeo-refusal', text: words },
    ]);
    expect(await said(page)).toHaveLength(1);
  });

  test('a size refused twice in a row: its words heard each time', async ({ page }) => {
    await page.locator('#comTire').click();
    await expect
      .poll(() => page.evaluate(() => !document.getElementById('fmTire').hidden))
      .toBe(true);
    // The region's text as the browser reports it after each change: a screen reader says
    // it again only where it differs from the text before.
    await page.evaluate(() => {
      const note = document.getElementById('fmTire-refusal');
      window.noted = [note.textContent];
      new MutationObserver(() => {
        if (note.textContent !== window.noted[window.noted.length - 1])
          window.noted.push(note.textContent);
      }).observe(note, { childList: true, characterData: true, subtree: true });
    });
    await typeInto(page, 'Text1', '0');
    await typeInto(page, 'Text2', '70');
    await typeInto(page, 'Text3', '17');
    const told = () =>
      page.evaluate(() => window.noted.filter((t) => t.trim()).map((t) => t.trim()));
    await page.locator('#comEstimate').click();
    await expect.poll(told).toHaveLength(1);
    await page.locator('#comEstimate').click();
    await expect.poll(told).toHaveLength(2);
    const [first, second] = await told();
    expect(second).toBe(first);
    expect(first).toMatch(/^Not a tyre size/);
  });
});

test.describe("the controls' words and states", () => {
  test.beforeEach(async ({ page }) => {
    await openPage(page);
  });

  test('the bars are sliders, their value in words with their unit', async ({ page }) => {
    const bars = () =>
      page.evaluate(
        (ids) =>
          ids.map((id) => {
            const e = document.getElementById(id);
            return [
              id,
              e.getAttribute('role'),
              e.getAttribute('aria-valuetext'),
              `${e.getAttribute('aria-valuenow')}`,
            ];
          }),
        BARS,
      );
    const check = async () => {
      for (const [id, role, text, now] of await bars()) {
        expect([id, role, text]).toEqual([id, 'slider', `${now} ${BAR_UNITS[id]}`]);
      }
    };
    await check();
    await typeInto(page, 'txmmTrail', '-20');
    await page.keyboard.press('Enter');
    await expect
      .poll(() =>
        page.evaluate(() => document.getElementById('scTrail').getAttribute('aria-valuetext')),
      )
      .toMatch(/^\S*20 millimetres$/);
    await check();
  });

  test("a box's lock as ARIA too, in step with it, from the first paint on; no help says read-only of a box that takes typing", async ({
    page,
  }) => {
    const boxes = () =>
      page.evaluate(
        (ids) =>
          ids.map((id) => {
            const e = document.getElementById(id);
            const help = (e.getAttribute('aria-describedby') || '')
              .split(/\s+/)
              .filter(Boolean)
              .map((d) => document.getElementById(d)?.textContent ?? '')
              .join(' ');
            return {
              id,
              readOnly: e.readOnly,
              aria: e.getAttribute('aria-readonly'),
              help: `${help} ${e.title}`,
            };
          }),
        BOXES,
      );
    // The page as built, before any script has run.
    const built = await page.evaluate(async (ids) => {
      const doc = new DOMParser().parseFromString(await (await fetch('./')).text(), 'text/html');
      return ids.map((id) => {
        const e = doc.getElementById(id);
        return [id, e.hasAttribute('readonly'), e.getAttribute('aria-readonly')];
      });
    }, BOXES);
    expect(
      built.filter(([, locked]) => locked).length,
      'a box locked at the start',
    ).toBeGreaterThan(0);
    for (const [id, locked, aria] of built)
      expect([id, aria], 'as built').toEqual([id, locked ? 'true' : null]);

    for (const option of ['opWheel', 'opTrail', 'opOffset', 'opRake']) {
      await page.locator(`#${option}`).click();
      await expect
        .poll(() => page.evaluate((id) => document.getElementById(id).checked, option))
        .toBe(true);
      const states = await boxes();
      expect(
        states.filter((b) => b.readOnly).length,
        `a box locked with ${option}`,
      ).toBeGreaterThan(0);
      for (const b of states) {
        expect([b.id, b.aria], `${option} selected`).toEqual([b.id, b.readOnly ? 'true' : null]);
        if (!b.readOnly)
          expect(b.help, `${b.id}'s help, with ${option} selected`).not.toMatch(/read[- ]only/i);
      }
    }
  });
});
