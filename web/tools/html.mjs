// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The page's elements as the build holds them before writing them out: a tree of tags,
// attributes in the order they were given and children, and its HTML. A block's children stand
// one a line.

/**
 * @typedef {object} Node
 * @property {string} tag
 * @property {Record<string, string>} attributes
 * @property {(Node | string)[]} children
 * @property {boolean} block its children one a line
 */

/** @typedef {Record<string, string | boolean | undefined>} Attributes */

// Elements with no end tag; those of the side view end their start tag instead (SVG's own).
const kVoid = new Set(['meta', 'link', 'input']);
const kSelfClosing = new Set(['line', 'ellipse']);
// The attributes that say all by being there, written bare.
const kBare = new Set(['hidden', 'readonly', 'checked', 'disabled', 'crossorigin']);

// An element. Attributes: a string, true for a bare one (kept as the DOM keeps it, empty);
// false or undefined leaves it out.
/** @param {string} tag @param {Attributes} attributes @param {(Node | string)[]} [children] */
export function element(tag, attributes, children = []) {
  /** @type {Record<string, string>} */
  const kept = {};
  for (const [name, value] of Object.entries(attributes)) {
    if (value === true) kept[name] = '';
    else if (typeof value === 'string') kept[name] = value;
  }
  return { tag, attributes: kept, children, block: false };
}

// An element whose children stand one a line.
/** @param {string} tag @param {Attributes} attributes @param {(Node | string)[]} [children] */
export function block(tag, attributes, children = []) {
  return { ...element(tag, attributes, children), block: true };
}

/** @param {string} s */
export const escape = (s) =>
  s.replace(/&/g, '&amp;').replace(/"/g, '&quot;').replace(/</g, '&lt;').replace(/>/g, '&gt;');

// Each element of the tree with an id, by its id; a second element with the same id fails.
/** @param {Node} root @returns {Map<string, Node>} */
export function byId(root) {
  /** @type {Map<string, Node>} */
  const found = new Map();
  /** @param {Node} node */
  const visit = (node) => {
    const id = node.attributes.id;
    if (id !== undefined) {
      if (found.has(id)) throw new Error(`two elements with the id ${id}`);
      found.set(id, node);
    }
    for (const child of node.children) if (typeof child !== 'string') visit(child);
  };
  visit(root);
  return found;
}

/** @param {Node | string} node @returns {string} */
export function toHtml(node) {
  if (typeof node === 'string') return escape(node);
  const attributes = Object.entries(node.attributes)
    .map(([name, value]) =>
      kBare.has(name) && value === '' ? ` ${name}` : ` ${name}="${escape(value)}"`,
    )
    .join('');
  if (kVoid.has(node.tag)) return `<${node.tag}${attributes}>`;
  if (kSelfClosing.has(node.tag) && !node.children.length) return `<${node.tag}${attributes}/>`;
  const inside = node.children.map(toHtml);
  const body = node.block ? `\n${inside.map((line) => `${line}\n`).join('')}` : inside.join('');
  return `<${node.tag}${attributes}>${body}</${node.tag}>`;
}
