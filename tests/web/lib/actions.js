// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// Random user sessions, drawn from a seed: the same seed gives the same actions on every
// machine (a 32-bit generator of our own, no library's). An action is a plain object that
// both faces understand: the page's player (player.js) and the desktop's replay program
// (tests/replay.cpp), which reads them as JSON lines.
//
//   node lib/actions.js SEED [LENGTH] [LOCALE]   prints a session's actions, one a line
'use strict';

const { controlsOf } = require('./windows');

// The main window's controls, from its table, top row first.
const BOXES = controlsOf('fmGeo', 'TextBox');
const BARS = controlsOf('fmGeo', 'ScrollBar');
const OPTIONS = controlsOf('fmGeo', 'OptionButton');

// Each box's quantity range in its own unit, and the decimals its pattern shows.
const INCH = 25.4;
const RANGES = {
  Diameter: [400, 800],
  Rake: [10, 65],
  Trail: [-150, 300],
  Offset: [-50, 200],
};
const BOX_FACTS = {
  txinDiameter: { quantity: 'Diameter', unit: INCH },
  txmmDiameter: { quantity: 'Diameter', unit: 1 },
  txRake: { quantity: 'Rake', unit: 1 },
  txinTrail: { quantity: 'Trail', unit: INCH },
  txmmTrail: { quantity: 'Trail', unit: 1 },
  txinOffset: { quantity: 'Offset', unit: INCH },
  txmmOffset: { quantity: 'Offset', unit: 1 },
};

// The decimal separator each session language types; the sessions are played in
// languages whose digits are ASCII, so that every text can be typed key by key.
const DECIMAL = { 'en-US': '.', 'de-DE': ',', 'fr-FR': ',' };

// mulberry32: small, fast, and the same everywhere.
function dice(seed) {
  let a = seed >>> 0;
  const next = () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  return {
    below: (n) => Math.floor(next() * n),
    uniform: (lo, hi) => lo + (hi - lo) * next(),
    chance: (percent) => next() * 100 < percent,
    pick(list) {
      return list[this.below(list.length)];
    },
  };
}

function number(v, decimals, locale) {
  return v.toFixed(decimals).replace('.', DECIMAL[locale] || '.');
}

// Texts that are no finite number in the session's language.
function notNumbers(locale) {
  const point = DECIMAL[locale] || '.';
  const other = point === '.' ? ',' : '.';
  return [
    '',
    ' ',
    '-',
    '+',
    'abc',
    '12abc',
    'inf',
    '-inf',
    'nan',
    '1e400',
    '--5',
    'e5',
    '0x10',
    `12${other}5`,
    '9'.repeat(320),
    `1${point}2${point}3`,
  ];
}

function drawValue(d, box, locale) {
  const { quantity, unit } = BOX_FACTS[box];
  const [lo, hi] = RANGES[quantity];
  const span = hi - lo;
  const roll = d.below(10);
  if (roll < 4)
    return { text: number(d.uniform(lo, hi) / unit, d.below(4), locale), notANumber: false };
  if (roll < 6) {
    let v = d.chance(50) ? lo : hi;
    if (d.chance(50)) v += d.chance(50) ? 0.001 : -0.001;
    return { text: number(v / unit, d.below(5), locale), notANumber: false };
  }
  if (roll < 8) {
    let v = d.chance(50) ? lo - d.uniform(0, 2 * span) : hi + d.uniform(0, 2 * span);
    if (d.chance(15)) v = d.chance(50) ? -1e6 : 1e6;
    return { text: number(v / unit, d.below(3), locale), notANumber: false };
  }
  return { text: d.pick(notNumbers(locale)), notANumber: true };
}

function drawTireSize(d, locale) {
  const size = [
    number(d.uniform(70, 330), d.below(2), locale),
    number(d.uniform(25, 100), d.below(2), locale),
    number(d.uniform(8, 24), d.below(2), locale),
  ];
  if (d.chance(15)) size[2] = d.chance(50) ? '2' : '40'; // far off: held at a limit
  if (d.chance(25)) size[d.below(3)] = d.pick(notNumbers(locale));
  return size;
}

const BAR_KEYS = [
  'ArrowLeft',
  'ArrowRight',
  'ArrowUp',
  'ArrowDown',
  'PageUp',
  'PageDown',
  'Home',
  'End',
];
const OPTION_KEYS = ['ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown'];

// A background point: the window's bare left part, where the side view is drawn.
function backgroundPoint(d) {
  return { x: 5 + d.below(350), y: 5 + d.below(485) };
}

function drawSession(seed, length, locale = 'en-US') {
  const d = dice(seed);
  const actions = [];
  for (let i = 0; i < length; ++i) {
    const roll = d.below(100);
    let a;
    if (roll < 26) {
      const box = d.pick(BOXES);
      const { text } = drawValue(d, box, locale);
      const f = d.below(10);
      const finish = f < 5 ? 'enter' : f < 7 ? 'background' : f < 9 ? 'tab' : 'none';
      a = { do: 'type', box, text, finish };
      if (finish === 'background') Object.assign(a, backgroundPoint(d));
    } else if (roll < 30) {
      a = { do: 'enter', box: d.pick(BOXES) };
    } else if (roll < 34) {
      a = { do: 'background', ...backgroundPoint(d) };
    } else if (roll < 38) {
      a = { do: 'tab', shift: d.chance(30) };
    } else if (roll < 44) {
      a = { do: 'arrow', bar: d.pick(BARS), dir: d.chance(50) ? 1 : -1 };
    } else if (roll < 49) {
      a = { do: 'track', bar: d.pick(BARS), dir: d.chance(50) ? 1 : -1 };
    } else if (roll < 58) {
      const to = [];
      for (let n = 1 + d.below(5); n > 0; --n)
        to.push(Math.round(d.uniform(-0.1, 1.1) * 1000) / 1000);
      a = { do: 'drag', bar: d.pick(BARS), to };
    } else if (roll < 62) {
      a = { do: 'wheel', bar: d.pick(BARS), notches: d.chance(50) ? 1 : -1 };
    } else if (roll < 69) {
      const keys = [];
      for (let n = 1 + d.below(4); n > 0; --n) keys.push(d.pick(BAR_KEYS));
      a = { do: 'barkeys', bar: d.pick(BARS), keys };
    } else if (roll < 78) {
      a = { do: 'option', name: d.pick(OPTIONS) };
    } else if (roll < 83) {
      const keys = [];
      for (let n = 1 + d.below(3); n > 0; --n) keys.push(d.pick(OPTION_KEYS));
      a = { do: 'optionkeys', keys };
    } else if (roll < 89) {
      a = { do: 'tireOpen' };
    } else if (roll < 97) {
      a = { do: 'tireEstimate', texts: drawTireSize(d, locale) };
    } else {
      a = { do: 'tireClose' };
    }
    actions.push(a);
  }
  return actions;
}

module.exports = { BOXES, BARS, OPTIONS, BOX_FACTS, DECIMAL, dice, drawSession, notNumbers };

if (require.main === module) {
  const [seed, length = '40', locale = 'en-US'] = process.argv.slice(2);
  for (const a of drawSession(Number(seed), Number(length), locale)) console.log(JSON.stringify(a));
}
