// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The page's own words and settings, which no window's table holds: its language, the licence
// line the page carries, the head's policy, description and theme colours, the notices for a
// browser that cannot run the calculator, and the footer.

export const kLanguage = { lang: 'en', dir: 'ltr' };

// The licence comment at the top of the page, as every source file carries it.
// REUSE-IgnoreStart
export const kLicence = [
  'SPDX-FileCopyrightText: 2026 The Steerwise developers',
  'SPDX-License-Identifier: MIT',
];
// REUSE-IgnoreEnd

// No inline script or style, nothing from elsewhere: the WebAssembly is compiled from the
// page's own file.
export const kContentSecurityPolicy =
  "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; img-src 'self'; object-src 'none'; base-uri 'none'; form-action 'none'";

export const kDescription =
  'Motorcycle front-end steering geometry: solve wheel diameter, rake, trail or offset from the other three, within limits, and see the front end drawn as it changes. Works offline.';

// The browser's bars in the window's colour of each scheme (style.css's --window).
export const kThemeColours = [
  { colour: '#e0e0e0', scheme: 'light' },
  { colour: '#262626', scheme: 'dark' },
];

export const kNoScript =
  'The calculator runs as a script in your browser: turn JavaScript on to use it.';
export const kUnsupported =
  'This browser cannot run the calculator: it needs WebAssembly and JavaScript modules.';
export const kClose = 'Close';

// The footer around the version, and its links.
export const kFooter = {
  name: 'Steerwise ',
  after:
    ": the steering geometry of a motorcycle's front end. It keeps nothing and sends nothing; after the first visit it works offline. ",
  licence: 'Licence',
  notices: 'notices',
};
