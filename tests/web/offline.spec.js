// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// Offline and without a service worker: after the first visit the page opens with no
// network, from its own cached files; where no service worker runs it works all the same;
// served from a sub-folder it finds all its files.
'use strict';

const { test, expect } = require('@playwright/test');
const { openPage, readState, typeInto } = require('./lib/page');

const START = { txinDiameter: '25.00', txmmDiameter: '635', txmmOffset: '47' };

async function expectStarted(page) {
  const s = await readState(page);
  for (const [id, text] of Object.entries(START)) expect(s.boxes[id].text, id).toBe(text);
  // And it calculates: a typed trail is taken in.
  await typeInto(page, 'txmmTrail', '97.3');
  await page.keyboard.press('Enter');
  await expect(page.locator('#txmmOffset')).toHaveValue('46');
}

test('after the first visit it opens with no network, from its own cached files', async ({
  browser,
  baseURL,
}) => {
  const context = await browser.newContext();
  try {
    const page = await context.newPage();
    await openPage(page);
    await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
    });
    const cached = await page.evaluate(async () => {
      const out = [];
      for (const name of await caches.keys()) {
        const cache = await caches.open(name);
        for (const request of await cache.keys()) out.push({ name, url: request.url });
      }
      return out;
    });
    expect(cached.length).toBeGreaterThan(0);
    const origin = new URL(baseURL).origin;
    expect(cached.filter((c) => new URL(c.url).origin !== origin)).toEqual([]);
    // One cache, named for the release, so that the next one replaces it whole.
    const names = [...new Set(cached.map((c) => c.name))];
    expect(names).toHaveLength(1);
    const version = await page
      .locator('#version')
      .textContent()
      .catch(() => null);
    if (version) expect(names[0]).toContain(version.trim());

    await context.setOffline(true);
    await page.reload();
    await page.waitForFunction(() => document.documentElement.dataset.ready === '1');
    await expectStarted(page);
    const second = await context.newPage();
    await openPage(second);
    await expectStarted(second);
  } finally {
    await context.close();
  }
});

test('where no service worker may run, it works all the same', async ({ browser }) => {
  const context = await browser.newContext({ serviceWorkers: 'block' });
  try {
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(e.message));
    await openPage(page);
    await expectStarted(page);
    expect(errors).toEqual([]);
  } finally {
    await context.close();
  }
});

test('where the browser has no service workers at all (plain http, a private window)', async ({
  browser,
}) => {
  const context = await browser.newContext();
  try {
    await context.addInitScript(() => {
      delete Navigator.prototype.serviceWorker;
    });
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(e.message));
    page.on('console', (m) => {
      if (m.type() === 'error') errors.push(m.text());
    });
    await openPage(page);
    expect(await page.evaluate(() => 'serviceWorker' in navigator)).toBe(false);
    await expectStarted(page);
    expect(errors).toEqual([]);
  } finally {
    await context.close();
  }
});

test('served from a sub-folder, it finds all its files there', async ({ browser }) => {
  const context = await browser.newContext();
  try {
    const page = await context.newPage();
    const outside = [];
    const base = process.env.STEER_WEB_SUBFOLDER_URL;
    context.on('request', (r) => {
      if (!r.url().startsWith(base)) outside.push(r.url());
    });
    await openPage(page, base);
    await expectStarted(page);
    await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
    });
    expect(outside).toEqual([]);
  } finally {
    await context.close();
  }
});
