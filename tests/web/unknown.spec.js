// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The page after its first visit, with the server gone: the folder's address and its
// index.html open the calculator from the kept files; any other address under the folder
// is not the calculator (its files would be looked for in the wrong folder) and says so,
// with the way to the calculator. With the server there, such an address gets what the
// server gives.
'use strict';

const path = require('node:path');
const { test, expect } = require('./lib/engine');
const { waitReady, readState, typeInto } = require('./lib/page');
const { serve } = require('./lib/server');

const root = path.resolve(__dirname, '../..');
const site = process.env.STEER_WEB_SITE || path.join(root, 'build-web', 'site');

async function expectCalculates(page) {
  await waitReady(page);
  const s = await readState(page);
  expect([s.boxes.txinDiameter.text, s.boxes.txmmOffset.text]).toEqual(['25.00', '47']);
  await typeInto(page, 'txmmTrail', '97.3');
  await page.keyboard.press('Enter');
  await expect
    .poll(() => page.evaluate(() => document.getElementById('txmmOffset').value))
    .toBe('46');
}

// What the page at the address shows: the calculator, or the links it holds.
function shows(page) {
  return page.evaluate(() => ({
    calculator: !!document.getElementById('fmGeo'),
    text: document.body ? document.body.innerText : '',
    links: [...document.querySelectorAll('a[href]')].map((a) => a.href),
  }));
}

test('offline, an unknown address under the folder says so and links to the calculator', async ({
  page,
}) => {
  // The page one folder down, as on a host that serves other things beside it.
  const server = await serve(path.dirname(site));
  const folder = `${server.url}${path.basename(site)}/`;
  try {
    await page.goto(folder);
    await waitReady(page);
    await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
    });
    // Online, the server answers for the address that is none of the page's files.
    await page.goto(`${folder}other/page`);
    const online = await shows(page);
    expect(online.calculator).toBe(false);
    expect(online.text).toContain('404');
  } finally {
    await server.stop();
  }

  // Offline from here on.
  await page.goto(`${folder}other/page`);
  const offline = await shows(page);
  expect(offline.calculator, 'the calculator is not shown where its files are not').toBe(false);
  expect(offline.text).toMatch(/not part of the calculator/);
  expect(offline.links).toEqual([folder]);

  // Its link opens the calculator, from the kept files.
  await page.locator('a[href]').click();
  await expectCalculates(page);
  expect(await page.evaluate(() => location.href)).toBe(folder);

  for (const address of [`${folder}index.html`, `${folder}?trace`]) {
    await page.goto(address);
    await expectCalculates(page);
  }
});
