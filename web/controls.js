// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The page's elements as the windows' controls: each turns its element's events into the
// forms run time's events and shows the state the calculator sends.

export class TextBoxFace {
  constructor(element, page) {
    this.element = element;
    this.page = page;
    this.name = element.id;
    this.fit = element.classList.contains('size');
    element.addEventListener('input', () => {
      this.page.call(() => this.page.calculator.edited(this.name, element.value));
      this.page.clearRefusal();
      if (this.fit) this.fitText();
    });
    element.addEventListener('keydown', (e) => this.keyDown(e));
  }

  show({ text, locked }) {
    const el = this.element;
    if (el.value !== text) el.value = text;
    el.readOnly = locked;
    if (this.fit) this.fitText();
  }

  // Every character key reaches the box's key handler before it takes effect; Enter is 13.
  keyDown(e) {
    if (e.isComposing || e.ctrlKey || e.altKey || e.metaKey) return;
    let code;
    if (e.key === 'Enter') code = 13;
    else if (e.key.length === 1) code = e.key.charCodeAt(0);
    else return;
    let left = code;
    this.page.call(() => {
      left = this.page.calculator.keyPress(this.name, code);
    });
    // In the main window Enter moves on by the Tab its handler sends, and by nothing else.
    if (left === 0 || (e.key === 'Enter' && this.page.windowOf(this.element) === 'fmGeo')) e.preventDefault();
  }

  // The tyre size's boxes are narrow for their large type: where the text is wider than the
  // box, the type shrinks until all of it shows, down to a pixel above the default size.
  fitText() {
    const el = this.element;
    el.style.fontSize = '';
    const largest = parseFloat(getComputedStyle(el).fontSize);
    const smallest = 12;
    const room = el.clientWidth - 2;
    const context = TextBoxFace.measure ??= document.createElement('canvas').getContext('2d');
    const style = getComputedStyle(el);
    let size = largest;
    for (; size > smallest; --size) {
      context.font = `${style.fontWeight} ${size}px ${style.fontFamily}`;
      if (context.measureText(el.value).width + 1 <= room) break;
    }
    if (size !== largest) el.style.fontSize = `${size}px`;
  }
}

export class OptionFace {
  constructor(element, page) {
    this.element = element;
    this.page = page;
    this.name = element.id;
    element.addEventListener('click', (e) => {
      // The calculator decides what is selected; the element shows what it says.
      this.page.call(() => this.page.calculator.click(this.name));
      e.stopPropagation();
    });
    element.addEventListener('keydown', (e) => this.keyDown(e));
  }

  show({ selected, enabled }) {
    this.element.checked = selected;
    this.element.disabled = !enabled;
  }

  keyDown(e) {
    const steps = { ArrowUp: -1, ArrowLeft: -1, ArrowDown: 1, ArrowRight: 1 };
    const direction = steps[e.key];
    if (!direction || e.altKey || e.ctrlKey || e.metaKey) return;
    e.preventDefault();
    let next = '';
    this.page.call(() => {
      next = this.page.calculator.optionArrow(this.name, direction);
    });
    if (next) this.page.focusControl(next);
  }
}

export class ButtonFace {
  constructor(element, page) {
    this.element = element;
    this.page = page;
    this.name = element.id;
    element.addEventListener('click', (e) => {
      e.stopPropagation();
      this.page.call(() => this.page.calculator.click(this.name));
    });
    // Neither window has a default button: Enter does not press one. The arrow keys move the
    // focus on a command button as on the desktop's: down or right to the next control of
    // its window, up or left to the one before, in Tab order and wrapping round.
    element.addEventListener('keydown', (e) => {
      if (e.key === 'Enter') e.preventDefault();
      const backwards = { ArrowUp: true, ArrowLeft: true, ArrowDown: false, ArrowRight: false }[e.key];
      if (backwards === undefined || e.altKey || e.ctrlKey || e.metaKey || e.shiftKey) return;
      e.preventDefault();
      const next = this.page.calculator.tabTarget(this.page.windowOf(element), this.name, backwards);
      if (next) this.page.focusControl(next);
    });
  }

  show({ enabled }) {
    this.element.disabled = !enabled;
  }
}

// A coordinate is written only when it moves: each write has the drawing laid out again.
function setIfNew(element, name, value) {
  const text = String(value);
  if (element.getAttribute(name) !== text) element.setAttribute(name, text);
}

export class LineFace {
  constructor(element) {
    this.element = element;
  }

  show(line) {
    for (const name of ['x1', 'y1', 'x2', 'y2']) setIfNew(this.element, name, line[name]);
  }
}

// A circle shape draws the largest circle that fits its box on the screen, its outline inside
// the box. A user unit is wider than high, so in units the circle is an ellipse. The scales,
// twips to the user unit and to the page's pixel, are the windows' own: the build writes them
// on the diagram.
function scalesOf(svg) {
  const [x, y] = (svg?.dataset.twipsPerUnit || '1 1').split(' ').map(Number);
  return { x, y, pixel: Number(svg?.dataset.twipsPerPixel || 1) };
}

export class CircleFace {
  constructor(element) {
    this.element = element;
    this.scales = scalesOf(element.ownerSVGElement);
    // The wheel's outline is 2 pixels wide, the axle's 1 (style.css).
    this.outline = element.classList.contains('wheel') ? 2 : 1;
  }

  show({ left, top, width, height }) {
    const { x, y, pixel } = this.scales;
    const across = (width * x) / pixel;
    const down = (height * y) / pixel;
    const radius = Math.max(0, Math.min(across, down) / 2 - this.outline / 2);
    const el = this.element;
    setIfNew(el, 'cx', left + width / 2);
    setIfNew(el, 'cy', top + height / 2);
    setIfNew(el, 'rx', (radius * pixel) / x);
    setIfNew(el, 'ry', (radius * pixel) / y);
  }
}
