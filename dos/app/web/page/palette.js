// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The screen's colours: the palette of the address (?palette=projector),
// else the one last chosen here (remembered), else "standaard"; the button
// goes to the next. The program paints its canvas in them and tells the
// page the 16 colours (the callback paletteShown), which the two clocks and
// the letterbox take. The texts are language.js's; its calls of the
// program bridge.js's.

import { program } from "./bridge.js";
import { language } from "./language.js";
import { layout } from "./layout.js";
import { settings } from "./settings.js";

const names = ["standaard", "projector", "papier"];
const storageKey = "zeltravdos.palette";
const text = language.text;

let current = "standaard";
try {
  const kept = localStorage.getItem(storageKey);
  if (names.includes(kept)) current = kept;
} catch (e) {
  // no storage on this page: the choice lasts as long as the page
}
const asked = new URLSearchParams(location.search).get("palette");
if (asked !== null) {
  if (names.includes(asked)) {
    current = asked;
  } else {
    settings.refuse("palette", asked, names.join(", "));
  }
}

const button = document.createElement("button");
button.type = "button";
button.id = "palette";
button.addEventListener("mousedown", (event) => event.preventDefault());
document.getElementById("page-buttons").append(button);
function showButton() {
  button.textContent = text("paletteButton", text("palette_" + current));
  button.title = text("paletteTitle");
}
showButton();
language.onChange(showButton);
button.addEventListener("click", () => {
  current = names[(names.indexOf(current) + 1) % names.length];
  try {
    localStorage.setItem(storageKey, current);
  } catch (e) {
    // kept for this page only
  }
  showButton();
  program.setPalette(current);
});

settings.addToAddress(() => (current === "standaard" ? "" : "palette=" + current));

// Told of the colours the canvas is painted in, at the program's start and
// at each change.
const listeners = [];
let shown = null;
function paletteShown(colours) {
  shown = colours;
  for (const listener of listeners) listener(colours);
}

// The letterbox in the screen's background colour.
// Calls `listener` with the 16 CSS colours now (once the program has said
// them) and at each change.
function onShown(listener) {
  listeners.push(listener);
  if (shown) listener(shown);
}
// The letterbox in the screen's background colour.
onShown((colours) => layout.setLetterbox(colours[0]));

export const palette = {
  // What the program calls here (bridge.js).
  callbacks: { palette: () => current, paletteShown },
  get current() { return current; },
  onShown,
};
