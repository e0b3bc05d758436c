// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The page around zeltravdos: the keys (the keyboard's and the on-screen
// ones), the beep's audio, full screen, the picture and the recorded cycle
// as downloads, and the end line; the screen's size and place are
// layout.js's, the texts language.js's. Its calls of the program and the
// callbacks it gives it are bridge.js's.

import { program } from "./bridge.js";
import { language } from "./language.js";
import { layout } from "./layout.js";
import { events } from "./events.js";
import { moment } from "./moment.js";

const canvas = document.getElementById("screen");
const app = document.getElementById("app");
const endLine = document.getElementById("end");
const endText = document.getElementById("end-text");
const restartButton = document.getElementById("restart");
const fullScreenButton = document.getElementById("fullscreen");
const savePictureButton = document.getElementById("save-picture");
const recordButton = document.getElementById("record-cycle");
const recordStatus = document.getElementById("record-status");
const text = language.text;

// A text the page shows by a catalogue's key and its values, written again
// in the new language when the language changes; a value that is a key
// is that key's text.
function show(element, key, ...values) {
  const translated = (v) => (typeof v === "string" && v in language.catalogues.nl ? text(v) : v);
  element.zeltravText = [key, ...values];
  element.textContent = text(key, ...values.map(translated));
}
language.onChange(() => {
  for (const element of [recordStatus, endText]) {
    if (element.zeltravText) show(element, ...element.zeltravText);
  }
});

const layOut = layout.layOut;

// The AudioContext is made at the first key or click, which lets it sound,
// so that the first beep costs no more than the others. A running context
// keeps an audio thread at work, so it runs only while a tone sounds.
let audio = null;
let sounding = 0, sounded = 0;  // tones started and not ended; tones ended
function wakeAudio() {
  if (audio !== null || typeof AudioContext !== "function") return;
  try {
    audio = new AudioContext();
  } catch (e) {
    audio = undefined;  // no sound on this page; the beep stays a pause
    return;
  }
  audio.suspend();
}
document.addEventListener("keydown", wakeAudio, true);
document.addEventListener("pointerdown", wakeAudio, true);

// The limit beep: a square wave for 7/8 of its length, then silence,
// at a fifth of full scale.
function beep(frequency, seconds) {
  if (!audio) return;
  sounding++;
  audio.resume().then(() => {
    const start = audio.currentTime;
    const tone = audio.createOscillator();
    const gain = audio.createGain();
    tone.type = "square";
    tone.frequency.value = frequency;
    gain.gain.value = 6000 / 32768;
    tone.connect(gain).connect(audio.destination);
    tone.onended = () => {
      sounded++;
      if (--sounding === 0) audio.suspend();
    };
    tone.start(start);
    tone.stop(start + seconds * 7 / 8);
  }, () => { sounding--; });
}

// A key-down goes to the running program; it keeps the browser's own action
// (scrolling, its help on F1) for the keys the program reads.
document.addEventListener("keydown", (event) => {
  if (!layout.keyIsThePage(event) && program.keyDown(event)) event.preventDefault();
});

// The on-screen keys send what the keyboard's keys of the same name send.
// A click or a touch gives them no focus, so that Enter and space stay the
// program's; Tab does.
for (const button of document.querySelectorAll("#keys button")) {
  button.addEventListener("mousedown", (event) => event.preventDefault());
  button.addEventListener("click", () => {
    program.keyDown({ key: button.dataset.key, code: button.dataset.code,
              shiftKey: false, ctrlKey: false, altKey: false, metaKey: false });
  });
}
for (const button of document.querySelectorAll("#page-buttons button")) {
  button.addEventListener("mousedown", (event) => event.preventDefault());
}

// Full screen takes the screen and the keys; in it, the keyboard lock keeps
// Esc for the program (holding Esc leaves full screen).
function fullScreenChanged() {
  const full = document.fullscreenElement !== null;
  fullScreenButton.dataset.text = full ? "window" : "fullScreen";
  fullScreenButton.textContent = text(fullScreenButton.dataset.text);
  if (full && navigator.keyboard && navigator.keyboard.lock) navigator.keyboard.lock(["Escape"]).catch(() => {});
  layOut();
}
fullScreenButton.addEventListener("click", () => {
  if (document.fullscreenElement) {
    document.exitFullscreen();
  } else if (app.requestFullscreen) {
    app.requestFullscreen().catch(() => {});
  }
});
document.addEventListener("fullscreenchange", fullScreenChanged);
if (!app.requestFullscreen) fullScreenButton.hidden = true;

// A file for the browser to save, under the name it proposes.
function offerDownload(blob, name) {
  const url = URL.createObjectURL(blob);
  const link = document.createElement("a");
  link.href = url;
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 60000);  // once the browser has taken the file
}

// The screen's own 640x480 pixels: the canvas holds exactly the palette's
// colours; so do the marks of picked events while they are on it.
savePictureButton.addEventListener("click", () => {
  const picture = events.pictureToSave(canvas);
  (moment.captionedPicture(picture) ?? picture).toBlob((blob) => {
    if (blob) offerDownload(blob, "zeltravdos.png");
  }, "image/png");
});

// The program records the next whole cycle while it runs on; the button
// stops a recording that has not ended yet.
let recording = false;
function showRecordButton(key) {
  recordButton.dataset.text = key;
  recordButton.textContent = text(key);
}
function recordingEnded(...status) {
  recording = false;
  showRecordButton("recordCycle");
  show(recordStatus, ...status);
}
recordButton.addEventListener("click", () => {
  if (recording) {
    program.recordCancel();
    recordingEnded("recordStopped");
  } else if (program.record()) {
    recording = true;
    showRecordButton("recordStop");
    show(recordStatus, "recordWaiting");
  }
});
function recordProgress(seen, frames) {
  if (recording) show(recordStatus, "recordProgress", Math.floor(100 * seen / frames));
}
function recordDone(bytes) {
  offerDownload(new Blob([bytes], { type: "image/gif" }), text("cycleFile"));
  recordingEnded("recordDone", Math.ceil(bytes.length / 1024));
}
// The reason is a key of the catalogues ("recordKey") or a text of its own.
function recordFailed(reason) {
  if (recording) recordingEnded("recordFailed", reason);
}

// The program's end, or its stop by a fault: a catalogue key and what it
// says.
function showEnd(key, detail) {
  show(endText, key, detail);
  endLine.hidden = false;
  restartButton.focus();
}
// The program waits on the end line until the button starts it again;
// what shows its last run goes back to the page's start first.
let restart = null;
const restarted = [];
function restartAsked() {
  return new Promise((resolve) => { restart = resolve; });
}
restartButton.addEventListener("click", () => {
  endLine.hidden = true;
  restartButton.blur();
  if (restart) {
    for (const f of restarted) f();
    restart();
  }
  restart = null;
});

// The program takes a new language at its next redraw of a page or row.
language.onChange((current) => program.setLanguage(current));

export const page = {
  // What the program calls here (bridge.js).
  callbacks: {
    beep, recordProgress, recordDone, recordFailed, showEnd, restartAsked,
    programFault: (what) => showEnd("stoppedFault", what),
    language: () => language.current,
  },
  get audio() { return audio; },
  get tonesSounded() { return sounded; },
  // f() as the page starts the program again, before its first frame.
  onRestart(f) { restarted.push(f); },
};

