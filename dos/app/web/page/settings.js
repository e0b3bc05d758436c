// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// Settings from the page's address: ?vc=0.6&view=2d&standpunt=bewegend&...
// (the names of zeltravdos --help), handed to the program, which reaches
// them with its own keys; a refused one is shown over the screen. The
// button copies the address of the settings on the screen now. Its texts
// are in language.js; its calls of the program bridge.js's.

import { program } from "./bridge.js";
import { language } from "./language.js";

const text = language.text;
const startSettings = Array.from(new URLSearchParams(location.search).entries());

// A value from the address as the message shows it, as the desktop quotes
// a word: its first 40 characters, then "..."; control characters as \x1b
// (C0, DEL) or \u0085 (C1), and the marks that turn the direction of text
// as \u202e, so that nothing the address holds reorders or hides the text.
const shownCharacters = 40;
const bidiMarks = /[\u061c\u200e\u200f\u202a-\u202e\u2066-\u2069]/u;
function shown(value) {
  const characters = Array.from(value);
  const escape = (c) => {
    const code = c.codePointAt(0);
    if (code < 0x20 || code === 0x7f) return "\\x" + code.toString(16).padStart(2, "0");
    if ((code >= 0x80 && code <= 0x9f) || bidiMarks.test(c)) return "\\u" + code.toString(16).padStart(4, "0");
    return c;
  };
  const text = characters.slice(0, shownCharacters).map(escape).join("");
  return characters.length > shownCharacters ? text + "..." : text;
}

// The allowed values of a setting, as zeltravdos --help gives them.
function allowed(name, values) {
  if (values) return text("allowedOneOf", values);
  if (name === "vc" || name === "yarg") return text("allowed_" + name);
  const words = { standpunt: ["rust", "bewegend"], view: ["3d", "2d"] }[name] ?? ["0", "1"];
  return text("allowedEither", ...words);
}

const message = document.createElement("p");
message.id = "settings-message";
message.setAttribute("role", "alert");
message.hidden = true;
const messageText = document.createElement("span");
const close = document.createElement("button");
close.type = "button";
close.dataset.text = "settingRefusedClose";
close.textContent = text("settingRefusedClose");
close.addEventListener("click", () => { message.hidden = true; });
message.append(messageText, " ", close);
document.getElementById("stage").append(message);
let refused = null;
function showRefusal() {
  if (!refused) return;
  const [name, value, values] = refused;
  messageText.textContent = text("settingRefused", name, shown(value), text("setting_" + name), allowed(name, values));
}
function settingsRefused(name, value, values) {
  refused = [name, value, values];
  showRefusal();
  message.hidden = false;
}

const button = document.createElement("button");
button.type = "button";
button.id = "copy-address";
button.dataset.text = "copyAddress";
button.dataset.textTitle = "copyAddressTitle";
button.textContent = text("copyAddress");
button.title = text("copyAddressTitle");
button.addEventListener("mousedown", (event) => event.preventDefault());
document.getElementById("page-buttons").append(button);
const status = document.createElement("p");
status.id = "settings-status";
status.setAttribute("role", "status");
document.getElementById("page-buttons").after(status);
let copied = null;  // [text key, address] of the status line
function showCopied() {
  if (copied) status.textContent = text(copied[0], copied[1]);
}
language.onChange(() => {
  showRefusal();
  showCopied();
});

// The page's own address (a sub-path too), with the settings as its query.
function address() {
  const query = program.settingsQuery();
  return location.origin + location.pathname + (query ? "?" + query : "");
}
button.addEventListener("click", async () => {
  const url = address();
  try {
    await navigator.clipboard.writeText(url);
    copied = ["addressCopied", url];
    showCopied();
  } catch (e) {
    // No clipboard (a page over plain HTTP): the address to copy by hand, selected.
    copied = ["copyThisAddress", url];
    showCopied();
    const range = document.createRange();
    range.selectNodeContents(status);
    getSelection().removeAllRanges();
    getSelection().addRange(range);
  }
});

export const settings = {
  // What the program calls here (bridge.js).
  callbacks: { startSettings: () => startSettings, settingsRefused },
};
