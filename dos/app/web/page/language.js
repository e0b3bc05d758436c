// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The page's languages, one catalogue each (catalogues.js), Dutch the source
// and the default. The language is the one `?lang=` names, else the one
// chosen with the switch before (kept for this page), else the first of the
// browser's languages that has a catalogue. A change takes effect at once:
// the page's texts now, the program's screen at its next redraw of a page or
// row.
//
// In the page, data-text="KEY" sets an element's text, data-text-title its
// title, data-text-label its aria-label and data-text-html its markup.

import { catalogues } from "./catalogues.js";

const source = "nl";
const storageKey = "zeltrav.language";
const languages = Object.keys(catalogues);
const changed = [];

// "en-GB" and "EN" name "en"; null for a language without a catalogue.
function known(tag) {
  const language = String(tag || "").toLowerCase().split(/[-_]/)[0];
  return languages.includes(language) ? language : null;
}
function remembered() {
  try {
    return known(localStorage.getItem(storageKey));
  } catch (e) {
    return null;  // storage refused (a private window, a file: page)
  }
}
// The browser's own choice: the first of its languages with a catalogue.
function browsers() {
  for (const tag of navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language]) {
    if (known(tag)) return known(tag);
  }
  return source;
}
const address = new URLSearchParams(location.search);
let current = known(address.get("lang")) ?? remembered() ?? browsers();

function text(key, ...values) {
  const t = catalogues[current][key] ?? catalogues[source][key] ?? key;
  return t.replace(/\{(\d)\}/g, (all, n) => String(values[Number(n)] ?? all));
}

// A number the page formatted with a point ("-0.125"), with the language's
// decimal sign.
function number(formatted) {
  return String(formatted).replace(".", catalogues[current].decimal ?? ".");
}

// The screen's own number format, `decimals` after the sign ("Wat je ziet"
// writes it so), no "-0.000", in the language's decimal sign.
function fixed(value, decimals = 3) {
  return number((Math.abs(value) < 0.5 * 10 ** -decimals ? 0 : value).toFixed(decimals));
}

function apply() {
  document.documentElement.lang = current;
  for (const element of document.querySelectorAll("[data-text]")) element.textContent = text(element.dataset.text);
  for (const element of document.querySelectorAll("[data-text-title]")) element.title = text(element.dataset.textTitle);
  for (const element of document.querySelectorAll("[data-text-label]")) {
    element.setAttribute("aria-label", text(element.dataset.textLabel));
  }
  for (const element of document.querySelectorAll("[data-text-html]")) element.innerHTML = text(element.dataset.textHtml);
  for (const button of document.querySelectorAll("#languages button")) {
    button.setAttribute("aria-pressed", String(button.dataset.language === current));
  }
  for (const f of changed) f(current);
}

// The switch: one button a language, each named in its own language.
const group = document.getElementById("languages");
if (group) {
  for (const language of languages) {
    const button = document.createElement("button");
    button.type = "button";
    button.dataset.language = language;
    button.textContent = language.toUpperCase();
    button.title = catalogues[language].name;
    button.lang = language;
    button.addEventListener("mousedown", (event) => event.preventDefault());  // the keys stay the program's
    button.addEventListener("click", () => use(language, true));
    group.append(button);
  }
}

function use(language, remember) {
  if (!languages.includes(language)) return;
  current = language;
  if (remember) {
    try {
      localStorage.setItem(storageKey, language);
    } catch (e) {
      // not kept; the page goes on in it
    }
  }
  apply();
}

// The page's modules all run before DOMContentLoaded: by then every element
// they add is there.
document.addEventListener("DOMContentLoaded", apply);

export const language = {
  catalogues, languages, text, number, fixed, use,
  get current() { return current; },
  // The language the browser's languages choose, and whether the page's
  // address names one (`?lang=`, known or not).
  browsers: browsers(),
  inAddress: address.has("lang"),
  // f(language) after every change.
  onChange(f) { changed.push(f); },
};
