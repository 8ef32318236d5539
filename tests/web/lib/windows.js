// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The windows' controls as their tables in the C++ list them: the build writes the tables
// beside the page's folder (windows.json). Each list is in the window's reading order, top
// row first, left to right in a row.
'use strict';

const fs = require('node:fs');
const path = require('node:path');

const root = path.resolve(__dirname, '../../..');
const site = process.env.STEER_WEB_SITE || path.join(root, 'build-web', 'site');
const file = path.join(path.dirname(site), 'windows.json');

function readTables() {
  try {
    return JSON.parse(fs.readFileSync(file, 'utf8'));
  } catch (e) {
    throw new Error(
      `the windows' tables are missing (${file}): build the page first (${e.message})`,
    );
  }
}

const TABLES = readTables();

// The named window's controls of a kind, in reading order.
function controlsOf(windowName, kind) {
  const window = TABLES.windows.find((w) => w.name === windowName);
  if (!window) throw new Error(`no window ${windowName} in ${file}`);
  return window.controls
    .filter((c) => c.kind === kind)
    .sort((a, b) => a.rect[1] - b.rect[1] || a.rect[0] - b.rect[0])
    .map((c) => c.name);
}

module.exports = { TABLES, controlsOf };
