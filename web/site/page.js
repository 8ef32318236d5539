// @ts-check
// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The page as the desk sees it: the controls' faces by name, each window's screen, and what
// the page says aloud. It receives the calculator's messages and hands each to the face, the
// window or the announcer it is for; every call into the calculator goes through it, so that
// the end of each DOM event is told once the outermost call has returned. Which control keeps
// the focus, when a box is left, where a Tab lands and what a refusal says are decided behind
// the boundary, once for the page and the desktop. The windows are the page's frames (their
// ids the windows' names), the controls their elements (ids the controls' names).

import { Announcer } from './announcer.js';
import { beep } from './beep.js';
import { DialogScreen } from './dialogscreen.js';
import { PageFocus } from './pagefocus.js';
import { kStates, PendingStates } from './pending.js';
import { playCall, playHeld } from './replay.js';
import { faceOf, kControls, kFaceOf } from './faces.js';
import { WindowScreen } from './windowscreen.js';

/** @typedef {import('./steerwise').Calculator} Calculator */
/** @typedef {import('./steerwise').Message} Message */
/** @typedef {import('./steerwise').NumberSymbols} NumberSymbols */
/** @typedef {import('./steerwise').WindowName} WindowName */
/** @typedef {import('./early.js').KeptCalculator} KeptCalculator */
/** @typedef {import('./faces.js').Face} Face */
/** @typedef {import('./faces.js').ShownByKind} ShownByKind */

export class Page {
  /**
   * @param {Document} document
   * @param {Calculator} calculator the calculator, or a stand-in that keeps the calls until it is
   *   ready
   * @param {{ controls: Iterable<Element>, frames?: Iterable<HTMLElement>,
   *   lengths?: import('./scrollbar.js').ThumbLengths }} parts the controls' elements, each named
   *   by its id; the windows' frames; how the scroll bars work out their thumbs where they do not
   *   measure their tracks
   */
  constructor(document, calculator, { controls, frames = [], lengths }) {
    this.document = document;
    this.calculator = calculator;
    // Calls into the calculator under way: the outermost ends the DOM event.
    this.depth = 0;
    // Until the calculator has started, the start's texts are the boxes' defaults.
    this.starting = true;
    // What the faces are to show once the outermost call ends.
    this.pending = new PendingStates();
    this.focus = new PageFocus(this);
    this.announcer = new Announcer(document);
    /** @type {Map<string, Face>} */
    this.controls = new Map();
    for (const el of controls) this.controls.set(el.id, faceOf(el, this, lengths));
    /** @type {Map<WindowName, WindowScreen>} */
    this.windows = new Map();
    const all = [...frames];
    const main = all.find((frame) => !frame.classList.contains('dialog'));
    for (const frame of all) {
      const screen =
        main && frame !== main
          ? new DialogScreen(this, frame, main)
          : new WindowScreen(this, frame);
      this.windows.set(screen.name, screen);
    }
    // A press on the page around the windows takes no focus.
    document.addEventListener('mousedown', (e) => {
      if (!(/** @type {Element} */ (e.target).closest('.frame'))) e.preventDefault();
    });
  }

  // The page over the windows and controls of its document.
  /** @param {Document} document @param {Calculator} calculator */
  static inDocument(document, calculator) {
    return new Page(document, calculator, {
      controls: document.querySelectorAll(kControls),
      frames: document.querySelectorAll('.frame'),
    });
  }

  // Messages the calculator sent before, such as its start's: the faces take their state from
  // them.
  /** @param {Message[]} messages */
  play(messages) {
    for (const message of messages) this.receive(message);
  }

  /** @param {NumberSymbols} symbols */
  start(symbols) {
    this.call((c) => c.start(symbols, (message) => this.receive(message)));
  }

  // The calculator takes over from the stand-in: it starts, and what the stand-in kept is done,
  // in order, each kept call inside its kept event, whose end comes with it. Each step is a
  // task of its own (the page answers between them); what the user does meanwhile is kept by
  // the stand-in after the rest, until all is played.
  /**
   * @param {Calculator} calculator @param {NumberSymbols} symbols
   * @param {KeptCalculator} standIn @param {() => Promise<unknown>} pause until the next task
   */
  async ready(calculator, symbols, standIn, pause) {
    /** @param {() => void} step */
    const play = (step) => {
      this.calculator = calculator;
      standIn.passing = true;
      try {
        step();
      } finally {
        standIn.passing = false;
        this.calculator = standIn;
      }
    };
    play(() => {
      this.start(symbols);
      this.starting = false;
    });
    for (;;) {
      await pause();
      const kept = standIn.next();
      if (!kept) break;
      play(() => this.replay(calculator, kept));
    }
    standIn.stop();
    this.calculator = calculator;
  }

  /** @param {Calculator} calculator @param {import('./early.js').Kept} kept */
  replay(calculator, kept) {
    if (!('call' in kept)) {
      playHeld(this.document, kept);
      return;
    }
    ++this.depth;
    try {
      playCall(this.document, calculator, kept);
    } finally {
      try {
        this.pending.flush();
      } finally {
        --this.depth;
      }
    }
  }

  /**
   * Every call goes through here: once the outermost call has returned, the DOM event is done
   * as far as the calculator is concerned, and the run time delivers what waited for that.
   * @template T
   * @param {(calculator: Calculator) => T} action
   * @returns {T}
   */
  call(action) {
    ++this.depth;
    try {
      return action(this.calculator);
    } finally {
      if (this.depth === 1) {
        try {
          this.pending.flush();
          this.calculator.eventReturned();
          this.pending.flush();
        } finally {
          --this.depth;
        }
      } else {
        --this.depth;
      }
    }
  }

  /** @param {Message} message @returns {boolean | void} */
  receive(message) {
    // What is not a state (a focus, a selection, a window shown, a word said) comes after
    // the states sent before it.
    if (!kStates.has(message.kind)) this.pending.flush();
    switch (message.kind) {
      case 'textbox':
      case 'scrollbar':
      case 'option':
      case 'button':
      case 'line':
      case 'circle':
        this.show(message.kind, message);
        break;
      case 'focus':
        return this.focus.give(message.control, message.by);
      case 'selectAll':
        this.focus.selectAll(message.control);
        break;
      case 'show':
        this.windows.get(message.window)?.show();
        break;
      case 'hide':
      case 'drop':
        this.windows.get(message.window)?.hide();
        break;
      case 'beep':
        beep();
        break;
      case 'refused': {
        const face = message.control ? this.controls.get(message.control) : undefined;
        const box = face ? /** @type {HTMLElement} */ (face.element) : null;
        this.announcer.tellRefusal(message.window, box, message.text);
        break;
      }
      case 'description': {
        const description = this.byId(`${message.window}-description`);
        const write = () => {
          if (description.textContent !== message.text) description.textContent = message.text;
        };
        this.pending.later(description.id, write, this.depth === 0);
        break;
      }
      case 'announced':
        this.announcer.tellAnswer(message.text);
        break;
      default:
        break;
    }
  }

  /**
   * @template {keyof ShownByKind} K
   * @param {K} kind @param {ShownByKind[K]} message
   */
  show(kind, message) {
    const face = this.controls.get(message.control);
    if (face instanceof kFaceOf[kind])
      this.pending.later(message.control, () => face.show(message), this.depth === 0);
  }

  /** @param {string} id @returns {HTMLElement} */
  byId(id) {
    return /** @type {HTMLElement} */ (this.document.getElementById(id));
  }

  /** @param {Element | null} element @returns {WindowName | null} */
  windowOf(element) {
    const frame = element?.closest('.frame');
    return frame ? /** @type {WindowName} */ (frame.id) : null;
  }

  /** @param {Element | null} element @returns {string | null} */
  controlOf(element) {
    return element && element.id && this.controls.has(element.id) ? element.id : null;
  }
}
