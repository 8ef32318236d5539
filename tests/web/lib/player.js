// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// Plays the actions of actions.js in the page with the pointer and the keyboard, as a user
// does. Some actions have no counterpart in a page and are left out in both faces: the
// real Tab key at either end of the window's order leaves the page (the desktop wraps), and
// a click on a point the tyre window lies over reaches the tyre window, not the main window.
'use strict';

const {
  BARS,
  TIRE_BOXES,
  barParts,
  centre,
  windowPoint,
  pointIsMainWindow,
  reachable,
  readState,
  typeInto,
} = require('./page');

const BOX_ORDER = [
  'txinDiameter',
  'txmmDiameter',
  'txRake',
  'txinTrail',
  'txmmTrail',
  'txinOffset',
  'txmmOffset',
];
const BAR_ORDER = ['scOffset', 'scTrail', 'scRake', 'scDiameter'];

// The main window's Tab order as it stands: boxes, enabled bars from the bottom row up,
// the selected option button, comTire while enabled.
function tabOrder(state) {
  const order = [...BOX_ORDER, ...BAR_ORDER.filter((b) => state.bars[b].enabled)];
  if (state.option) order.push(state.option);
  if (state.comTire) order.push('comTire');
  return order;
}

// Whether the action can be played in the page as it stands; the state is the page's.
async function playable(page, a, state) {
  const mainControl = (id) => reachable(page, id);
  switch (a.do) {
    case 'type':
    case 'enter':
      if (!(await mainControl(a.box))) return false;
      if (a.finish === 'background')
        return pointIsMainWindow(page, await windowPoint(page, a.x, a.y));
      return true;
    case 'background':
      return pointIsMainWindow(page, await windowPoint(page, a.x, a.y));
    case 'tab': {
      const order = tabOrder(state);
      const at = order.indexOf(state.focus);
      if (at < 0) return false;
      return a.shift ? at > 0 : at < order.length - 1;
    }
    case 'arrow':
    case 'track':
    case 'drag':
    case 'wheel':
    case 'barkeys':
      return mainControl(a.bar);
    case 'option':
      return mainControl(a.name);
    case 'optionkeys':
      return !!state.option && mainControl(state.option);
    case 'tireOpen':
      return mainControl('comTire');
    case 'tireEstimate':
    case 'tireClose':
      return state.tire.visible;
    default:
      throw new Error(`unknown action ${a.do}`);
  }
}

async function clickAt(page, p) {
  await page.mouse.click(p.x, p.y);
}

async function clickBackground(page, a) {
  await clickAt(page, await windowPoint(page, a.x, a.y));
}

async function pressKeys(page, keys) {
  for (const k of keys) await page.keyboard.press(k);
}

// Clicks a bar's arrow, or its track halfway between the thumb and that arrow.
async function clickBarPart(page, a) {
  const p = await barParts(page, a.bar);
  const right = a.dir > 0;
  if (a.do === 'arrow') return clickAt(page, centre(right ? p.rightArrow : p.leftArrow));
  const thumb = p.thumb || { x: p.track.x + p.track.width / 2, width: 0 };
  const x = right
    ? (thumb.x + thumb.width + p.track.x + p.track.width) / 2
    : (p.track.x + thumb.x) / 2;
  return clickAt(page, { x, y: p.track.y + p.track.height / 2 });
}

// Presses the thumb at its centre and moves the thumb to where each of the desktop's steps
// put its thumb, as a fraction of the travel along the track: the page draws the bars at a
// scale of its own. Reads the page after each move.
async function drag(page, a, steps, afterEachStep) {
  const p = await barParts(page, a.bar);
  const press = centre(p.thumb || p.track);
  const thumb = p.thumb || { x: p.track.x, width: 0 };
  const travel = p.track.width - thumb.width;
  const start = thumb.x - p.track.x;
  await page.mouse.move(press.x, press.y);
  await page.mouse.down();
  for (const step of steps) {
    const dx = (step.pos / step.travel) * travel - start;
    await page.mouse.move(press.x + dx, press.y);
    await afterEachStep();
  }
  await page.mouse.up();
}

async function wheel(page, a) {
  const p = await barParts(page, a.bar);
  const c = centre(p.bar);
  await page.mouse.move(c.x, c.y);
  await page.mouse.wheel(0, 120 * a.notches); // one notch: the standard wheel delta
}

async function barKeys(page, a) {
  const p = await barParts(page, a.bar);
  await clickAt(page, centre(p.thumb || p.track));
  await pressKeys(page, a.keys);
}

async function clickTireClose(page) {
  const close = page.locator('#fmTire button:not(#comEstimate)').first();
  await close.click();
}

async function estimate(page, a) {
  for (let i = 0; i < 3; ++i) await typeInto(page, TIRE_BOXES[i], a.texts[i]);
  await page.locator('#comEstimate').click();
}

// Plays one playable action. A drag also needs the desktop's steps (where each put the thumb
// along its travel) and a callback run after each of its moves.
async function play(page, a, { steps = [], afterEachStep = async () => {} } = {}) {
  switch (a.do) {
    case 'type':
      await typeInto(page, a.box, a.text);
      if (a.finish === 'enter') await page.keyboard.press('Enter');
      else if (a.finish === 'tab') await page.keyboard.press('Tab');
      else if (a.finish === 'background') await clickBackground(page, a);
      return;
    case 'enter':
      await page.locator(`#${a.box}`).click();
      await page.keyboard.press('Enter');
      return;
    case 'background':
      return clickBackground(page, a);
    case 'tab':
      return page.keyboard.press(a.shift ? 'Shift+Tab' : 'Tab');
    case 'arrow':
    case 'track':
      return clickBarPart(page, a);
    case 'drag':
      return drag(page, a, steps, afterEachStep);
    case 'wheel':
      return wheel(page, a);
    case 'barkeys':
      return barKeys(page, a);
    case 'option':
      return page.locator(`#${a.name}`).click();
    case 'optionkeys': {
      const state = await readState(page);
      await page.locator(`#${state.option}`).click();
      return pressKeys(page, a.keys);
    }
    case 'tireOpen': {
      // A disabled button takes the click and does nothing: the pointer, not the locator,
      // which would wait for it to be enabled.
      const box = await page.locator('#comTire').boundingBox();
      return clickAt(page, centre(box));
    }
    case 'tireEstimate':
      return estimate(page, a);
    case 'tireClose':
      return clickTireClose(page);
    default:
      throw new Error(`unknown action ${a.do}`);
  }
}

module.exports = { BARS, tabOrder, playable, play };
