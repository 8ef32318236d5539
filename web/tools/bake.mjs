// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// Writes the page from the windows' C++: the tables and words (pagewords.cpp, compiled for node
// as a program that prints them as JSON) and the start (startmessages.cpp, the main window's
// load event run under node, its messages printed), through one module per job:
//  - render.mjs: the page's HTML, every element rendered from the tables, with its words;
//  - layoutsheet.mjs: the places, arrangements, type sizes and outlines (layout.css);
//  - firstpaint.mjs: the start played into the page's own faces over the rendered elements,
//    so that the window shows the start values from the first paint, and kept as a module
//    the page plays them from again.
// No element gets a style attribute: the page's policy allows no inline style, and what the
// faces set as style goes into the style sheet.
// The windows' tables go out as JSON too, for the tests to take their lists of controls from.
//   node bake.mjs PAGEWORDS.js STARTMESSAGES.js MODULES/page.js VERSION OUT.html OUT-LAYOUT.css
//        OUT-WINDOWS.json OUT-START.js ARRANGEMENTS
// ARRANGEMENTS: the folder of the rows' style sheets, each written in under its media query.
// MODULES/page.js: the page's module, where node loads it and the modules it imports as ES
// modules.
import { execFileSync } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import { pathToFileURL } from 'node:url';
import { paintStart, startModule } from './firstpaint.mjs';
import { byId, toHtml } from './html.mjs';
import { layoutSheet } from './layoutsheet.mjs';
import { documentOf, renderPage } from './render.mjs';

/** @typedef {import('./tables').Tables} Tables */
/** @typedef {import('../site/steerwise').Message} Message */

const [
  wordsProgram,
  startProgram,
  pageModule,
  version,
  outFile,
  layoutFile,
  tablesFile,
  startFile,
  arrangementsDir,
] = process.argv.slice(2);

try {
  /** @type {Tables} */
  const tables = JSON.parse(execFileSync(process.execPath, [wordsProgram], { encoding: 'utf8' }));
  const start = execFileSync(process.execPath, [startProgram], { encoding: 'utf8' })
    .trim()
    .split('\n')
    .map((line) => /** @type {Message} */ (JSON.parse(line)));

  /** @type {typeof import('../site/page.js')} */
  const { Page } = await import(pathToFileURL(pageModule).href);
  /** @type {typeof import('../site/thumb.js')} */
  const { thumbLengths } = await import(new URL('thumb.js', pathToFileURL(pageModule)).href);

  const page = renderPage(tables, version);
  const startRules = paintStart({ byId: byId(page), tables, start, Page, thumbLengths });
  const html = documentOf(toHtml(page));
  if (/\sstyle=/.test(html))
    throw new Error("an element with a style attribute: the page's policy refuses it");

  writeFileSync(outFile, html);
  writeFileSync(
    layoutFile,
    `${[...layoutSheet(tables, arrangementsDir), ...startRules].join('\n')}\n`,
  );
  writeFileSync(
    tablesFile,
    `${JSON.stringify({ twipsPerPixel: tables.twipsPerPixel, diagram: tables.diagram, windows: tables.windows }, null, 1)}\n`,
  );
  writeFileSync(startFile, startModule(start));
} catch (e) {
  console.error(`bake.mjs: ${e instanceof Error ? e.message : String(e)}`);
  process.exit(1);
}
