// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The browser engine a run tests, chosen by STEER_WEB_ENGINE: chromium (the default, through
// Playwright itself), firefox (WebDriver BiDi) or webkit (WebKitGTK's WebDriver). The specs
// that hold for every engine take `test` and `expect` from here: their `page` is then
// Playwright's own in Chromium, and in the other engines a driven page with the same methods
// (driven.js). A test that fails in an engine other than Chromium prints the engine and the
// steps it took.
'use strict';

const base = require('@playwright/test');

const ENGINE = process.env.STEER_WEB_ENGINE || 'chromium';
const ENGINES = ['chromium', 'firefox', 'webkit'];
if (!ENGINES.includes(ENGINE))
  throw new Error(`STEER_WEB_ENGINE=${ENGINE}: one of ${ENGINES.join(', ')}`);

function driverFor(engine) {
  if (engine === 'firefox') return new (require('./firefox').Firefox)();
  return new (require('./webkit').WebKit)();
}

const test =
  ENGINE === 'chromium'
    ? base.test.extend({ engine: ENGINE })
    : base.test.extend({
        engine: ENGINE,
        engineBrowsers: [
          async ({}, use) => {
            const browsers = driverFor(ENGINE);
            try {
              await use(browsers);
            } finally {
              await browsers.close();
            }
          },
          { scope: 'worker' },
        ],
        page: async ({ engineBrowsers, locale, viewport, baseURL, colorScheme }, use, testInfo) => {
          const page = await engineBrowsers.open({ locale, viewport, baseURL, colorScheme });
          try {
            await use(page);
          } finally {
            if (testInfo.status !== testInfo.expectedStatus) {
              const steps = page.steps.map((s, i) => `  ${i + 1}. ${s}`).join('\n');
              const text = `${ENGINE}: "${testInfo.title}" failed after these steps:\n${steps}\n`;
              console.log(text);
              await testInfo.attach(`${ENGINE} steps`, { body: text, contentType: 'text/plain' });
            }
            await page.close().catch(() => {});
          }
        },
      });

// Skips the test, by name, where the engine's driver cannot do what it needs as a user's
// device does; the reason is printed with the run's results.
function skipWhereDriverCannot(page, what) {
  const why = typeof page.cannot === 'function' ? page.cannot(what) : null;
  if (why) {
    console.log(`${ENGINE}: skipped "${test.info().title}": ${why}`);
    test.skip(true, `${ENGINE}: ${why}`);
  }
}

module.exports = { test, expect: base.expect, ENGINE, skipWhereDriverCannot };
