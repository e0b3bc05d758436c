// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// Events picked on the screen: a click or a tap on it picks the nearest
// event the picture shows (events_model.js: a reflection, the emission or
// the return, in 2D a dot of the light front at the moment drawn); a second
// keeps the first, a third starts over, the button clears them. "Wat je
// ziet" reads each in both frames and compares two. Their marks are drawn
// in a canvas of the page's own over the view, in the colour the scene's
// report names for them, never in the program's canvas: taken away, they
// leave the view as the program painted it. They show only while the
// screen shows the scene (not a start page or the key list, which the
// program's moment says), and the saved picture has them only then.
// Nothing of this is on the page until the first pick.

import { program } from "./bridge.js";
import { compareEvents, markOffsets, pickEvent, pixelOf, pixelsToLength, pointAt, project, screenHeight, screenWidth,
         toMovingFrame } from "./events_model.js";
import { language } from "./language.js";
import { layout } from "./layout.js";

const t = language.text;
const fixed = language.fixed;
// How near a click must come to an event, in CSS pixels: a finger is wider.
const reachMouse = 16, reachTouch = 28;
const markSymbols = ["○", "□"];

const view = document.getElementById("view");
const panel = document.getElementById("figures");
const summary = panel.querySelector("summary");
const marks = document.createElement("canvas");
marks.id = "marks";
marks.setAttribute("aria-hidden", "true");
marks.hidden = true;
view.after(marks);
const readout = document.createElement("section");
readout.id = "events";
readout.hidden = true;
summary.after(readout);
const clearButton = document.createElement("button");
clearButton.type = "button";
clearButton.id = "events-clear";
clearButton.addEventListener("mousedown", (event) => event.preventDefault());  // the keys stay the program's

let report = null;  // the last scene report
let picks = [];     // {kind, ray, rest}, at most two
let onScreen = false;

const worldOf = (r) => ({ left: r.worldLeft, top: r.worldTop, right: r.worldRight, bottom: r.worldBottom });
const viewOf = (r, time) => ({ beta: r.beta, yU: r.yU, yV: r.yV, view3D: r.view3D, fromMoving: r.fromMoving, time });
// What places the events on the screen; the standpoint only says which dots share a moment.
const geometry = (r) => r && JSON.stringify([r.beta, r.yU, r.yV, r.view3D, worldOf(r)]);

// The screen pixels of the marks, k-th pick's own shape around its event's pixel.
function markPixels() {
  const world = worldOf(report), pixels = [];
  picks.forEach((pick, k) => {
    const at = project(pick.rest, viewOf(report, 0)), centre = pixelOf(world, at.u, at.v);
    for (const [dx, dy] of markOffsets(k)) {
      const x = centre.x + dx, y = centre.y + dy;
      if (x >= 0 && y >= 0 && x < screenWidth && y < screenHeight) pixels.push([x, y]);
    }
  });
  return pixels;
}

// Each screen pixel of a mark covers the view's device pixels that show
// that screen pixel, as layout.js scales the screen.
let drawn = "";  // what the marks were drawn for
function drawMarks() {
  onScreen = picks.length > 0 && report !== null && Number.isFinite(program.sceneMoment());
  marks.hidden = !onScreen;
  const p = layout.picture;
  const now = onScreen ? JSON.stringify([picks, geometry(report), p, view.width, view.height]) : "";
  if (!onScreen || now === drawn) return;
  drawn = now;
  if (marks.width !== view.width || marks.height !== view.height) {
    marks.width = view.width;
    marks.height = view.height;
  }
  marks.style.width = view.style.width;
  marks.style.height = view.style.height;
  const context = marks.getContext("2d");
  context.clearRect(0, 0, marks.width, marks.height);
  context.fillStyle = report.colours.events;
  const edge = (n, size, screen) => Math.ceil(n * size / screen);
  for (const [x, y] of markPixels()) {
    const x0 = edge(x, p.width, screenWidth), x1 = edge(x + 1, p.width, screenWidth);
    const y0 = edge(y, p.height, screenHeight), y1 = edge(y + 1, p.height, screenHeight);
    context.fillRect(p.left + x0, p.top + y0, x1 - x0, y1 - y0);
  }
}

function paragraph(text) {
  const p = document.createElement("p");
  p.textContent = text;
  return p;
}

function eventName(pick) {
  if (pick.kind === "emission") return t("eventEmission");
  if (pick.kind === "return") return t("eventReturn");
  return t(pick.kind === "reflection" ? "eventReflection" : "eventFrontDot", pick.ray, pick.ray * 10);
}

function showReadout() {
  readout.hidden = picks.length === 0;
  if (picks.length === 0) return;
  const title = paragraph(t("eventsTitle"));
  title.className = "legend-title";
  const parts = [title];
  picks.forEach((pick, k) => {
    const r = pick.rest, m = toMovingFrame(r, report.beta);
    const heading = paragraph(t("eventHeading", k + 1, markSymbols[k], eventName(pick)));
    heading.className = "figure";
    parts.push(heading, paragraph(t("eventRest", fixed(r.x), fixed(r.y), fixed(r.t))),
               paragraph(t("eventMoving", fixed(m.x), fixed(m.y), fixed(m.t))));
  });
  if (picks.length === 2) {
    const c = compareEvents(picks[0].rest, picks[1].rest, report.beta);
    const key = c.sameMovingTime ? (c.sameRestTime ? "eventSameBoth" : "eventSameMovingTime")
                                 : (c.sameRestTime ? "eventSameRestTime" : "eventSameNeither");
    parts.push(paragraph(t("eventDifferences", fixed(c.dt), fixed(c.dtMoving))), paragraph(t(key)));
  }
  clearButton.textContent = t("eventsClear");
  parts.push(paragraph(t("eventsHint")), clearButton);
  readout.replaceChildren(...parts);
}

function clear() {
  if (picks.length === 0) return;
  picks = [];
  drawMarks();
  showReadout();
}
clearButton.addEventListener("click", clear);

// A click on the view, within the screen: the view's device pixels, then
// the screen's continuous pixel coordinates, then the scene's plane.
view.addEventListener("click", (event) => {
  if (report === null || !report.colours.events) return;
  const moment = program.sceneMoment();
  if (!Number.isFinite(moment)) return;
  const ratio = window.devicePixelRatio || 1, p = layout.picture;
  const dx = event.offsetX * ratio - p.left, dy = event.offsetY * ratio - p.top;
  if (dx < 0 || dy < 0 || dx >= p.width || dy >= p.height) return;
  const world = worldOf(report), perPixel = screenWidth / p.width;
  const reach = (event.pointerType === "touch" || event.pointerType === "pen" ? reachTouch : reachMouse) * ratio;
  const picked = pickEvent(viewOf(report, moment), pointAt(world, dx * perPixel, dy * screenHeight / p.height),
                           pixelsToLength(world, Math.max(6, reach * perPixel)));
  if (picked === null) return;
  if (picks.length === 2) picks = [];
  picks.push(picked);
  drawMarks();
  showReadout();
  if (!panel.open) summary.click();  // as a tap on its heading opens it
});

// The scene's report at the head of every cycle: a new speed, view, y axis
// or world moves the events, and the picks go.
function sceneReport(r) {
  const moved = geometry(r) !== geometry(report);
  report = r;
  if (moved) clear();
}

// After the program painted the screen: whether it still shows the scene,
// asked once the program has handed the page its control back.
let asked = false;
function painted() {
  if (picks.length === 0 || asked) return;
  asked = true;
  queueMicrotask(() => {
    asked = false;
    drawMarks();
  });
}

layout.onLayOut(() => {
  if (picks.length > 0) drawMarks();
});
language.onChange(showReadout);

// The picture to save: the program's canvas itself, or, while marks are on
// the screen, a copy of it with their pixels.
function pictureToSave(screen) {
  if (!onScreen) return screen;
  const copy = document.createElement("canvas");
  copy.width = screenWidth;
  copy.height = screenHeight;
  const context = copy.getContext("2d", { alpha: false });
  context.drawImage(screen, 0, 0);
  context.fillStyle = report.colours.events;
  for (const [x, y] of markPixels()) context.fillRect(x, y, 1, 1);
  return copy;
}

export const events = {
  sceneReport, painted, clear, pictureToSave,
  // What is picked and shown: for the browser test.
  get state() { return { picks: picks.map((p) => ({ ...p })), onScreen, report }; },
};
