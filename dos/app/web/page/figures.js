// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The panel "Wat je ziet": the figures of the cycle on the screen, a
// sentence on each and a legend of the colours its view draws in, from the
// report the program sends at the head of every cycle (the callback
// sceneReport), never from the canvas. On a wide window (the keys in a
// column beside the screen) it opens in that column below the page's
// buttons, which stay in view; elsewhere it
// waits, closed, between the screen and the keys, and a tap opens it below
// the screen, which keeps its size while the page grows. Also the short
// captions of the on-screen keys. The texts are language.js's.

import { language } from "./language.js";
import { palette } from "./palette.js";

const t = language.text;
// The screen's own number format, a sign on positive bounds.
const fixed = language.fixed;
const signed = (value) => (value > 0 ? "+" : "") + fixed(value);

const [app, stage, keys, bar, panel] = ["app", "stage", "keys", "bar", "figures"].map((id) => document.getElementById(id));
const summary = panel.querySelector("summary");
const body = document.createElement("div");
body.id = "figures-body";
panel.append(body);
let last = null;
let background = "#000000";  // the screen's
palette.onShown((colours) => { background = colours[0]; });

function paragraph(text, className) {
  const p = document.createElement("p");
  p.textContent = text;
  if (className) p.className = className;
  return p;
}

// The cycle's figures and legend, as the program reports them.
function show(report) {
  last = report;
  if (!report) {
    body.replaceChildren(paragraph(t("figWaiting")));
    return;
  }
  const g = report.gamma, inverse = 1 / g, c = report.colours, v = report.view3D ? "3D" : "2D";
  const from = fixed(-report.restTime), to = signed(report.restTime);
  const parts = [
    paragraph(t("figSpeed", fixed(report.beta, 2)), "figure"),
    paragraph(t("figGamma", fixed(g)), "figure"),
    paragraph(t("figInverse", fixed(inverse)), "figure"),
    paragraph(t(report.fromMoving ? "figMovingTime" : "figRestTime", from, to)),
    paragraph(t(report.fromMoving ? "figMovingFrame" : "figRestFrame")),
    paragraph(t("figView" + v)),
  ];
  if (report.view3D && report.lorentz) {
    parts.push(paragraph(t("figDilationLorentz", fixed(g))), paragraph(t("figContractionLorentz", fixed(inverse))));
  } else if (report.view3D) {
    parts.push(paragraph(t("figDilation3D", from, to)), paragraph(t("figContraction3D", fixed(inverse))));
  } else {
    const way = Math.abs(report.beta * g);
    parts.push(paragraph(t("figDilation2D", fixed(-way), signed(way))), paragraph(t("figContraction2D")),
               paragraph(t("figNote2D"), "note"));
  }
  parts.push(paragraph(t("figLegend"), "legend-title"));
  const list = document.createElement("ul");
  list.className = "legend";
  const entries = [
    [c.restAxes, "figRestAxes" + v], [c.ticks, "figTicks"], [c.movingAxis, "figMovingAxis"],
    [c.movingEnds, "figMovingEnds"], [c.worldLine, "figWorldLine" + v], [c.centre, "figCentre"],
    [c.ring, "figRing" + v], [c.ringEdge, "figRingEdge"], [c.fronts, "figFronts" + v],
    ...[...new Set(c.traces.filter((colour) => colour !== null))].map((colour) => [colour, "figTraces" + v]),
    [c.lorentzLengths, "figLorentzLengths"], [c.lorentzMarks, "figLorentzMarks"], [c.lorentzLines, "figLorentzLines"],
  ];
  for (const [colour, key] of entries) {
    if (colour === null) continue;  // not drawn in this view
    const item = document.createElement("li");
    const swatch = document.createElement("span");
    swatch.className = "swatch";
    // A sample of the line on the screen's own background.
    swatch.style.background = `linear-gradient(transparent 35%, ${colour} 35% 65%, transparent 65%) ${background}`;
    swatch.dataset.colour = colour;
    item.append(swatch, document.createTextNode(t(key)));
    list.append(item);
  }
  parts.push(list);
  body.replaceChildren(...parts);
}
show(null);

// Opened below the screen, the page grows past the window: the stage
// keeps the height it had, so that the screen keeps its size.
const reading = (on) => {
  stage.style.height = on ? `${stage.getBoundingClientRect().height}px` : "";
  app.classList.toggle("reading", on);
};
let beside = null;
function place() {
  const wide = getComputedStyle(app).display === "grid";
  if (wide === beside) return;
  if (app.classList.contains("reading")) reading(false);
  beside = wide;
  panel.classList.toggle("beside", wide);
  if (wide) {
    // Below the page's buttons, which stay in view when it opens.
    bar.insertBefore(panel, document.getElementById("licence-link"));
  } else {
    keys.before(panel);
  }
  // Open beside a wide screen; closed on a phone, held either way.
  panel.open = wide && !matchMedia("(max-height: 560px)").matches;
}
// The click comes before the panel opens: the stage still has its height.
summary.addEventListener("click", () => {
  if (!beside && !panel.open) reading(true);
});
panel.addEventListener("toggle", () => {
  if (!panel.open && app.classList.contains("reading")) reading(false);
});
// A phone's bars come and go as the page scrolls: only a new width counts.
let width = window.innerWidth;
window.addEventListener("resize", () => {
  if (window.innerWidth !== width && app.classList.contains("reading")) {
    panel.open = false;
    reading(false);
  }
  width = window.innerWidth;
  place();
});
place();

const captions = { "0": "captionView", ".": "captionTracing", "*": "captionSlower", "/": "captionFaster", s: "captionStep" };
for (const button of document.querySelectorAll("#keys button")) {
  const key = captions[button.dataset.key];
  if (!key) continue;
  const small = document.createElement("small");
  small.className = "caption";
  small.dataset.text = key;
  small.textContent = t(key);
  button.append(" ", small);  // its words apart from the key's, where they are read as one text
}
language.onChange(() => show(last));

export const figures = { show, place };
