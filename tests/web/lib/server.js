// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// A static server of a test's own, over a folder, that the test can stop: the page with
// no network at all, as after a first visit on a phone that has lost it. (A browser's
// emulated offline does not reach a service worker's own requests in every engine.)
'use strict';

const { spawn, execFileSync } = require('node:child_process');

function freePort() {
  return Number(
    execFileSync('python3', [
      '-c',
      'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])',
    ])
      .toString()
      .trim(),
  );
}

// Serves the folder at http://localhost:<port>/ (localhost: a secure context, where
// service workers run) until stop().
async function serve(folder) {
  const port = freePort();
  const child = spawn(
    'python3',
    ['-m', 'http.server', '--bind', '127.0.0.1', '--directory', folder, String(port)],
    {
      stdio: 'ignore',
    },
  );
  const exited = new Promise((resolve) => child.on('exit', resolve));
  const url = `http://localhost:${port}/`;
  for (let attempt = 0; ; ++attempt) {
    try {
      await fetch(`http://127.0.0.1:${port}/`);
      break;
    } catch (e) {
      if (attempt > 300 || child.exitCode !== null)
        throw new Error(`the test's server did not start: ${e.message}`);
      await new Promise((r) => setTimeout(r, 100));
    }
  }
  return {
    url,
    async stop() {
      if (child.exitCode === null) child.kill();
      await exited;
    },
  };
}

module.exports = { serve };
