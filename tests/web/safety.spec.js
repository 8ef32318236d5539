// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// Safe and quiet: a Content-Security-Policy that allows the page's own files only, which a
// whole session through the page never trips; no error on the console; no request to
// anything but the page's origin; nothing kept in the browser.
'use strict';

const { test, expect } = require('@playwright/test');
const { openPage, barParts, centre, typeInto } = require('./lib/page');

// Records what the page would rather not see, from before its first script runs.
async function watch(context) {
  await context.addInitScript(() => {
    window.__violations = [];
    document.addEventListener('securitypolicyviolation', (e) => {
      window.__violations.push(`${e.violatedDirective}: ${e.blockedURI || e.sample}`);
    });
  });
}

// A short session through every kind of control.
async function exercise(page) {
  await typeInto(page, 'txmmTrail', '97.3');
  await page.keyboard.press('Enter');
  await typeInto(page, 'txRake', 'not a number');
  await page.keyboard.press('Enter');
  const p = await barParts(page, 'scRake');
  const c = centre(p.thumb);
  await page.mouse.move(c.x, c.y);
  await page.mouse.down();
  await page.mouse.move(c.x + 30, c.y, { steps: 3 });
  await page.mouse.up();
  const arrow = centre(p.rightArrow);
  await page.mouse.click(arrow.x, arrow.y);
  await page.mouse.wheel(0, 100);
  await page.locator('#opTrail').click();
  await page.locator('#opOffset').click();
  await page.locator('#comTire').click();
  for (const [box, text] of [
    ['Text1', '120'],
    ['Text2', '70'],
    ['Text3', '17'],
  ])
    await typeInto(page, box, text);
  await page.locator('#comEstimate').click();
  await expect(page.locator('#txmmDiameter')).toHaveValue('600');
}

test('the policy is in force, a whole session trips it nowhere, and nothing is logged as an error', async ({
  browser,
}) => {
  const context = await browser.newContext();
  const errors = [];
  try {
    await watch(context);
    const page = await context.newPage();
    page.on('console', (m) => {
      if (m.type() === 'error') errors.push(m.text());
    });
    page.on('pageerror', (e) => errors.push(`uncaught: ${e.message}`));
    await openPage(page);
    const policy = await page.evaluate(() => {
      const meta = document.querySelector('meta[http-equiv="Content-Security-Policy" i]');
      return meta ? meta.content : '';
    });
    const directives = Object.fromEntries(
      policy
        .split(';')
        .map((d) => d.trim().split(/\s+/))
        .filter((d) => d[0])
        .map(([name, ...values]) => [name, values]),
    );
    const scripts = directives['script-src'] || directives['default-src'] || [];
    expect(scripts).not.toContain("'unsafe-inline'");
    expect(scripts).not.toContain("'unsafe-eval'");
    expect(directives['default-src']).toEqual(["'self'"]);

    await exercise(page);
    expect(await page.evaluate(() => window.__violations)).toEqual([]);
    expect(errors).toEqual([]);

    // The policy does stop what it should: inline script and eval.
    const blocked = await page.evaluate(async () => {
      const s = document.createElement('script');
      s.textContent = 'window.__ran = true';
      document.head.append(s);
      // Evaluated code runs with the policy waived: try eval from a later task of the page.
      const evaluated = await new Promise((done) =>
        setTimeout(() => {
          try {
            done(window.eval('1 + 1') === 2);
          } catch {
            done(false);
          }
        }, 0),
      );
      await new Promise((done) => setTimeout(done, 0));
      return { inline: window.__ran === true, evaluated, violations: window.__violations.length };
    });
    expect(blocked).toEqual({ inline: false, evaluated: false, violations: 2 });
  } finally {
    await context.close();
  }
});

test("no request goes anywhere but the page's origin, and nothing is kept", async ({
  browser,
  baseURL,
}) => {
  const context = await browser.newContext();
  try {
    const origin = new URL(baseURL).origin;
    const elsewhere = [];
    context.on('request', (r) => {
      const url = new URL(r.url());
      if (url.origin !== origin && url.protocol !== 'data:' && url.protocol !== 'blob:')
        elsewhere.push(r.url());
    });
    const page = await context.newPage();
    await openPage(page);
    await page.evaluate(async () => {
      if (navigator.serviceWorker) await navigator.serviceWorker.ready;
    });
    await exercise(page);
    await page.reload();
    await page.waitForFunction(() => document.documentElement.dataset.ready === '1');
    expect(elsewhere).toEqual([]);

    const kept = await page.evaluate(async () => ({
      cookies: document.cookie,
      local: localStorage.length,
      session: sessionStorage.length,
      databases: (await indexedDB.databases()).map((d) => d.name),
    }));
    expect(kept).toEqual({ cookies: '', local: 0, session: 0, databases: [] });
    expect(await context.cookies()).toEqual([]);
  } finally {
    await context.close();
  }
});

test('a title, a description, a theme colour, a language and a manifest', async ({ page }) => {
  await openPage(page);
  const head = await page.evaluate(() => ({
    title: document.title,
    lang: document.documentElement.lang,
    description: document.querySelector('meta[name=description]')?.content || '',
    theme: document.querySelector('meta[name=theme-color]')?.content || '',
    manifest: document.querySelector('link[rel=manifest]')?.getAttribute('href') || '',
  }));
  expect(head.title).toBe('Steerwise Calculator');
  expect(head.lang).toMatch(/^en/);
  expect(head.description.length).toBeGreaterThan(20);
  expect(head.theme).toMatch(/^#[0-9a-f]{6}$/i);
  // Relative, so that the folder can be served from anywhere.
  expect(head.manifest).not.toMatch(/^\/|^[a-z]+:/i);
  const response = await page.request.get(new URL(head.manifest, page.url()).href);
  expect(response.ok()).toBe(true);
  const manifest = await response.json();
  expect(manifest.name || manifest.short_name).toBeTruthy();
  expect(manifest.start_url).not.toMatch(/^\/|^[a-z]+:/i);
  expect(manifest.icons.length).toBeGreaterThan(0);
});
