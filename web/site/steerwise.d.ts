// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The calculator compiled to WebAssembly, as the page sees it: the two windows' controls by
// name, the user's actions and the page's facts passed in, and what the windows show and what
// the run time asks of the page passed out through one listener. Everything the calculator
// does, the focus rules included, happens behind this boundary, in the same C++ as the
// desktop program. The messages are declared here once: messages.js, which makes them, and
// the page's scripts, which take them, are type-checked against this file.

/** The symbols of the user's locale, as whole strings: direction marks included. */
export interface NumberSymbols {
  decimal: string;
  minus: string;
  plus: string;
  /** Between the mantissa and the exponent, as "E" or "×10^". */
  exponent: string;
  /** The locale's digit zero; the other nine follow it. One code point. */
  zero: string;
}

/** A rectangle in CSS pixels, from the page's top left corner. */
export interface Rect {
  left: number;
  top: number;
  width: number;
  height: number;
}

/** Where the tyre-size window goes: its class; '' for nowhere the rule finds room. */
export type DialogPlace = 'right' | 'left' | 'below' | 'over-side-view' | '';

/** A window: its element's id. */
export type WindowName = 'fmGeo' | 'fmTire';

/** What a control shows, sent whole each time code changes any of it. */
export type Shown =
  | { kind: 'textbox'; control: string; text: string; locked: boolean }
  | {
      kind: 'scrollbar';
      control: string;
      value: number;
      min: number;
      max: number;
      smallChange: number;
      largeChange: number;
      enabled: boolean;
      /** The value as a screen reader says it, in the locale's digits: "96 millimetres". */
      valueText: string;
    }
  | { kind: 'option'; control: string; selected: boolean; enabled: boolean }
  | { kind: 'button'; control: string; enabled: boolean }
  /** In the main window's user units, 10000 across and 8000 down. */
  | { kind: 'line'; control: string; x1: number; y1: number; x2: number; y2: number }
  /** The circle fitted to its box (forms' fitCircle), as an ellipse in those units. */
  | { kind: 'circle'; control: string; cx: number; cy: number; rx: number; ry: number };

/** What the run time asks of the page. */
export type Request =
  /**
   * The keyboard focus to this control, by a Tab (a box's whole text selected) or by code. The
   * listener returns true when the control has the focus now (the page has then reported it
   * with focusEntered); a hidden window cannot take it, and the run time keeps it for later.
   */
  | { kind: 'focus'; control: string; by: 'tab' | 'backtab' | 'code' }
  | { kind: 'selectAll'; control: string }
  /** The window shown, or brought to the front, taking the keyboard; then a focus follows. */
  | { kind: 'show'; window: WindowName }
  /** The window hidden, kept as it is. */
  | { kind: 'hide'; window: WindowName }
  /** The window gone (the tyre-size window, closed): hidden; made afresh when shown again. */
  | { kind: 'drop'; window: WindowName }
  | { kind: 'beep'; window: WindowName }
  /** A value refused, told once the event has returned: the words, by the box at fault ('' none). */
  | { kind: 'refused'; window: WindowName; control: string; text: string }
  /** The main window's description, told when it changes: the quantities the diagram shows, and the unknown. */
  | { kind: 'description'; window: 'fmGeo'; text: string }
  /**
   * The answer after a change the calculator took in, told once the event has returned: to be
   * said politely, the focus left where it is.
   */
  | { kind: 'announced'; text: string };

export type Message = Shown | Request;

export interface HandlerStep {
  kind: 'trace';
  what: 'begin' | 'end';
  /** 1 for a handler the user's action raised, one more for each handler nested inside it. */
  depth: number;
  handler: string;
}

export interface Calculator {
  /**
   * Creates the main window and raises its load event. Every control's state and the window's
   * description are sent to the listener before this returns. The listener's return value
   * counts for a 'focus' message only.
   */
  start(symbols: NumberSymbols, listener: (message: Message) => boolean | void): void;

  // Text boxes.
  /** The user has changed the box's text; the page shows it already. */
  edited(control: string, text: string): void;
  /** A character key typed in the box, before it takes effect (13 for Enter). The code the handler leaves; 0 swallows the key. */
  keyPress(control: string, code: number): number;

  // Scroll bars. A disabled bar takes none of these.
  /** An arrow button or arrow key: -1 left, +1 right; the small step. */
  arrow(control: string, direction: number): void;
  /** A press in the track beside the thumb, or Page Up / Page Down: the large step. */
  track(control: string, direction: number): void;
  /** A new value from the user (Home, End, the wheel), held within the range; ignored while the thumb is held. */
  setValue(control: string, value: number): void;
  pressThumb(control: string): void;
  dragThumb(control: string, value: number): void;
  releaseThumb(control: string): void;

  // Option buttons and command buttons.
  /** A click (or Space) on an option button, its caption included, or on a command button. */
  click(control: string): void;
  /** An arrow key on an option button: the next one of its group that way is selected and takes the focus. */
  optionArrow(control: string, direction: number): void;

  // The page's facts, for the run time's focus rules.
  /** The keyboard focus entered a control of the window, by whatever means. */
  focusEntered(window: WindowName, control: string): void;
  /** The window's control lost the focus to nothing within the page (not to another window, nor the browser's own). */
  focusLeft(window: WindowName): void;
  /** The user turned to the window (a press in it while the other had the focus), or it first shows: its own control takes the focus back. */
  activated(window: WindowName): void;
  /**
   * Tab (Shift+Tab backwards) in the window: the focus moves in the form's order, and true is
   * returned. False past the last stop (the first, backwards): the page lets the focus leave
   * the window as the browser moves it.
   */
  tabPressed(window: WindowName, backwards: boolean): boolean;
  /** The focus one stop on or back, wrapping round: a command button's arrow keys. */
  stepFocus(window: WindowName, backwards: boolean): void;
  /** A click on the window's bare background: the main window's click event; nothing for 'fmTire', which has no handler. */
  formClick(window: WindowName): void;
  /** The window's close box: the tyre-size window is destroyed, what was typed in it lost; nothing for 'fmGeo'. */
  closeWindow(window: WindowName): void;
  /** Escape in the window: true where the key was taken (the tyre-size window closes, as by its close box). */
  escapePressed(window: WindowName): boolean;
  /**
   * Where the tyre-size window of the given outer size goes beside the main window (`owner`)
   * within `area`: right, left or below where it fits whole, else over the side view where it
   * stays clear of the main window's `controls`, else nowhere.
   */
  placeDialog(owner: Rect, area: Rect, width: number, height: number, controls: Rect): DialogPlace;
  /** The DOM event that passed the user's action in is done: queued Tabs move the focus, a refusal is told. */
  eventReturned(): void;

  /**
   * Every handler as it begins and ends, to the given listener; null: no more. The argument
   * is required (called without one, the binding throws). For tests that follow the handlers'
   * nesting; the page itself never asks.
   */
  traceHandlers(listener: ((step: HandlerStep) => void) | null): void;
}

export interface ModuleOptions {
  /** Compiles and instantiates the .wasm file, given its imports; by default the module fetches it from beside itself. */
  instantiateWasm?: (
    imports: WebAssembly.Imports,
    done: (instance: WebAssembly.Instance, module: WebAssembly.Module) => void,
  ) => object;
}

export default function createSteerwise(options?: ModuleOptions): Promise<Calculator>;
