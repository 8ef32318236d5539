// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// What pagewords.cpp prints: the windows' tables and the words of their controls, as JSON.

/** A control of a window's table; the fields past kind only where its kind has them. */
export interface ControlRow {
  name: string;
  kind: 'TextBox' | 'Label' | 'ScrollBar' | 'OptionButton' | 'CommandButton';
  /** Its place in the window, in twips: x, y, width, height. */
  rect: [number, number, number, number];
  caption: string;
  colour?: string;
  type?: string;
  align?: string;
  labelFor?: string;
  /** Its cell of the narrow layout's grid: row, column, span. */
  narrow: [number, number, number];
  min?: number;
  max?: number;
  value?: number;
  /** The boxes a scroll bar sets. */
  controls?: string[];
}

export interface WindowTable {
  name: string;
  title: string;
  /** The client area in twips: x, y, width, height. */
  client: [number, number, number, number];
  narrowColumns: number;
  controls: ControlRow[];
}

/** A control's words: its accessible name, description and tooltip. */
export interface ControlWords {
  control: string;
  name: string;
  description: string;
  tooltip: string;
  labelFor: string;
}

/** A line or circle shape of the diagram, as it is drawn; the rows in the order they are painted. */
export interface DiagramRow {
  name: string;
  kind: 'line' | 'circle';
  colour: string;
  dashed: boolean;
  width: number;
  filled: boolean;
}

export interface Tables {
  tireDescription: string;
  controls: ControlWords[];
  twipsPerPixel: number;
  twipsPerUnit: number[];
  /** The part of the diagram the side view shows, in twips: x, y, width, height. */
  sideView: [number, number, number, number];
  /** The viewport's size in CSS px below which the controls stand in the narrow grid's rows. */
  breakpoints: { width: number; height: number };
  /** The page's margin above the windows and the frame's line, in CSS px; the title bar's height in twips. */
  page: { marginPx: number; framePx: number; titleBarTwips: number };
  types: { default: number; option: number; size: number; 'size-button': number };
  smallestType: number;
  diagram: DiagramRow[];
  windows: WindowTable[];
}
