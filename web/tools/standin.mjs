// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// A stand-in for a page element, at build time: as much of the DOM as the page's faces use to
// show a control's state (attributes, the properties that stand for them, the style, the text),
// over an element of the page's tree (html.mjs), which the changes reach as they are made. Its
// style goes apart, for the build to write into the style sheet.

/** @typedef {import('./html.mjs').Node} Node */

// The properties that stand for attributes; all but the value's (and the default value's, the
// same attribute) are bare attributes.
const kReflected = {
  value: 'value',
  defaultValue: 'value',
  readOnly: 'readonly',
  checked: 'checked',
  disabled: 'disabled',
};

export class StandIn {
  // node: the element in the page's tree; parent: the stand-in it is part of, for a part made
  // on the faces' ask, which has no place in the tree.
  /** @param {Node} node @param {{ parent?: StandIn | null }} [options] */
  constructor(node, { parent = null } = {}) {
    this.node = node;
    this.tagName = node.tag.toUpperCase();
    this.attributes = node.attributes;
    this.parent = parent;
    /** @type {Record<string, StandIn>} */
    this.children = {};
    /** @type {Record<string, string>} */
    this.dataset = {};
    /** @type {Record<string, string>} */
    this.style = {};
    const classes = () => (this.attributes.class ?? '').split(/\s+/).filter(Boolean);
    this.classList = {
      contains: (/** @type {string} */ name) => classes().includes(name),
      add: (/** @type {string[]} */ ...names) => {
        this.attributes.class = [...new Set([...classes(), ...names])].join(' ');
      },
      remove: (/** @type {string[]} */ ...names) => {
        this.attributes.class = classes()
          .filter((c) => !names.includes(c))
          .join(' ');
      },
    };
    for (const [property, attribute] of Object.entries(kReflected)) {
      Object.defineProperty(this, property, {
        get: () =>
          attribute === 'value' ? (this.attributes.value ?? '') : attribute in this.attributes,
        set: (/** @type {unknown} */ v) => {
          if (attribute === 'value') this.attributes.value = String(v);
          else if (v) this.attributes[attribute] = '';
          else delete this.attributes[attribute];
        },
      });
    }
  }

  get id() {
    return this.attributes.id ?? '';
  }

  /** @param {string} name */
  getAttribute(name) {
    return this.attributes[name] ?? null;
  }

  /** @param {string} name @param {unknown} value */
  setAttribute(name, value) {
    this.attributes[name] = String(value);
  }

  /** @param {string} name */
  hasAttribute(name) {
    return name in this.attributes;
  }

  /** @param {string} name */
  removeAttribute(name) {
    delete this.attributes[name];
  }

  /** @param {string} text */
  set textContent(text) {
    this.node.children = [text];
  }

  // Selectors of one element: a tag, an attribute's value and classes.
  /** @param {string} selector */
  matches(selector) {
    const found = /^([a-z]*)(?:\[([a-z-]+)="([^"]*)"\])?((?:\.[a-z-]+)*)$/.exec(selector);
    if (!found) throw new Error(`the stand-in element knows no selector ${selector}`);
    const [, tag, attribute, value, classes] = found;
    return (
      (!tag || tag.toUpperCase() === this.tagName) &&
      (!attribute || this.attributes[attribute] === value) &&
      classes
        .split('.')
        .filter(Boolean)
        .every((c) => this.classList.contains(c))
    );
  }

  // A part of the element, made on the first ask: the faces find their parts by class.
  /** @param {string} selector @returns {StandIn} */
  querySelector(selector) {
    const found = /^\.([a-z-]+)$/.exec(selector);
    if (!found) throw new Error(`the stand-in element knows no selector ${selector}`);
    this.children[found[1]] ??= new StandIn(
      { tag: 'div', attributes: { class: found[1] }, children: [], block: false },
      { parent: this },
    );
    return this.children[found[1]];
  }

  querySelectorAll() {
    return [];
  }

  closest() {
    return null;
  }

  addEventListener() {}

  // Where the element stands in a style sheet.
  /** @returns {string} */
  selector() {
    return this.parent
      ? `${this.parent.selector()} .${this.attributes.class.split(' ')[0]}`
      : `#${this.id}`;
  }
}
