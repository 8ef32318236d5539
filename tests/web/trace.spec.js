// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The event traces: which handlers the page's events raise, in what order and how deeply
// nested, read from the page loaded with ?trace and compared with the desktop's handler log
// for the same actions (the replay program reports it), and at start-up with the nesting
// the refresh must show.
'use strict';

const { test, expect } = require('@playwright/test');
const { openPage } = require('./lib/page');
const { playable, play } = require('./lib/player');
const { readState } = require('./lib/page');
const { Desktop } = require('./lib/replay');
const { takeTrace } = require('./lib/trace');

test.skip(({ isMobile }) => isMobile, 'the traces are the same at any width');

function settle(page) {
  return page.evaluate(
    () =>
      new Promise((done) => {
        setTimeout(() => requestAnimationFrame(() => setTimeout(done, 0)), 0);
      }),
  );
}

test('start-up: the offset selected inside the load, then each bar the refresh moves nested in the one before', async ({
  page,
}) => {
  await openPage(page, './?trace');
  expect(await takeTrace(page)).toEqual([
    '1 begin Form_Load',
    '2 begin opOffset_Click',
    '2 end opOffset_Click',
    '2 begin scRake_Change',
    '3 begin scTrail_Change',
    '4 begin scOffset_Change',
    '4 end scOffset_Change',
    '3 end scTrail_Change',
    '2 end scRake_Change',
    '1 end Form_Load',
  ]);
});

test('the same handlers, nested the same, as the desktop for the same actions', async ({
  page,
}) => {
  const desktop = new Desktop('en_US.UTF-8');
  try {
    await openPage(page, './?trace');
    expect(await takeTrace(page)).toEqual((await desktop.send({ do: 'state' })).trace);
    const actions = [
      { do: 'type', box: 'txmmTrail', text: '97.3', finish: 'enter' },
      { do: 'type', box: 'txmmTrail', text: '96.4', finish: 'background', x: 20, y: 480 },
      { do: 'type', box: 'txRake', text: 'abc', finish: 'tab' },
      { do: 'enter', box: 'txinOffset' },
      { do: 'arrow', bar: 'scDiameter', dir: 1 },
      { do: 'track', bar: 'scTrail', dir: -1 },
      { do: 'drag', bar: 'scRake', to: [0.2, 0.5, 0.5, 0.9] },
      { do: 'wheel', bar: 'scDiameter', notches: 1 },
      { do: 'barkeys', bar: 'scTrail', keys: ['ArrowRight', 'PageDown', 'Home'] },
      { do: 'option', name: 'opTrail' },
      { do: 'optionkeys', keys: ['ArrowDown', 'ArrowUp'] },
      { do: 'option', name: 'opOffset' },
      { do: 'tireOpen' },
      { do: 'tireEstimate', texts: ['120', '70', '17'] },
      { do: 'tireOpen' },
      { do: 'tireClose' },
    ];
    for (const a of actions) {
      expect(await playable(page, a, await readState(page)), JSON.stringify(a)).toBe(true);
      const answer = await desktop.send(a);
      await play(page, a, { steps: answer.steps || [], afterEachStep: () => settle(page) });
      await settle(page);
      expect(await takeTrace(page), `the handlers for ${JSON.stringify(a)}`).toEqual(answer.trace);
    }
  } finally {
    desktop.close();
  }
});
