// @ts-check
// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// A short tone for a refused value, where the browser lets the page sound: only in answer to
// the user's own action, so that the browser never has a sound to block or warn about.

/** @type {AudioContext | null} */
let context = null;

export function beep() {
  /** @type {typeof AudioContext | undefined} */
  const Context = globalThis.AudioContext || /** @type {any} */ (globalThis).webkitAudioContext;
  if (!Context) return;
  const activated = !navigator.userActivation || navigator.userActivation.isActive;
  if (!activated && (!context || context.state !== 'running')) return;
  try {
    context ??= new Context();
    if (context.state === 'suspended') context.resume().catch(() => {});
    const t = context.currentTime;
    const tone = context.createOscillator();
    const level = context.createGain();
    tone.type = 'sine';
    tone.frequency.value = 880;
    level.gain.setValueAtTime(0.0001, t);
    level.gain.exponentialRampToValueAtTime(0.15, t + 0.01);
    level.gain.exponentialRampToValueAtTime(0.0001, t + 0.12);
    tone.connect(level).connect(context.destination);
    tone.start(t);
    tone.stop(t + 0.13);
  } catch {
    // No sound on this device: the note by the box says it.
  }
}
