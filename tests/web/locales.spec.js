// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// Numbers in the browser's language, as the desktop shows them in the same language: the
// page and the desktop (offscreen, under the matching LC_ALL) play the same actions and are
// compared after each, texts by the value they read back as where the two locale data
// differ. Among the actions, every box is read back as it shows.
'use strict';

const { test, expect } = require('./lib/engine');
const { differences } = require('./lib/compare');
const { BOXES, BARS, openPage, readState } = require('./lib/page');
const { playable, play } = require('./lib/player');
const { Desktop } = require('./lib/replay');

const LANGUAGES = [
  { browser: 'en-US', desktop: 'en_US.UTF-8' },
  { browser: 'de-DE', desktop: 'de_DE.UTF-8' },
  { browser: 'fr-FR', desktop: 'fr_FR.UTF-8' },
  { browser: 'ar-EG', desktop: 'ar_EG.UTF-8' },
  { browser: 'fa-IR', desktop: 'fa_IR.UTF-8' },
  { browser: 'he-IL', desktop: 'he_IL.UTF-8' },
];

function settle(page) {
  return page.evaluate(
    () =>
      new Promise((done) => {
        setTimeout(() => requestAnimationFrame(() => setTimeout(done, 0)), 0);
      }),
  );
}

// The browser's own way of writing numbers in its first language, from whole formatted
// strings.
function browserNumbers(page) {
  return page.evaluate(() => {
    const format = (v, d) =>
      new Intl.NumberFormat(navigator.languages[0], {
        minimumFractionDigits: d,
        maximumFractionDigits: d,
        useGrouping: false,
      }).format(v);
    const half = format(0.5, 1);
    return {
      start: [
        format(25, 2),
        format(635, 0),
        format(25, 1),
        format(3.78, 2),
        format(96, 0),
        format(1.86, 2),
        format(47, 0),
      ],
      zero: format(0, 0),
      decimal: half.slice(format(0, 0).length, half.length - format(5, 0).length),
      minusTen: format(-10, 0),
    };
  });
}

// Writes a plain number with the browser's digits and separator.
function inBrowserDigits(numbers, plain) {
  const zero = numbers.zero.codePointAt(0);
  return [...plain]
    .map((c) => {
      if (c >= '0' && c <= '9') return String.fromCodePoint(zero + (c.charCodeAt(0) - 48));
      if (c === '.') return numbers.decimal;
      return c;
    })
    .join('');
}

// Each bar's value as a screen reader hears it: the number in the browser's digits, then
// what the bar counts in.
async function expectBarWords(page, numbers) {
  const bars = await page.evaluate(
    (ids) =>
      ids.map((id) => {
        const e = document.getElementById(id);
        return [id, Number(e.getAttribute('aria-valuenow')), e.getAttribute('aria-valuetext')];
      }),
    BARS,
  );
  for (const [id, now, text] of bars) {
    const unit = id === 'scRake' ? 'degrees' : 'millimetres';
    expect(text, id).toMatch(
      new RegExp(
        `(^|[^0-9\\p{Nd}])${inBrowserDigits(numbers, String(Math.abs(now)))} ${unit}$`,
        'u',
      ),
    );
    expect(
      /^\p{Nd}/u.test(text),
      `${id}: "${text}" begins with a digit where it is not negative`,
    ).toBe(now >= 0);
  }
}

const only = process.env.STEER_WEB_LANGUAGES ? process.env.STEER_WEB_LANGUAGES.split(',') : null;

for (const language of LANGUAGES.filter((l) => !only || only.includes(l.browser))) {
  test.describe(language.browser, () => {
    test.use({ locale: language.browser });
    test.skip(({ isMobile }) => isMobile, 'languages are compared at desktop width');

    test('shows, takes and reads back numbers as the desktop does in the same language', async ({
      page,
    }) => {
      const desktop = new Desktop(language.desktop);
      try {
        await openPage(page);
        const numbers = await browserNumbers(page);
        const start = await readState(page);
        // The start values in the browser's digits and separator.
        expect(BOXES.map((b) => start.boxes[b].text)).toEqual(numbers.start);
        expect(differences(start, await desktop.state())).toEqual([]);
        await expectBarWords(page, numbers);

        const actions = [
          // Typed in the browser's own digits and separator; then as a Latin keyboard types.
          { do: 'type', box: 'txmmTrail', text: inBrowserDigits(numbers, '97.3'), finish: 'enter' },
          { do: 'type', box: 'txmmTrail', text: '-10', finish: 'enter' },
          { do: 'type', box: 'txinDiameter', text: '25.5', finish: 'tab' },
          { do: 'type', box: 'txmmDiameter', text: '25,5', finish: 'enter' },
          { do: 'type', box: 'txRake', text: inBrowserDigits(numbers, '-25.35'), finish: 'enter' },
          { do: 'type', box: 'txRake', text: inBrowserDigits(numbers, '27.35'), finish: 'enter' },
          // Every box read back as it shows, the locked ones too.
          ...BOXES.map((box) => ({ do: 'enter', box })),
          { do: 'option', name: 'opTrail' },
          {
            do: 'type',
            box: 'txmmOffset',
            text: inBrowserDigits(numbers, '-45.6'),
            finish: 'enter',
          },
          ...BOXES.map((box) => ({ do: 'enter', box })),
          { do: 'option', name: 'opOffset' },
          { do: 'tireOpen' },
          {
            do: 'tireEstimate',
            texts: [
              inBrowserDigits(numbers, '120'),
              inBrowserDigits(numbers, '70'),
              inBrowserDigits(numbers, '16.5'),
            ],
          },
        ];
        for (const [i, a] of actions.entries()) {
          const before = await readState(page);
          expect(
            await playable(page, a, before),
            `action ${i + 1} can be played: ${JSON.stringify(a)}`,
          ).toBe(true);
          await play(page, a);
          await settle(page);
          const answer = await desktop.send(a);
          expect(
            differences(await readState(page), answer.state),
            `after ${JSON.stringify(a)}`,
          ).toEqual([]);
        }
        // The size in the browser's digits was taken: the window hid.
        expect((await readState(page)).tire.visible).toBe(false);
        await expectBarWords(page, numbers);
      } finally {
        desktop.close();
      }
    });
  });
}
