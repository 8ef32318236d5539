// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// A temporary stand-in for the WebAssembly module, with its declared interface, to develop the
// page before the windows' C++ can be compiled for it. Never part of the site.

const PI = 3.14159;
const rad = (d) => (d * PI) / 180;
const cosR = (r) => Math.sin(rad(90 - r));
const f = Math.fround;

const solve = {
  Offset: (g) => cosR(g.Rake) * ((g.Diameter * Math.tan(rad(g.Rake))) / 2 - g.Trail),
  Trail: (g) => (g.Diameter * Math.tan(rad(g.Rake))) / 2 - g.Offset / cosR(g.Rake),
  Diameter: (g) => {
    const w = (g.Trail + g.Offset / cosR(g.Rake)) / Math.tan(rad(g.Rake));
    return w + w;
  },
  Rake: (g) => {
    const a = (Math.atan(g.Trail / (g.Diameter / 2)) * 180) / PI;
    const x = g.Offset / Math.sqrt((g.Diameter / 2) ** 2 + g.Trail ** 2);
    const s = Math.abs(x) < 1 ? (Math.atan(x / Math.sqrt(1 - x * x)) * 180) / PI : x > 0 ? 90 : -90;
    return s + a;
  },
};

export default async function createSteerwise() {
  let emit = () => {};
  let symbols = { decimal: '.', minus: '-', plus: '+', exponent: 'E', zero: '0' };
  const g = { Diameter: 0, Rake: 0, Trail: 0, Offset: 0 };
  const c = {};
  const box = (n, q, k, d) => (c[n] = { kind: 'textbox', control: n, text: '', locked: false, q, k, d });
  box('txinDiameter', 'Diameter', 25.4, 2);
  box('txmmDiameter', 'Diameter', 1, 0);
  box('txRake', 'Rake', 1, 1);
  box('txinTrail', 'Trail', 25.4, 2);
  box('txmmTrail', 'Trail', 1, 0);
  box('txinOffset', 'Offset', 25.4, 2);
  box('txmmOffset', 'Offset', 1, 0);
  const bar = (n, q, min, max, large, value) =>
    (c[n] = { kind: 'scrollbar', control: n, value, min, max, smallChange: 1, largeChange: large, enabled: true, q });
  bar('scDiameter', 'Diameter', 400, 800, 50, 635);
  bar('scRake', 'Rake', 10, 65, 10, 24);
  bar('scTrail', 'Trail', -150, 300, 13, 102);
  bar('scOffset', 'Offset', -50, 200, 26, 0);
  const opt = (n, q) => (c[n] = { kind: 'option', control: n, selected: false, enabled: true, q });
  opt('opWheel', 'Diameter');
  opt('opRake', 'Rake');
  opt('opTrail', 'Trail');
  opt('opOffset', 'Offset');
  c.comTire = { kind: 'button', control: 'comTire', enabled: true };
  const line = (n, x1, y1, x2, y2) => (c[n] = { kind: 'line', control: n, x1, y1, x2, y2 });
  line('lnRake', 1942.3, 6500.5, 5584.2, 641.3);
  line('lnTrail', 1942.3, 4617.2, 1957.5, 7054.1);
  line('lnTread', 2499.7, 4617.2, 2499.7, 7054.1);
  line('lnOffset', 2499.7, 4617.2, 2913.5, 4873.7);
  c.clDiameter = { kind: 'circle', control: 'clDiameter', left: -121.4, top: 897.8, width: 5478, height: 5659.3 };
  c.clAxle = { kind: 'circle', control: 'clAxle', left: 2399.6, top: 4489, width: 200.3, height: 199.9 };
  let tire = null;

  const out = ({ q, k, d, ...m }) => emit(m);
  const quantities = ['Diameter', 'Rake', 'Trail', 'Offset'];
  const barOf = { Diameter: c.scDiameter, Rake: c.scRake, Trail: c.scTrail, Offset: c.scOffset };
  const unknown = () => (c.opOffset.selected ? 'Offset' : c.opWheel.selected ? 'Diameter' : c.opTrail.selected ? 'Trail' : 'Rake');
  const clamp = (q) => {
    const b = barOf[q];
    if (g[q] < b.min) g[q] = b.min;
    if (g[q] > b.max) g[q] = b.max;
  };
  const enter = (q, v, typed) => {
    g[q] = v;
    if (typed) clamp(q);
    const u = unknown();
    g[u] = solve[u](g);
    for (const o of quantities) if (o !== q) clamp(o);
    g[q] = solve[q](g);
  };
  const digits = (s) => s.replace(/[0-9]/g, (d) => String.fromCodePoint(symbols.zero.codePointAt(0) + Number(d)));
  const fmt = (v, d) => {
    let s = v.toFixed(d);
    if (/^-0(\.0*)?$/.test(s)) s = s.slice(1);
    return digits(s.replace('-', symbols.minus).replace('.', symbols.decimal));
  };
  const read = (t) => {
    let s = t.replace(/[\u200e\u200f\u061c]/g, '').trim();
    const z = symbols.zero.codePointAt(0);
    s = [...s].map((ch) => (ch.codePointAt(0) >= z && ch.codePointAt(0) < z + 10 ? String(ch.codePointAt(0) - z) : ch)).join('');
    s = s.split(symbols.minus.replace(/[\u200e\u200f\u061c]/g, '')).join('-').split(symbols.decimal).join('.');
    if (!/^[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?$/.test(s)) return null;
    const v = Number(s);
    return Number.isFinite(v) ? v : null;
  };
  const setText = (n, t) => {
    c[n].text = t;
    out(c[n]);
  };
  const setBar = (b, v) => {
    v = Math.max(b.min, Math.min(b.max, v));
    if (v === b.value) return;
    b.value = v;
    out(b);
    if (b.thumbHeld) scroll(b);
    else change(b);
  };
  const change = (b) => {
    enter(b.q, b.value, false);
    UPDATE();
  };
  const scroll = change;
  const round = (v, b) => (v <= b.min ? b.min : v >= b.max ? b.max : Math.round(v) - (Math.abs(v % 1) === 0.5 && Math.round(v) % 2 ? 1 : 0));
  const UPDATE = () => {
    const W = f(g.Diameter * 5.4);
    c.clDiameter = { ...c.clDiameter, width: W, height: W, left: f(2500 - W / 2), top: f(6500 - W) };
    out(c.clDiameter);
    c.clAxle = { ...c.clAxle, top: f(6500 - W / 2 - 100) };
    out(c.clAxle);
    const cy = c.clAxle.top + 100;
    const tx = f(2500 - g.Trail * 5.4);
    Object.assign(c.lnTread, { y1: cy });
    Object.assign(c.lnTrail, { y1: cy, x1: tx, x2: tx });
    const r = rad(g.Rake);
    Object.assign(c.lnRake, { x1: tx, x2: f(Math.sin(r) * 6800 + tx), y2: f(c.lnRake.y1 - Math.cos(r) * 6800) });
    Object.assign(c.lnOffset, { y1: cy, x2: f(Math.cos(r) * g.Offset * 5.4 + c.lnOffset.x1), y2: f(Math.sin(r) * g.Offset * 5.4 + cy) });
    for (const n of ['lnRake', 'lnTrail', 'lnTread', 'lnOffset']) out(c[n]);
    setText('txinDiameter', fmt(g.Diameter / 25.4, 2));
    setText('txmmDiameter', fmt(g.Diameter, 0));
    setBar(c.scDiameter, round(g.Diameter, c.scDiameter));
    setText('txRake', fmt(g.Rake, 1));
    setBar(c.scRake, round(g.Rake, c.scRake));
    setText('txinTrail', fmt(g.Trail / 25.4, 2));
    setText('txmmTrail', fmt(g.Trail, 0));
    setBar(c.scTrail, round(g.Trail, c.scTrail));
    setText('txinOffset', fmt(g.Offset / 25.4, 2));
    setText('txmmOffset', fmt(g.Offset, 0));
    setBar(c.scOffset, round(g.Offset, c.scOffset));
    emit({ kind: 'description', window: 'fmGeo', text: `Side view of the front wheel: diameter ${fmt(g.Diameter, 0)} mm, rake ${fmt(g.Rake, 1)} degrees, trail ${fmt(g.Trail, 0)} mm, offset ${fmt(g.Offset, 0)} mm. The ${unknown().toLowerCase()} is the unknown.` });
  };
  const fit = (u) => {
    c.comTire.enabled = u !== 'Diameter';
    out(c.comTire);
    for (const q of quantities) {
      barOf[q].enabled = q !== u;
      out(barOf[q]);
    }
    for (const n of Object.keys(c)) if (c[n].kind === 'textbox') {
      c[n].locked = c[n].q === u;
      out(c[n]);
    }
  };
  const select = (o) => {
    for (const n of ['opWheel', 'opRake', 'opTrail', 'opOffset']) {
      c[n].selected = n === o.control;
      out(c[n]);
    }
    fit(o.q);
  };
  const tab = (w, from, back) => {
    const order = w === 'fmGeo'
      ? ['txinDiameter', 'txmmDiameter', 'txRake', 'txinTrail', 'txmmTrail', 'txinOffset', 'txmmOffset', 'scOffset', 'scTrail', 'scRake', 'scDiameter', 'opWheel', 'opRake', 'opTrail', 'opOffset', 'comTire']
      : ['Text1', 'Text2', 'Text3', 'comEstimate'];
    const stop = (n) => { const x = c[n] ?? tire?.[n]; return x.kind === 'textbox' || (x.kind === 'option' ? x.selected : x.enabled !== false); };
    let i = order.indexOf(from);
    for (let k = 0; k < order.length; ++k) {
      i = i < 0 ? (back ? order.length - 1 : 0) : (i + (back ? -1 : 1) + order.length) % order.length;
      if (stop(order[i])) return order[i];
    }
    return '';
  };
  const newTire = () => {
    tire = {};
    for (const n of ['Text1', 'Text2', 'Text3']) tire[n] = { kind: 'textbox', control: n, text: '', locked: false };
    tire.comEstimate = { kind: 'button', control: 'comEstimate', enabled: true };
    for (const n of Object.keys(tire)) out(tire[n]);
    emit({ kind: 'focus', control: 'Text1' });
  };
  const estimate = () => {
    const v = ['Text1', 'Text2', 'Text3'].map((n) => read(tire[n].text));
    const bad = v.findIndex((x) => !(x > 0));
    if (bad >= 0) {
      const n = `Text${bad + 1}`;
      emit({ kind: 'beep', window: 'fmTire' });
      emit({ kind: 'focus', control: n });
      emit({ kind: 'selectAll', control: n });
      return;
    }
    const d = v[2] * 25.4 + ((v[1] / 100) * v[0] + (v[1] / 100) * v[0]);
    setText('txmmDiameter', digits(String(Number(d.toPrecision(15))).replace('.', symbols.decimal)));
    lost('txmmDiameter');
    emit({ kind: 'hideTire' });
    for (const n of ['Text1', 'Text2', 'Text3']) {
      tire[n].text = '';
      out(tire[n]);
    }
    emit({ kind: 'focus', control: 'Text1' });
  };
  const lost = (n) => {
    const b = c[n];
    if (!b || b.kind !== 'textbox') return;
    const v = read(b.text);
    if (v === null) {
      emit({ kind: 'beep', window: 'fmGeo' });
      UPDATE();
      return;
    }
    enter(b.q, v * b.k, true);
    UPDATE();
  };
  const any = (n) => c[n] ?? tire?.[n];

  return {
    start(s, listener) {
      symbols = s;
      emit = listener;
      for (const n of Object.keys(c)) out(c[n]);
      g.Diameter = 635;
      g.Rake = 25;
      g.Trail = 96;
      select(c.opOffset);
      g.Offset = solve.Offset(g);
      UPDATE();
    },
    words() {
      return [
        ['txinDiameter', 'Wheel diameter in inches'], ['txmmDiameter', 'Wheel diameter in millimetres'], ['txRake', 'Rake, degrees'],
        ['txinTrail', 'Trail in inches'], ['txmmTrail', 'Trail in millimetres'], ['txinOffset', 'Offset in inches'], ['txmmOffset', 'Offset in millimetres'],
        ['scDiameter', 'Wheel diameter, millimetres'], ['scRake', 'Rake, degrees'], ['scTrail', 'Trail, millimetres'], ['scOffset', 'Offset, millimetres'],
        ['opWheel', 'Solve for wheel diameter'], ['opRake', 'Solve for rake'], ['opTrail', 'Solve for trail'], ['opOffset', 'Solve for offset'],
        ['comTire', 'Estimate diameter from metric tire size'], ['Text1', 'Tyre width in millimetres'], ['Text2', 'Aspect ratio, percent'],
        ['Text3', 'Rim diameter in inches'], ['comEstimate', 'Estimate'],
      ].map(([control, name]) => ({ control, name, description: `${name}.`, tooltip: name, labelFor: '' }))
        .concat(['in1', 'mm1', 'deg', 'in2', 'mm2', 'in3', 'mm3'].map((control) => ({ control, name: 'unit', description: 'Unit of the box beside it.', tooltip: '', labelFor: '' })));
    },
    tireDescription: () => 'Type a metric tyre size as width, aspect ratio and rim diameter, as in 120/70-17, and press Estimate.',
    edited(n, t) { any(n).text = t; },
    keyPress(n, code) { if (code === 13 && c[n]) emit({ kind: 'tab', window: 'fmGeo' }); return code; },
    lostFocus: lost,
    arrow(n, d) { const b = c[n]; if (b.enabled) setBar(b, b.value + d * b.smallChange); },
    track(n, d) { const b = c[n]; if (b.enabled) setBar(b, b.value + d * b.largeChange); },
    setValue(n, v) { const b = c[n]; if (b.enabled) setBar(b, v); },
    pressThumb(n) { const b = c[n]; b.thumbHeld = true; b.atPress = b.value; },
    dragThumb(n, v) { setBar(c[n], v); },
    releaseThumb(n) { const b = c[n]; b.thumbHeld = false; if (b.value !== b.atPress) change(b); },
    click(n) {
      if (n === 'comTire') { if (!tire) newTire(); emit({ kind: 'showTire' }); return; }
      if (n === 'comEstimate') { estimate(); return; }
      select(c[n]);
    },
    optionArrow(n, d) {
      const o = ['opWheel', 'opRake', 'opTrail', 'opOffset'];
      const next = o[(o.indexOf(n) + d + 4) % 4];
      select(c[next]);
      return next;
    },
    formClick() { emit({ kind: 'tab', window: 'fmGeo' }); },
    tabTarget: tab,
    closeTire() { tire = null; },
  };
}
