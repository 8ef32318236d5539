// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// A turn of the mouse wheel over a scroll bar moves it as it moves the desktop window's bar,
// one notch at a time, each way, with the refreshes that follow.
'use strict';

const { test, expect, skipWhereDriverCannot } = require('./lib/engine');
const { differences } = require('./lib/compare');
const { openPage, readState } = require('./lib/page');
const { playable, play } = require('./lib/player');
const { Desktop } = require('./lib/replay');

function settle(page) {
  return page.evaluate(
    () =>
      new Promise((done) => {
        setTimeout(() => requestAnimationFrame(() => setTimeout(done, 0)), 0);
      }),
  );
}

test('a wheel notch over each bar, each way, as on the desktop', async ({ page, isMobile }) => {
  test.skip(isMobile, 'the desktop window is compared at desktop width');
  skipWhereDriverCannot(page, 'wheel');
  const desktop = new Desktop('en_US.UTF-8');
  try {
    await openPage(page);
    const actions = [
      { do: 'wheel', bar: 'scDiameter', notches: 1 },
      { do: 'wheel', bar: 'scRake', notches: -1 },
      { do: 'wheel', bar: 'scTrail', notches: 1 },
      { do: 'wheel', bar: 'scTrail', notches: -1 },
      { do: 'option', name: 'opWheel' },
      { do: 'wheel', bar: 'scOffset', notches: -1 },
    ];
    for (const a of actions) {
      expect(await playable(page, a, await readState(page)), JSON.stringify(a)).toBe(true);
      const before = await readState(page);
      await play(page, a);
      await settle(page);
      const after = await readState(page);
      if (a.do === 'wheel')
        expect(after.bars[a.bar].value, `${a.bar} moved by the wheel`).not.toBe(
          before.bars[a.bar].value,
        );
      const answer = await desktop.send(a);
      expect(differences(after, answer.state), `after ${JSON.stringify(a)}`).toEqual([]);
    }
  } finally {
    desktop.close();
  }
});
