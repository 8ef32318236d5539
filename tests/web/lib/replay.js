// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The desktop calculator, offscreen, driven through tests/replay.cpp: one action out as a
// JSON line, one answer back.
'use strict';

const { spawn } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const readline = require('node:readline');

const root = path.resolve(__dirname, '../../..');

function replayProgram() {
  return process.env.STEER_REPLAY || path.join(root, 'build', 'tests', 'replay');
}

// A runtime folder of our own where the session has none, one for this process, so that
// Qt has nothing to say about it.
let runtimeDir = process.env.XDG_RUNTIME_DIR;
function runtime() {
  if (!runtimeDir) {
    runtimeDir = fs.mkdtempSync(path.join(require('node:os').tmpdir(), 'steer-replay-'));
    process.on('exit', () => fs.rmSync(runtimeDir, { recursive: true, force: true }));
  }
  return runtimeDir;
}

// The environment the desktop runs in for a browser language: Qt reads the locale from
// LC_ALL.
function desktopEnvironment(lcAll) {
  return {
    ...process.env,
    QT_QPA_PLATFORM: 'offscreen',
    LC_ALL: lcAll,
    XDG_RUNTIME_DIR: runtime(),
  };
}

class Desktop {
  constructor(lcAll) {
    this.lcAll = lcAll;
    this.child = spawn(replayProgram(), [], {
      env: desktopEnvironment(lcAll),
      stdio: ['pipe', 'pipe', 'pipe'],
    });
    this.stderr = '';
    this.child.stderr.on('data', (chunk) => {
      this.stderr += chunk;
    });
    this.waiting = [];
    this.exited = null;
    readline.createInterface({ input: this.child.stdout }).on('line', (line) => {
      const next = this.waiting.shift();
      if (next) next.resolve(line);
    });
    const fail = (why) => {
      this.exited = why;
      for (const w of this.waiting.splice(0)) w.reject(new Error(`${why}\n${this.stderr}`));
    };
    this.child.on('error', (e) =>
      fail(`the replay program could not start (${replayProgram()}): ${e.message}`),
    );
    this.child.on('exit', (code, signal) => fail(`the replay program ended (${code ?? signal})`));
  }

  // Plays one action; answers {state} (and {steps} for a drag).
  async send(action) {
    if (this.exited) throw new Error(`${this.exited}\n${this.stderr}`);
    const line = new Promise((resolve, reject) => this.waiting.push({ resolve, reject }));
    this.child.stdin.write(`${JSON.stringify(action)}\n`);
    const answer = JSON.parse(await line);
    if (answer.error) throw new Error(`replay: ${answer.error}`);
    return answer;
  }

  async state() {
    return (await this.send({ do: 'state' })).state;
  }

  close() {
    if (!this.exited) this.child.stdin.end();
  }

  command(actionsFile) {
    return `QT_QPA_PLATFORM=offscreen LC_ALL=${this.lcAll} ${replayProgram()} < ${actionsFile}`;
  }
}

module.exports = { Desktop, replayProgram };
