// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The moment on the page's screen: the time of the picture as the view tells
// it (t seen from the rest frame, t' from the moving frame) at the top of
// "Wat je ziet"; and under the screen, in step mode, a slider through the
// cycle's frames, the marks to jump to with their times, a button that lets
// the animation go on from the frame shown, and the choice of a caption with
// the time under the saved picture. The program tells the moment at every
// frame and key wait (the callback momentShown); the slider and the marks ask
// it for a frame (program.showFrame), which it draws again from the cycle's
// head as the frames run there. Running, the time shown follows at most 4
// times a second; waiting, it is the frame's own. Beside a wide screen the
// bar stands in the column of the keys; under the screen it keeps the
// screen's size and the page grows. The texts are language.js's, the sums
// moment_model.js's.

import { program } from "./bridge.js";
import { language } from "./language.js";
import { cycleMarks, followMilliseconds, frameNearest, frameTimes, loopTime, markNames, shownTime, timeName, timeText }
  from "./moment_model.js";

const text = language.text, number = language.number;
const [app, stage, bar, panel, end] = ["app", "stage", "bar", "figures", "end"]
  .map((id) => document.getElementById(id));

const element = (tag, properties) => Object.assign(document.createElement(tag), properties);
const readout = element("p", { id: "figures-moment", className: "figure" });
panel.querySelector("summary").after(readout);

const box = element("div", { id: "moment", hidden: true });
box.setAttribute("role", "group");
const time = element("p", { id: "moment-time" });
const slider = element("input", { id: "moment-slider", type: "range", min: "0", max: "0", step: "1", value: "0" });
const marks = element("div", { id: "moment-marks" });
const markButtons = markNames.map((name) => element("button", { type: "button", className: "mark" }));
markButtons.forEach((b, i) => { b.dataset.mark = markNames[i]; });
marks.append(...markButtons);
const goOn = element("button", { id: "moment-go-on", type: "button" });
const caption = element("button", { id: "moment-caption", type: "button" });
caption.setAttribute("aria-pressed", "false");
box.append(time, slider, marks, goOn, caption);
for (const b of [...markButtons, goOn, caption]) b.addEventListener("mousedown", (event) => event.preventDefault());
// The slider's own keys move it, not the program's y axis.
const sliderKeys = new Set(["ArrowLeft", "ArrowRight", "ArrowUp", "ArrowDown", "Home", "End", "PageUp", "PageDown"]);
slider.addEventListener("keydown", (event) => { if (sliderKeys.has(event.key)) event.stopPropagation(); });

let last = null;                 // the moment the program told last
let cycle = { key: "", times: [] };
let shownAt = -Infinity;         // when the running time was shown, performance.now()
let captioned = false;

function marksOf(m) {
  return cycleMarks(m.beta, m.unitLength, m.gammaLength, m.fromMoving);
}

function show(exact) {
  const m = last;
  shownAt = performance.now();
  const name = timeName(m.fromMoving), shown = shownTime(m.time, m.unitLength, m.gammaLength, m.fromMoving);
  const line = exact ? text("momentExact", name, number(timeText(shown, 3)), m.frame, m.frames - 1)
                     : text("moment", name, number(timeText(shown, 2)));
  readout.textContent = line;
  time.textContent = line;
  slider.max = String(Math.max(0, m.frames - 1));
  slider.value = String(Math.max(0, m.frame));
  const at = marksOf(m);
  markButtons.forEach((b, i) => {
    b.textContent = text("mark_" + markNames[i]) + "\n" + name + " = " + number(timeText(at[markNames[i]], 2));
  });
  for (const control of [slider, goOn, ...markButtons]) control.disabled = !m.waiting;
  showBar(m.stepMode);
}

// The program's moment: a frame or a key wait.
function shown(moment) {
  last = moment;
  const key = `${moment.gammaLength} ${moment.timeStep}`;
  if (key !== cycle.key) cycle = { key, times: frameTimes(moment.gammaLength, moment.timeStep) };
  if (moment.waiting || performance.now() - shownAt >= followMilliseconds) show(moment.waiting);
}

slider.addEventListener("input", () => program.showFrame(Number(slider.value)));
markButtons.forEach((b, i) => b.addEventListener("click", () => {
  if (!last) return;
  const at = loopTime(marksOf(last)[markNames[i]], last.unitLength, last.gammaLength, last.fromMoving);
  program.showFrame(frameNearest(cycle.times, at));
}));
// A modifier's key-down ends the wait and types nothing: the frames run on
// from here, still in step mode, which the step key holds again.
goOn.addEventListener("click", () => {
  program.keyDown({ key: "Shift", code: "ShiftLeft", shiftKey: true, ctrlKey: false, altKey: false, metaKey: false });
});
caption.addEventListener("click", () => {
  captioned = !captioned;
  caption.setAttribute("aria-pressed", String(captioned));
});

// Under the screen the stage keeps the height it had without the bar, and
// the page grows by the bar; beside a wide screen the bar heads the keys'
// column.
let beside = null, pinned = "";
function pin(on) {
  if (on && !pinned) pinned = stage.style.height || `${stage.getBoundingClientRect().height}px`;
  if (!on) pinned = "";
  app.classList.toggle("moment-open", on);
  if (on) {
    stage.style.height = pinned;
  } else if (!app.classList.contains("reading")) {
    stage.style.height = "";
  }
}
function showBar(on) {
  if (on === !box.hidden) return;
  if (!on) {
    box.hidden = true;
    pin(false);
    return;
  }
  place();
  if (!beside) pin(true);  // measured while the bar is still hidden
  box.hidden = false;
}
// Beside a wide screen first in the column's bar, ahead of "Wat je ziet".
function place() {
  const wide = getComputedStyle(app).display === "grid";
  if (wide === beside && (!wide || bar.firstElementChild === box)) return;
  const open = !box.hidden;
  showBar(false);
  beside = wide;
  if (wide) {
    bar.prepend(box);
  } else {
    stage.after(box);
  }
  showBar(open);
}
// After the other parts have placed theirs.
window.addEventListener("resize", () => requestAnimationFrame(() => {
  const open = !box.hidden;
  if (!beside && open) {  // the stage's new height, as without the bar
    showBar(false);
    showBar(true);
  }
  place();
}));
// "Wat je ziet" closed below the screen lets go of the stage's height: the bar holds it again.
panel.addEventListener("toggle", () => requestAnimationFrame(() => {
  if (app.classList.contains("moment-open") && !stage.style.height) stage.style.height = pinned;
}));
requestAnimationFrame(place);

// The program's end: no moment on the screen.
new MutationObserver(() => {
  if (end.hidden) return;
  last = null;
  readout.textContent = "";
  showBar(false);
}).observe(end, { attributes: true, attributeFilter: ["hidden"] });

function texts() {
  box.setAttribute("aria-label", text("momentBar"));
  slider.setAttribute("aria-label", text("momentSlider"));
  goOn.textContent = text("momentGoOn");
  goOn.title = text("momentGoOnTitle");
  caption.textContent = text("momentCaption");
  caption.title = text("momentCaptionTitle");
  if (last) show(last.waiting);
}
texts();
language.onChange(texts);

// The picture to save (a canvas of the screen's size) over a caption with
// the screen's time when asked for; null for the picture as it is.
function captionedPicture(picture) {
  if (!captioned || !last) return null;
  const strip = 24;
  const out = element("canvas", { width: picture.width, height: picture.height + strip });
  const c = out.getContext("2d", { alpha: false });
  c.fillStyle = "#000";
  c.fillRect(0, 0, out.width, out.height);
  c.drawImage(picture, 0, 0);
  c.fillStyle = "#fff";
  c.font = "16px monospace";
  c.textBaseline = "middle";
  const m = last, shownNow = shownTime(m.time, m.unitLength, m.gammaLength, m.fromMoving);
  c.fillText(text("momentCaptionText", timeName(m.fromMoving), number(timeText(shownNow, 3)), number(m.beta.toFixed(2))), 8,
             picture.height + strip / 2);
  return out;
}

export const moment = {
  shown,
  captionedPicture,
  // For the browser test: the moment as last told, and the cycle's frame times.
  get state() { return { last, times: cycle.times.length, captioned, bar: !box.hidden }; },
};
