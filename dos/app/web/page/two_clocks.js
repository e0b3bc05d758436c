// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// "Twee lichtklokken" on the page: the two light clocks of
// two_clocks_model.js in a canvas of their own under the screen, folded away
// until asked for. The clocks run on the program's frames: the program tells
// its v/c and play speed with every frame (the callback clocksFrame); they
// run on without end, the picture following the moving clock; a change of
// v/c, or "Opnieuw", starts both again.

import { language } from "./language.js";
import { palette } from "./palette.js";
import { height, lorentzFactor, paintInto, shownAt, width, wordsOf } from "./two_clocks_model.js";

const button = document.getElementById("clocks-toggle");
const panel = document.getElementById("clocks");
const canvas = document.getElementById("clocks-canvas");
const context = canvas.getContext("2d", { alpha: false });
const restText = document.getElementById("clocks-rest");
const movingText = document.getElementById("clocks-moving");
const legendText = document.getElementById("clocks-legend");
const image = context.createImageData(width, height);
const words = new Uint32Array(image.data.buffer);
// What the canvas holds (opaque black at first), so that a paint puts only
// the rectangle of pixels that changed.
const onCanvas = new Uint32Array(width * height).fill(0xFF000000);
// The texts from the page's catalogue of the language in use (language.js).
const text = language.text;

// The program's v/c and play speed until its first frame says them.
const atStart = { beta: 0, slowLite: 1000 };
const state = { ...atStart, base: 0, steps: 0, paints: 0, drawnKey: "", drawnPicture: "" };
const time = () => state.base + state.steps / state.slowLite;
let pending = false;
let paletteWords;  // the palette's, once the program has said them

// The canvas's rectangle of pixels that differ from `words`, put and kept.
function putChanged() {
  let left = width, right = -1, top = -1, bottom = -1;
  for (let y = 0; y < height; y++) {
    const row = y * width;
    for (let x = 0; x < width; x++) {
      if (words[row + x] === onCanvas[row + x]) continue;
      if (top < 0) top = y;
      bottom = y;
      if (x < left) left = x;
      if (x > right) right = x;
    }
  }
  if (top < 0) return;
  context.putImageData(image, 0, 0, left, top, right - left + 1, bottom - top + 1);
  onCanvas.set(words);
  state.paints++;
}

// A text node is written only when its string changes: a write costs the
// page a new layout of the section.
function write(element, string) {
  if (element.zeltravShown === string) return;
  element.textContent = string;
  element.zeltravShown = string;
}

function paint() {
  pending = false;
  if (panel.hidden) return;
  const t = time(), shown = shownAt(t, state.beta);
  if (shown.key === state.drawnKey) return;
  if (shown.picture !== state.drawnPicture) {
    paintInto(words, t, state.beta, paletteWords);
    putChanged();
    state.drawnPicture = shown.picture;
  }
  const number = language.number;
  write(restText, text("clocksRest", shown.rest.ticks, number(shown.rest.time)));
  write(movingText, text("clocksMoving", number(state.beta.toFixed(2)), shown.moving.ticks, number(shown.moving.time)));
  write(legendText, text("clocksLegend", number(lorentzFactor(state.beta).toFixed(3))));
  state.drawnKey = shown.key;
}
// Drawn at the next animation frame, once, whatever the frames before it.
function ask() {
  if (panel.hidden || pending) return;
  if (shownAt(time(), state.beta).key === state.drawnKey) return;
  pending = true;
  requestAnimationFrame(paint);
}

function restart() {
  state.base = 0;
  state.steps = 0;
  ask();
}

// The program's frame: its v/c and play speed (steps per half tick at rest).
function frame(beta, slowLite) {
  if (beta !== state.beta) {
    state.beta = beta;
    restart();
  }
  if (slowLite !== state.slowLite && slowLite > 0) {
    state.base = time();
    state.steps = 0;
    state.slowLite = slowLite;
  }
  if (panel.hidden) return;  // opened, they start at zero
  state.steps++;
  ask();
}

// The program started again: the clocks as at the page's start, open or not.
function reset() {
  Object.assign(state, atStart);
  state.drawnKey = "";
  state.drawnPicture = "";
  restart();
}

function setOpen(open) {
  panel.hidden = !open;
  button.textContent = text(open ? "clocksClose" : "clocksOpen");
  button.setAttribute("aria-expanded", String(open));
  state.drawnKey = "";
  state.drawnPicture = "";
  restart();
}
button.addEventListener("mousedown", (event) => event.preventDefault());
button.addEventListener("click", () => setOpen(panel.hidden));
setOpen(false);
const again = Object.assign(document.createElement("button"), { type: "button", id: "clocks-restart" });
again.textContent = text("clocksRestart");
again.addEventListener("mousedown", (event) => event.preventDefault());
again.addEventListener("click", restart);
panel.append(again);
// A new language: the buttons and the numbers' texts in it at once.
language.onChange(() => {
  button.textContent = text(panel.hidden ? "clocksOpen" : "clocksClose");
  again.textContent = text("clocksRestart");
  state.drawnKey = "";
  ask();
});

// In the screen's colours, drawn anew at each change.
palette.onShown((colours) => {
  paletteWords = wordsOf(colours);
  state.drawnKey = "";
  state.drawnPicture = "";
  ask();
});

export const clocks = {
  frame, reset,
  // The state as it is at each look: for the browser test. `drawn`: the
  // canvas and the numbers are those of the clocks' time now.
  get state() {
    const drawn = !panel.hidden && !pending && shownAt(time(), state.beta).key === state.drawnKey;
    return { beta: state.beta, slowLite: state.slowLite, steps: state.steps, time: time(), paints: state.paints, drawn,
             open: !panel.hidden };
  },
};
