// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The joined script made small for the wire: short local names, no spaces, the same code.
// esbuild comes from npm at the version package-lock.json pins (scripts/build-web.sh installs
// it). The source map goes beside the build, never into the page's folder.
//   node minify.mjs JOINED.js OUT.js OUT.js.map
import { createRequire } from 'node:module';
import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';

const require = createRequire(import.meta.url);
let esbuild;
try {
  esbuild = require('esbuild');
} catch {
  console.error(
    'minify.mjs: esbuild is not installed: run scripts/build-web.sh, which installs it',
  );
  process.exit(1);
}

const [input, output, map] = process.argv.slice(2);
const result = esbuild.transformSync(readFileSync(input, 'utf8'), {
  format: 'esm',
  minify: true,
  legalComments: 'none',
  sourcemap: 'external',
  sourcefile: path.basename(input),
});
writeFileSync(output, result.code);
writeFileSync(map, result.map);
