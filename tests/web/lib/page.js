// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The page as a user meets it: opened and ready, what it shows, and where the parts of its
// controls are. Every control is found by its id, the control's name.
'use strict';

const { expect } = require('@playwright/test');
const { BOXES, BARS, OPTIONS } = require('./actions');
const { controlsOf } = require('./windows');

const TIRE_BOXES = controlsOf('fmTire', 'TextBox');
const DIAGRAM = ['lnRake', 'lnTrail', 'lnTread', 'lnOffset', 'Line1', 'clDiameter', 'clAxle'];

// Opens the page and waits for its own word that it is ready: the start values in and the
// boxes taking input.
async function openPage(page, url = './') {
  await page.goto(url);
  await waitReady(page);
}

async function waitReady(page) {
  await page.waitForFunction(() => document.documentElement.dataset.ready === '1', null, {
    timeout: 20_000,
  });
  // And drawn: the scroll bars place their thumbs when the layout reports the tracks' size,
  // which WebKit does only with the next frame after ready.
  await nextFrames(page);
}

/** Two frames on: what the browser does a frame late (a thumb placed, a scroll) has landed. */
async function nextFrames(page) {
  await page.evaluate(
    () => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(() => done()))),
  );
}

// What the page shows, in the same form as the desktop replay's state.
function readState(page) {
  return page.evaluate(
    ({ boxes, bars, options, tireBoxes }) => {
      const byId = (id) => document.getElementById(id);
      const shown = (e) => !!e && e.isConnected && e.checkVisibility({ visibilityProperty: true });
      const state = {
        boxes: {},
        bars: {},
        option: '',
        focus: '',
        comTire: false,
        tire: { visible: false, texts: [] },
      };
      for (const id of boxes) {
        const e = byId(id);
        state.boxes[id] = { text: e.value, readOnly: e.readOnly };
      }
      for (const id of bars) {
        const e = byId(id);
        state.bars[id] = {
          value: Number(e.getAttribute('aria-valuenow')),
          min: Number(e.getAttribute('aria-valuemin')),
          max: Number(e.getAttribute('aria-valuemax')),
          enabled: e.getAttribute('aria-disabled') !== 'true',
        };
      }
      state.option = options.find((id) => byId(id).checked) || '';
      const active = document.activeElement;
      state.focus = active && active !== document.body ? active.id : '';
      state.comTire = !byId('comTire').disabled;
      const tire = byId('fmTire');
      if (shown(tire)) state.tire = { visible: true, texts: tireBoxes.map((id) => byId(id).value) };
      return state;
    },
    { boxes: BOXES, bars: BARS, options: OPTIONS, tireBoxes: TIRE_BOXES },
  );
}

// Where a scroll bar's parts lie, scrolled into sight, in the viewport's coordinates: the bar, its two arrows, the thumb
// and the track between the arrows. The arrows are the bar's first and last parts along it;
// the thumb is the part between them that is neither the track nor the bar.
function barParts(page, id) {
  return page.evaluate((barId) => {
    const bar = document.getElementById(barId);
    // In sight first, as a user scrolls to it.
    bar.scrollIntoView({ block: 'nearest', inline: 'nearest', behavior: 'instant' });
    const r = bar.getBoundingClientRect();
    const rect = (e) => {
      const b = e.getBoundingClientRect();
      return { x: b.x, y: b.y, width: b.width, height: b.height };
    };
    const y = r.y + r.height / 2;
    // The part of the bar at x: the outermost descendant of the bar there.
    const partAt = (x) => {
      let e = document.elementFromPoint(x, y);
      if (!e || !bar.contains(e)) return null;
      while (e.parentElement && e.parentElement !== bar && e !== bar) e = e.parentElement;
      return e;
    };
    const left = partAt(r.x + 1);
    const right = partAt(r.x + r.width - 1);
    const arrowRect = (e, atLeft) =>
      e && e !== bar
        ? rect(e)
        : { x: atLeft ? r.x : r.x + r.width - r.height, y: r.y, width: r.height, height: r.height };
    const la = arrowRect(left, true);
    const ra = arrowRect(right, false);
    const track = { x: la.x + la.width, y: r.y, width: ra.x - (la.x + la.width), height: r.height };
    // The thumb: a descendant within the track, narrower than it, as tall as it nearly.
    let thumb = null;
    for (const e of bar.querySelectorAll('*')) {
      const b = e.getBoundingClientRect();
      if (e === left || e === right || b.width <= 0 || b.height < r.height / 2) continue;
      if (b.x < track.x - 0.5 || b.x + b.width > track.x + track.width + 0.5) continue;
      if (b.width >= track.width - 0.5) continue;
      if (!thumb || b.width * b.height > thumb.width * thumb.height) thumb = rect(e);
    }
    return { bar: rect(bar), leftArrow: la, rightArrow: ra, track, thumb };
  }, id);
}

const centre = (r) => ({ x: r.x + r.width / 2, y: r.y + r.height / 2 });

// The point in the page that stands where the desktop window's client area has (x, y), in
// layout pixels (15 twips to the pixel): the area the controls are placed in.
async function windowPoint(page, x, y) {
  const r = await page.evaluate(() => {
    const client = document.getElementById('txinDiameter').offsetParent;
    const b = client.getBoundingClientRect();
    return {
      x: b.x + client.clientLeft,
      y: b.y + client.clientTop,
      width: client.clientWidth,
      height: client.clientHeight,
    };
  });
  return { x: r.x + x * (r.width / 659), y: r.y + y * (r.height / 499) };
}

// A point on the main window's bare background at any width, in sight, with no control
// and no part of the tyre window within a finger's reach of it (a browser moves a tap to a
// control near it): on the side view's corners, or near the client area's edges.
function backgroundPoint(page) {
  return page.evaluate(() => {
    const client = document.getElementById('txinDiameter').offsetParent;
    const main = document.getElementById('fmGeo');
    const diagram = document.getElementById('lnRake').ownerSVGElement;
    const inSight = (x, y) => x >= 0 && y >= 0 && x < innerWidth && y < innerHeight;
    const background = (x, y) => {
      const e = document.elementFromPoint(x, y);
      return e === client || e === main || (!!e && diagram.contains(e));
    };
    // Nothing a tap could be moved to: no control, label or tyre window.
    const clear = (x, y) => {
      if (!inSight(x, y)) return true;
      const e = document.elementFromPoint(x, y);
      return !e || !e.closest('input, button, label, [role=slider], [role=dialog], #fmTire');
    };
    const reach = 24;
    const find = () => {
      const areas = [
        [
          diagram,
          [
            [0.95, 0.04],
            [0.04, 0.04],
            [0.95, 0.96],
            [0.04, 0.96],
          ],
        ],
        [
          client,
          [
            [0.02, 0.97],
            [0.02, 0.5],
            [0.3, 0.97],
            [0.02, 0.03],
            [0.6, 0.97],
          ],
        ],
      ];
      for (const [area, spots] of areas) {
        const b = area.getBoundingClientRect();
        for (const [fx, fy] of spots) {
          const x = b.x + fx * b.width;
          const y = b.y + fy * b.height;
          if (
            inSight(x, y) &&
            background(x, y) &&
            [
              [reach, 0],
              [-reach, 0],
              [0, reach],
              [0, -reach],
            ].every(([dx, dy]) => clear(x + dx, y + dy))
          ) {
            return { x, y };
          }
        }
      }
      return null;
    };
    let p = find();
    if (!p) {
      diagram.scrollIntoView({ block: 'nearest', behavior: 'instant' });
      p = find();
    }
    if (!p) throw new Error('no bare background in sight');
    return p;
  });
}

// Whether the point is the main window's own: not covered by the tyre window or anything
// else laid over it.
function pointIsMainWindow(page, p) {
  return page.evaluate(({ x, y }) => {
    const e = document.elementFromPoint(x, y);
    const main = document.getElementById('fmGeo');
    const tire = document.getElementById('fmTire');
    return !!e && main.contains(e) && !(tire && tire.contains(e));
  }, p);
}

// Whether a click at the centre of the element reaches it.
function reachable(page, id) {
  return page.evaluate((eid) => {
    const target = document.getElementById(eid);
    const b = target.getBoundingClientRect();
    const e = document.elementFromPoint(b.x + b.width / 2, b.y + b.height / 2);
    return (
      !!e &&
      (e === target ||
        target.contains(e) ||
        (e.control && e.control === target) ||
        (e.closest('label') && e.closest('label').control === target))
    );
  }, id);
}

// Replaces a box's text by typing into it, as a user does: click, select all, delete, type.
async function typeInto(page, id, text) {
  // A scroll the browser makes for the last focus may land a frame later (Firefox, WebKit):
  // aim once it has, as a person aims at what is drawn.
  await nextFrames(page);
  await page.locator(`#${id}`).click();
  await page.keyboard.press('ControlOrMeta+A');
  await page.keyboard.press('Delete');
  if (text) await page.keyboard.type(text);
}

async function focused(page) {
  return page.evaluate(() =>
    document.activeElement && document.activeElement !== document.body
      ? document.activeElement.id
      : '',
  );
}

async function expectShown(page, expected) {
  for (const [id, text] of Object.entries(expected)) {
    await expect
      .poll(() => page.evaluate((eid) => document.getElementById(eid).value, id), { message: id })
      .toBe(text);
  }
}

module.exports = {
  BOXES,
  BARS,
  OPTIONS,
  TIRE_BOXES,
  DIAGRAM,
  openPage,
  waitReady,
  readState,
  barParts,
  centre,
  windowPoint,
  backgroundPoint,
  pointIsMainWindow,
  reachable,
  typeInto,
  focused,
  expectShown,
};
