// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// Random sessions played in the page and, action for action, in the desktop window
// (offscreen, through tests/replay.cpp): after every action, and after every step of a
// drag, both must show the same texts (by value where the two locale data differ), bar
// positions, enabled and read-only states, selected option, focused control and tyre
// window; and each action must have run the same handlers, nested the same.
//
// STEER_WEB_SEED (default 20261213), STEER_WEB_SESSIONS (per language, default 2) and
// STEER_WEB_ACTIONS (default 30) set the run. A failing session prints its seed, the
// actions it played and the commands that replay them.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const { test, expect, ENGINE } = require('./lib/engine');
const { drawSession } = require('./lib/actions');
const { differences } = require('./lib/compare');
const { openPage, readState } = require('./lib/page');
const { playable, play } = require('./lib/player');
const { Desktop } = require('./lib/replay');
const { takeTrace } = require('./lib/trace');

const LANGUAGES = [
  { browser: 'en-US', desktop: 'en_US.UTF-8' },
  { browser: 'de-DE', desktop: 'de_DE.UTF-8' },
  { browser: 'fr-FR', desktop: 'fr_FR.UTF-8' },
];
const firstSeed = Number(process.env.STEER_WEB_SEED || 20261213);
const sessions = Number(process.env.STEER_WEB_SESSIONS || 2);
const length = Number(process.env.STEER_WEB_ACTIONS || 30);
const only = process.env.STEER_WEB_LANGUAGES ? process.env.STEER_WEB_LANGUAGES.split(',') : null;

// Lets what the action queued (the Tab that Enter sends, a refresh) take effect.
function settle(page) {
  return page.evaluate(
    () =>
      new Promise((done) => {
        setTimeout(() => requestAnimationFrame(() => setTimeout(done, 0)), 0);
      }),
  );
}

function describe(a) {
  return JSON.stringify(a);
}

// No difference, or the report of the ones there are (made, with its file, only then).
function expectSame(diff, report) {
  if (diff.length) expect(diff, report()).toEqual([]);
}

test.describe('random sessions against the desktop', () => {
  test.skip(({ isMobile }) => isMobile, 'the desktop window is compared at desktop width');

  LANGUAGES.filter((l) => !only || only.includes(l.browser)).forEach((language, li) => {
    test.describe(language.browser, () => {
      test.use({ locale: language.browser });

      for (let s = 0; s < sessions; ++s) {
        const seed = firstSeed + li * 1000 + s;
        test(`seed ${seed}`, async ({ page }, testInfo) => {
          const actions = drawSession(seed, length, language.browser);
          const desktop = new Desktop(language.desktop);
          const played = [];
          const leftOut = [];
          const log = testInfo.outputPath('actions.jsonl');
          const report = (at, a, diff, step) => {
            fs.mkdirSync(path.dirname(log), { recursive: true });
            fs.writeFileSync(log, played.map((p) => `${JSON.stringify(p)}\n`).join(''));
            return [
              `session seed ${seed} (${language.browser}) differs after action ${at + 1} of the session` +
                ` (played action ${played.length})` +
                `${step === undefined ? '' : `, drag step ${step + 1}`}: ${describe(a)}`,
              ...diff.map((d) => `  ${d}`),
              `actions played (${played.length}), in ${log}:`,
              ...played.map((p, i) => `  ${i + 1}. ${describe(p)}`),
              'replay in the page:',
              `  (cd tests/web && STEER_WEB_ENGINE=${ENGINE} STEER_WEB_SEED=${seed} STEER_WEB_SESSIONS=1 STEER_WEB_LANGUAGES=${language.browser}` +
                ` STEER_WEB_ACTIONS=${at + 1} npx playwright test random --project ${testInfo.project.name})`,
              'replay on the desktop:',
              `  ${desktop.command(log)}`,
            ].join('\n');
          };
          try {
            await openPage(page, './?trace');
            const started = await desktop.send({ do: 'state' });
            const start = differences(await readState(page), started.state);
            expectSame(start, () => report(-1, { do: 'open' }, start));
            // Each action's handlers, as the desktop ran them.
            const sameHandlers = async (i, a, desktopTrace) => {
              const trace = await takeTrace(page);
              const diff =
                JSON.stringify(trace) === JSON.stringify(desktopTrace)
                  ? []
                  : [
                      `the page ran ${JSON.stringify(trace)}`,
                      `the desktop ${JSON.stringify(desktopTrace)}`,
                    ];
              expectSame(diff, () => report(i, a, diff));
            };
            await sameHandlers(-1, { do: 'open' }, started.trace);
            for (let i = 0; i < actions.length; ++i) {
              const a = actions[i];
              const before = await readState(page);
              // What this engine's driver cannot do as a user's device does is left out in both
              // faces, and said so, by name, with the run's results.
              const cannot = typeof page.cannot === 'function' ? page.cannot(a.do) : null;
              if (cannot) {
                leftOut.push(`action ${i + 1} ${describe(a)}: ${cannot}`);
                continue;
              }
              if (!(await playable(page, a, before))) continue;
              played.push(a);
              if (a.do === 'drag') {
                // The desktop drags first, to whole pixels; the page's thumb moves as far along
                // its travel.
                const answer = await desktop.send(a);
                let step = 0;
                await play(page, a, {
                  steps: answer.steps,
                  afterEachStep: async () => {
                    await settle(page);
                    const diff = differences(await readState(page), answer.steps[step].state);
                    expectSame(diff, () => report(i, a, diff, step));
                    ++step;
                  },
                });
                await settle(page);
                const diff = differences(await readState(page), answer.state);
                expectSame(diff, () => report(i, a, diff));
                await sameHandlers(i, a, answer.trace);
              } else {
                await play(page, a);
                await settle(page);
                const answer = await desktop.send(a);
                const diff = differences(await readState(page), answer.state);
                expectSame(diff, () => report(i, a, diff));
                await sameHandlers(i, a, answer.trace);
              }
            }
            if (leftOut.length) {
              const text = `${ENGINE} left out of session seed ${seed}:\n${leftOut.map((l) => `  ${l}`).join('\n')}`;
              console.log(text);
              testInfo.annotations.push({ type: `${ENGINE} cannot`, description: text });
            }
            expect(
              played.length,
              'a session that plays almost nothing tests nothing',
            ).toBeGreaterThan(length / 2);
          } finally {
            desktop.close();
          }
        });
      }
    });
  });
});
