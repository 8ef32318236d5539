// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The calculator compiled to WebAssembly, as the page sees it: the two windows' controls by
// name, the user's actions passed in as the forms run time's events, and what the windows
// show passed out through one listener. Everything the calculator does happens behind this
// boundary, in the same C++ as the desktop program.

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
    }
  | { kind: 'option'; control: string; selected: boolean; enabled: boolean }
  | { kind: 'button'; control: string; enabled: boolean }
  /** In the main window's user units, 10000 across and 8000 down. */
  | { kind: 'line'; control: string; x1: number; y1: number; x2: number; y2: number }
  | { kind: 'circle'; control: string; left: number; top: number; width: number; height: number };

/** What the windows' handlers ask of the page. */
export type Request =
  /** One Tab keystroke queued to the window: it moves the focus once the running call has returned. */
  | { kind: 'tab'; window: 'fmGeo' | 'fmTire' }
  | { kind: 'beep'; window: 'fmGeo' | 'fmTire' }
  /** The keyboard focus to this control; kept for later when its window is hidden. */
  | { kind: 'focus'; control: string }
  | { kind: 'selectAll'; control: string }
  /** The tyre-size window shown (created first when it did not exist) and given the keyboard. */
  | { kind: 'showTire' }
  /** The tyre-size window hidden, kept as it is. */
  | { kind: 'hideTire' }
  /** The main window's description: the quantities the diagram shows, and the unknown. */
  | { kind: 'description'; window: 'fmGeo'; text: string };

export type Message = Shown | Request;

export interface Calculator {
  /**
   * Creates the main window and raises its load event. Every control's state and the window's
   * description are sent to the listener before this returns.
   */
  start(symbols: NumberSymbols, listener: (message: Message) => void): void;

  // Text boxes.
  /** The user has changed the box's text; the page shows it already. */
  edited(control: string, text: string): void;
  /** A character key typed in the box, before it takes effect (13 for Enter). The code the handler leaves; 0 swallows the key. */
  keyPress(control: string, code: number): number;
  lostFocus(control: string): void;

  // Scroll bars. A disabled bar takes none of these.
  /** An arrow button or arrow key: -1 left, +1 right; the small step. */
  arrow(control: string, direction: number): void;
  /** A press in the track beside the thumb, or Page Up / Page Down: the large step. */
  track(control: string, direction: number): void;
  /** A new value from the user (Home, End, the wheel), held within the range. */
  setValue(control: string, value: number): void;
  pressThumb(control: string): void;
  dragThumb(control: string, value: number): void;
  releaseThumb(control: string): void;

  // Option buttons and command buttons.
  /** A click (or Space) on an option button or a command button. */
  click(control: string): void;
  /** An arrow key on an option button: the button now selected, to take the focus. */
  optionArrow(control: string, direction: number): string;

  // Windows.
  /** A click on the window's bare background. */
  formClick(window: 'fmGeo' | 'fmTire'): void;
  /**
   * Where a Tab from the control lands in its window ('' from nothing), backwards for Shift
   * and Tab: disabled controls skipped, the option buttons one stop. '' when nothing takes it.
   */
  tabTarget(window: 'fmGeo' | 'fmTire', from: string, backwards: boolean): string;
  /** The tyre-size window's close box: the window is destroyed, what was typed in it lost. */
  closeTire(): void;

  /**
   * Every handler as it begins and ends, to the given listener (none: no more). For tests
   * that follow the handlers' nesting; the page itself never asks.
   */
  traceHandlers(listener?: ((step: HandlerStep) => void) | null): void;
}

export interface HandlerStep {
  kind: 'trace';
  what: 'begin' | 'end';
  /** 1 for a handler the user's action raised, one more for each handler nested inside it. */
  depth: number;
  handler: string;
}

export interface ModuleOptions {
  /** Compiles and instantiates the .wasm file, given its imports; by default the module fetches it from beside itself. */
  instantiateWasm?: (imports: WebAssembly.Imports, done: (instance: WebAssembly.Instance, module: WebAssembly.Module) => void) => object;
}

export default function createSteerwise(options?: ModuleOptions): Promise<Calculator>;
