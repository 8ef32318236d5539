// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// A stand-in for a page element, at build time: as much of the DOM as the page's faces use to
// show a control's state (attributes, the properties that stand for them, the style, the text),
// made from the element's tag as the page's HTML has it, and telling what was changed, for the
// build to write into the page.

// The properties that stand for attributes; all but the value's (and the default value's, the
// same attribute) are bare attributes.
const kReflected = {
  value: 'value',
  defaultValue: 'value',
  readOnly: 'readonly',
  checked: 'checked',
  disabled: 'disabled',
};
const kBare = new Set(['readonly', 'checked', 'disabled']);

export class StandIn {
  // tag: the element's start tag; parent: the stand-in it is part of, for one without an id.
  /**
   * @param {string} tag
   * @param {{ parent?: StandIn | null, className?: string, dataset?: Record<string, string> }} [options]
   */
  constructor(tag, { parent = null, className = '', dataset = {} } = {}) {
    const found = /^<([a-zA-Z]+)/.exec(tag);
    this.tagName = found ? found[1].toUpperCase() : 'DIV';
    /** @type {Record<string, string>} */
    this.attributes = {};
    for (const [, name, value] of tag.matchAll(/\s([a-zA-Z-]+)(?:="([^"]*)")?/g))
      this.attributes[name] = value ?? '';
    if (className) this.attributes.class = className;
    this.initial = { ...this.attributes };
    this.parent = parent;
    /** @type {Record<string, StandIn>} */
    this.children = {};
    this.dataset = dataset;
    /** @type {Record<string, string>} */
    this.style = {};
    /** @type {string | null} */
    this.text = null;
    /** @type {{ dataset: Record<string, string> } | null} */
    this.ownerSVGElement = null;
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
    this.text = text;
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
    this.children[found[1]] ??= new StandIn('<div>', { parent: this, className: found[1] });
    return this.children[found[1]];
  }

  querySelectorAll() {
    return [];
  }

  closest() {
    return null;
  }

  addEventListener() {}

  // The attributes changed from the tag's: a string, true for a bare one, false removed.
  changedAttributes() {
    /** @type {Record<string, string | boolean>} */
    const changed = {};
    for (const [name, value] of Object.entries(this.attributes)) {
      if (this.initial[name] !== value) changed[name] = kBare.has(name) ? true : value;
    }
    for (const name of Object.keys(this.initial))
      if (!(name in this.attributes)) changed[name] = false;
    return changed;
  }

  // Where the element stands in a style sheet.
  /** @returns {string} */
  selector() {
    return this.parent
      ? `${this.parent.selector()} .${this.attributes.class.split(' ')[0]}`
      : `#${this.id}`;
  }
}
