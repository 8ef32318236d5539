// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// Writes the windows' words into the page: each control's accessible name and tooltip as
// its attributes, its description as text it is described by, the tyre-size window's
// description in its place. The words come from the windows' C++, compiled for node as a
// program that prints them (pagewords.cpp).
//   node bake.mjs PAGEWORDS.js PAGE.html OUT.html
import { execFileSync } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';

const [wordsProgram, pageFile, outFile] = process.argv.slice(2);
const words = JSON.parse(execFileSync(process.execPath, [wordsProgram], { encoding: 'utf8' }));
let html = readFileSync(pageFile, 'utf8');

const escape = (s) => s.replace(/&/g, '&amp;').replace(/"/g, '&quot;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
const fail = (why) => {
  console.error(`bake.mjs: ${why}`);
  process.exit(1);
};

const descriptions = [];
for (const w of words.controls) {
  const tag = new RegExp(`(<[a-z]+\\b[^>]*\\bid="${w.control}"[^>]*?)(\\s*/?>)`);
  if (!tag.test(html)) fail(`no element with the id ${w.control}`);
  const attributes = [];
  // A unit label names its box by being its label: the box's own name says the rest.
  if (!w.labelFor && w.name) attributes.push(`aria-label="${escape(w.name)}"`);
  if (w.tooltip) attributes.push(`title="${escape(w.tooltip)}"`);
  if (w.description) {
    attributes.push(`aria-describedby="${w.control}-description"`);
    descriptions.push(`<span id="${w.control}-description">${escape(w.description)}</span>`);
  }
  html = html.replace(tag, (_, start, end) => `${start} ${attributes.join(' ')}${end}`);
}

const put = (marker, text) => {
  if (!html.includes(marker)) fail(`no ${marker} in the page`);
  html = html.replace(marker, text);
};
put('<div id="descriptions" hidden></div>', `<div id="descriptions" hidden>\n${descriptions.join('\n')}\n</div>`);
put('<p id="fmTire-description" class="spoken-only"></p>', `<p id="fmTire-description" class="spoken-only">${escape(words.tireDescription)}</p>`);
writeFileSync(outFile, html);
