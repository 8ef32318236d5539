// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// Writes the main window's start state into the built page, element by element id, so that
// the window shows it from the first paint: every box's text and lock, every bar's value (and
// its words), range and state, the selected option, the button, the diagram's coordinates and the
// window's description. The state comes from the windows' C++ (startstate.cpp, compiled for
// node); the diagram is drawn by the page's own faces, so that the calculator, once it takes
// over, writes the same figures. The thumbs' places follow the layout, which only the browser
// knows: the stylesheet gets a rule for each bar that places its thumb as the page's script
// does, in force until the calculator is ready.
//   node startstate.mjs STARTSTATE.js CONTROLS.js PAGE.html OUT.html STYLE.css OUT.css
import { execFileSync } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';

const [stateProgram, controlsFile, pageFile, outFile, styleFile, styleOut] = process.argv.slice(2);
const state = JSON.parse(execFileSync(process.execPath, [stateProgram], { encoding: 'utf8' }));
const { LineFace, CircleFace } = await import(`data:text/javascript,${encodeURIComponent(readFileSync(controlsFile, 'utf8'))}`);
let html = readFileSync(pageFile, 'utf8');
let css = readFileSync(styleFile, 'utf8');

const fail = (why) => {
  console.error(`startstate.mjs: ${why}`);
  process.exit(1);
};
const escape = (s) => s.replace(/&/g, '&amp;').replace(/"/g, '&quot;').replace(/</g, '&lt;').replace(/>/g, '&gt;');

// Sets (a string), sets bare (true) or removes (false) attributes of the element with the id.
function setAttributes(id, attributes) {
  const tag = new RegExp(`<([a-zA-Z]+)\\b([^>]*?\\bid="${id}"[^>]*?)(\\s*/?)>`);
  const found = tag.exec(html);
  if (!found) fail(`no element with the id ${id}`);
  let inside = found[2];
  for (const [name, value] of Object.entries(attributes)) {
    inside = inside.replace(new RegExp(`\\s${name}(="[^"]*")?(?=[\\s/>]|$)`), '');
    if (value === true) inside += ` ${name}`;
    else if (value !== false) inside += ` ${name}="${escape(String(value))}"`;
  }
  html = html.slice(0, found.index) + `<${found[1]}${inside}${found[3]}>` + html.slice(found.index + found[0].length);
}

// An element of the drawing as the page's faces see it: attributes by name.
// The diagram's own data attributes (data-twips-per-unit ...), as the page's element has them.
const diagram = (() => {
  const svg = /<svg\b[^>]*\bid="diagram"[^>]*>/.exec(html);
  if (!svg) fail('no diagram in the page');
  const dataset = {};
  for (const [, name, value] of svg[0].matchAll(/\bdata-([a-z-]+)="([^"]*)"/g)) {
    dataset[name.replace(/-([a-z])/g, (_, c) => c.toUpperCase())] = value;
  }
  return { dataset };
})();

function drawn(id) {
  const tag = new RegExp(`<[a-zA-Z]+\\b[^>]*\\bid="${id}"[^>]*>`).exec(html);
  if (!tag) fail(`no element with the id ${id}`);
  const classes = (/\bclass="([^"]*)"/.exec(tag[0])?.[1] ?? '').split(/\s+/);
  const attributes = {};
  return {
    element: {
      classList: { contains: (name) => classes.includes(name) },
      // The circle fit reads its scales off the diagram, as the page's elements do.
      ownerSVGElement: diagram,
      getAttribute: (name) => attributes[name] ?? null,
      setAttribute: (name, value) => {
        attributes[name] = value;
      },
    },
    attributes,
  };
}

const thumbRules = [];
for (const [id, c] of Object.entries(state.controls)) {
  switch (c.kind) {
    case 'textbox':
      setAttributes(id, { value: c.text, readonly: c.locked, 'aria-readonly': c.locked ? 'true' : false });
      break;
    case 'scrollbar': {
      setAttributes(id, {
        'aria-valuenow': c.value,
        'aria-valuetext': c.valueText,
        'aria-valuemin': c.min,
        'aria-valuemax': c.max,
        'aria-disabled': c.enabled ? 'false' : 'true',
        tabindex: c.enabled ? '0' : false,
      });
      // The thumb as the scroll bar's script sizes and places it, in the track's pixels: at
      // least the desktop's shortest thumb or the bar's height, its place rounded half up.
      const range = c.max - c.min;
      const share = range > 0 ? c.largeChange / (range + c.largeChange) : 1;
      const along = range > 0 ? Math.min(Math.max((c.value - c.min) / range, 0), 1) : 0;
      const length = 'round(100cqw, 1px)';
      thumbRules.push(`html:not([data-ready]) #${id} .thumb {
  --start-thumb: min(${length}, max(round(down, ${length} * ${share}, 1px), min(26px, ${length}), min(100cqh + 2px, ${length})));
  width: var(--start-thumb);
  transform: translateX(round(nearest, (${length} - var(--start-thumb)) * ${along}, 1px));
}`);
      break;
    }
    case 'option':
      setAttributes(id, { checked: c.selected, disabled: !c.enabled });
      break;
    case 'button':
      setAttributes(id, { disabled: !c.enabled });
      break;
    case 'line':
    case 'circle': {
      const { element, attributes } = drawn(id);
      (c.kind === 'line' ? new LineFace(element) : new CircleFace(element)).show(c);
      setAttributes(id, attributes);
      break;
    }
    default:
      break;
  }
}

const description = /(<p\b[^>]*\bid="fmGeo-description"[^>]*>)[^<]*(<\/p>)/;
if (!description.test(html)) fail('no fmGeo-description in the page');
html = html.replace(description, (_, open, close) => `${open}${escape(state.description)}${close}`);

css += `
/* The start state, until the calculator is ready: each thumb where the bar's script will put
   it, measured against its track. Written by the build. */
html:not([data-ready]) .bar .track {
  container-type: size;
}
${thumbRules.join('\n')}
`;
writeFileSync(outFile, html);
writeFileSync(styleOut, css);
