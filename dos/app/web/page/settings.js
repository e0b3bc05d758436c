// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// Settings from the page's address: ?vc=0.6&view=2d&standpunt=bewegend&...
// (the names of zeltravdos --help), handed to the program, which reaches
// them with its own keys; the refused ones are shown over the screen. The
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
  if (name === "t") return text("allowed_t", ...values.split(" "));  // the moment: "t -1.25 1.25"
  if (values) return text("allowedOneOf", values);
  if (name === "vc" || name === "yarg") return text("allowed_" + name);
  const words = { standpunt: ["rust", "bewegend"], view: ["3d", "2d"] }[name] ?? ["0", "1"];
  return text("allowedEither", ...words);
}

// The refusals over the top of the screen, in the address's order; the
// box stays within the stage, its text scrolled and its button in view.
const message = document.createElement("div");
message.id = "settings-message";
message.setAttribute("role", "alert");
message.hidden = true;
const messageText = document.createElement("div");
messageText.id = "settings-message-text";
const close = document.createElement("button");
close.type = "button";
close.dataset.text = "settingRefusedClose";
close.textContent = text("settingRefusedClose");
close.addEventListener("click", () => { message.hidden = true; });
message.append(messageText, " ", close);
document.getElementById("stage").append(message);
let refused = [];  // [name, value, values] of each refused setting

// The message for the refused settings: one sentence for one, else a list
// between two. Every name and value of the address the message shows is
// written here.
function showRefusals() {
  if (refused.length === 0) return;
  const says = ([name, value, values], key) =>
    text(key, name, shown(value), text("setting_" + name), allowed(name, values));
  message.classList.toggle("many", refused.length > 1);
  if (refused.length === 1) {
    messageText.replaceChildren(says(refused[0], "settingRefused"));
    return;
  }
  const element = (tag, textContent) => Object.assign(document.createElement(tag), { textContent });
  const list = element("ul", "");
  list.append(...refused.map((r) => element("li", says(r, "settingRefusedItem"))));
  messageText.replaceChildren(element("p", text("settingRefusedMany", refused.length)), list,
                              element("p", text("settingRefusedDefaults")));
}
// The program's refusals, after those of the page's own settings (refuse).
const pageRefused = [];
let programRefused = [];
function showMessage() {
  refused = [...pageRefused, ...programRefused];
  showRefusals();
  messageText.scrollTop = 0;
  message.hidden = false;
}
function settingsRefused(all) {
  programRefused = all;
  showMessage();
}
function refuse(name, value, values) {
  pageRefused.push([name, value, values]);
  showMessage();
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
  showRefusals();
  showCopied();
});

// The page's own address (a sub-path too), with the settings as its query,
// and the page's language when another page would not choose it by itself:
// one the browser's languages do not choose, or one the address named.
function address() {
  const own = language.current !== language.browsers || language.inAddress;
  const query = [program.settingsQuery(), ...extras.map((extra) => extra()), own ? "lang=" + language.current : ""].filter((q) => q !== "").join("&");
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

// The page's own settings of the address (the palette's), each a function
// that gives "name=value", or "" for its default.
const extras = [];

export const settings = {
  // What the program calls here (bridge.js).
  callbacks: { startSettings: () => startSettings, settingsRefused },
  // A setting of the page's own refused, as the program's are.
  refuse,
  addToAddress(extra) { extras.push(extra); },
};
