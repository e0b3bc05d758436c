// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The page for a screen reader and for a browser that asks for reduced
// motion. The screen in words: a visually hidden description of what the
// scene report says (v/c, γ, the view, the frame, Lorentz, the trace, held
// or running), announced politely once the reports of a change have
// settled, and only when it says something new. The on-screen keys named by
// what they do, their key in the description, the toggles with their
// pressed state. Under reduced motion the program starts held at the first
// frame of every cycle (app/web/held_start.cpp) and a play control, shown
// only then, runs it on or holds it again. The texts are language.js's.

import { program } from "./bridge.js";
import { language } from "./language.js";

const text = language.text;
// Asked once: the program starts held or not, and runs on as it started.
const reducedMotion = matchMedia("(prefers-reduced-motion: reduce)").matches;
const description = document.getElementById("screen-description");
const keysGroup = document.getElementById("keys");
const fixed = language.fixed;

// By a key button's data-key: what it does, and the key's name where its
// caption is no word (otherwise the caption is).
const keyTexts = {
  "+": ["nameFaster"], "-": ["nameSlower"], "*": ["nameSlowerLight"], "/": ["nameFasterLight"],
  "0": ["nameView"], ".": ["nameTracing"], " ": ["nameFrame", "keyFrameName"], Enter: ["nameLorentz"],
  ArrowLeft: ["nameLeft", "keyLeftName"], ArrowRight: ["nameRight", "keyRightName"],
  ArrowUp: ["nameLonger", "keyLongerName"], ArrowDown: ["nameShorter", "keyShorterName"],
  F1: ["nameHelp"], s: ["nameStep"], Escape: ["nameEnd"],
};
// The toggles, pressed as the report has the setting their name says.
const pressedIn = {
  "0": (r) => !r.view3D, ".": (r) => r.tracing, " ": (r) => r.fromMoving, Enter: (r) => r.lorentz,
};

const buttons = [...keysGroup.querySelectorAll("button[data-key]")];
const descriptions = document.createElement("div");
descriptions.hidden = true;
keysGroup.append(descriptions);
const captions = new Map(buttons.map((b) => [b, b.firstChild.textContent.trim()]));
for (const [index, button] of buttons.entries()) {
  const span = document.createElement("span");
  span.id = `key-description-${index}`;
  descriptions.append(span);
  button.setAttribute("aria-describedby", span.id);
  if (button.dataset.key in pressedIn) button.setAttribute("aria-pressed", "false");
}
// The words a button shows, its key and its caption, for its name to hold
// (a voice names it by them); signs alone are no words.
const shown = (button) => [...button.childNodes].map((n) => n.textContent.trim()).filter((t) => t !== "").join(" ");
const words = (t) => t.toLowerCase().replace(/[^\p{L}\p{N}]+/gu, " ").trim();
function nameKeys() {
  for (const [index, button] of buttons.entries()) {
    const [name, keyName] = keyTexts[button.dataset.key];
    const visible = shown(button);
    const named = words(text(name)).includes(words(visible)) ? text(name) : `${text(name)} – ${visible}`;
    button.setAttribute("aria-label", named);
    const key = keyName ? text(keyName) : captions.get(button);
    document.getElementById(`key-description-${index}`).textContent = text("keyDescription", key, button.title);
  }
}

// The play control, among the keys beside STEP under reduced motion: while held it runs the
// program on; while running it holds it, as the STEP key does.
const stepButton = keysGroup.querySelector('button[data-code="KeyS"]');
const play = document.createElement("button");
play.type = "button";
play.id = "play";
play.addEventListener("mousedown", (event) => event.preventDefault());  // the keys stay the program's
play.addEventListener("click", () => {
  if (held()) {
    program.play();
  } else {
    stepButton.click();
  }
});
play.className = "wide";
if (reducedMotion) stepButton.after(play);  // beside the key that holds it; otherwise not on the page

let report = null;
// Held as the program starts under reduced motion, until its first report.
const held = () => (report ? report.held : reducedMotion);

function describe() {
  if (!report) return text("describeStart");
  return text("describeScreen", fixed(report.beta, 2), fixed(report.gamma, 3),
              text(report.view3D ? "describe3D" : "describe2D"),
              text(report.fromMoving ? "describeMovingFrame" : "describeRestFrame"),
              text(report.lorentz ? "describeLorentzOn" : "describeLorentzOff"),
              text(report.tracing ? "describeTracingOn" : "describeTracingOff"),
              text(report.held ? "describeHeld" : "describeRunning"));
}

// A change can bring two reports a frame apart (a cycle's head, then its
// hold at the first frame): the description is written two frames after
// the first, from the last, and only when it says something new.
let settling = false;
function announce() {
  settling = false;
  const now = describe();
  if (description.textContent !== now) description.textContent = now;
}
function settle() {
  if (settling) return;
  settling = true;
  requestAnimationFrame(() => requestAnimationFrame(announce));
}

function showPlay() {
  play.textContent = text(held() ? "playRun" : "playPause");
  play.title = text("playTitle");
}

// The scene's report, at every cycle's head and as a hold begins; null: the
// program starts again.
function show(next) {
  report = next;
  for (const button of buttons) {
    const pressed = pressedIn[button.dataset.key];
    if (pressed) button.setAttribute("aria-pressed", String(Boolean(report && pressed(report))));
  }
  showPlay();
  settle();
}

function translate() {
  nameKeys();
  showPlay();
  document.querySelector('meta[name="description"]').content = text("pageDescription");
  settle();
}
description.textContent = describe();
translate();
language.onChange(translate);

export const screenReader = {
  show,
  // What the program calls here (bridge.js).
  callbacks: { startHeld: () => reducedMotion },
};
