// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The page's languages: one catalogue each, Dutch the source and the
// default. The language is the one `?lang=` names, else the one chosen with
// the switch before (kept for this page), else the first of the browser's
// languages that has a catalogue. A change takes effect at once: the page's
// texts now, the program's screen at its next redraw of a page or row.
//
// In the page, data-text="KEY" sets an element's text, data-text-title its
// title, data-text-label its aria-label and data-text-html its markup.
// "{0}", "{1}" in a text stand for the values it is given.
"use strict";

const zeltravLanguage = (() => {
  const catalogues = {
    nl: {
      name: "Nederlands",
      screen: "het scherm van zeltravdos",
      restart: "Opnieuw starten",
      keys: "toetsen",
      keyFaster: "snelheidsverhouding v/c verhogen met +0.05",
      keySlower: "snelheidsverhouding v/c verlagen met -0.05",
      keySlowerLight: "afspeelsnelheid lichtstralen verkleinen ('SlowLite')",
      keyFasterLight: "afspeelsnelheid lichtstralen vergroten  ('SlowLite')",
      keyView: "toggel 3D/2D : (xyt)=Minkowsky / (xy)=ruimtelijk",
      keyTracing: "toggel lichtstralen tracen (=lichtkegel) On / Off",
      keyFrame: "toggel standpunt ruststelsel / bewegend stelsel",
      keyFrameName: "SPATIE",
      keyLorentz: "toggel Lorentzvervormingen tonen On / Off",
      keyLeft: "draai projectie y-as naar links",
      keyLeftName: "pijl LEFT",
      keyRight: "draai projectie y-as naar rechts",
      keyRightName: "pijl RIGHT",
      keyLonger: "maak projectie y-as langer",
      keyLongerName: "pijl UP",
      keyShorter: "maak projectie y-as korter",
      keyShorterName: "pijl DOWN",
      keyHelp: "dit menu tonen en verder",
      keyStep: "zelfde toets = STEP, andere = doorgaan",
      keyEnd: "END",
      language: "taal",
      fullScreen: "Volledig scherm",
      window: "Venster",
      savePicture: "Afbeelding opslaan",
      savePictureTitle: "het scherm zoals het nu is, als PNG-bestand",
      recordCycle: "Cyclus opnemen",
      recordCycleTitle: "de volgende hele cyclus als bewegend GIF-bestand",
      wholePixels: "Hele pixels",
      wholePixelsTitle: "het scherm alleen met een heel getal vergroten: elke pixel een exact blok, met een bredere zwarte rand",
      licences: "Licenties",
      recordStop: "Opname afbreken",
      recordStopped: "Opname afgebroken.",
      recordWaiting: "Wacht op het begin van de volgende cyclus…",
      recordProgress: "Opname: {0} %",
      recordDone: "Cyclus opgenomen ({0} kB).",
      recordFailed: "Opname afgebroken: {0}.",
      recordFileFailed: "het GIF-bestand kon niet worden gemaakt",
      recordEnded: "zeltravdos is beëindigd",
      recordKey: "een toets beëindigde de cyclus",
      recordWaits: "de animatie wacht op een toets",
      cycleFile: "zeltravdos-cyclus.gif",
      ended: "zeltravdos is beëindigd.",
      stopped: "zeltravdos is gestopt: {0}",
      fault: "fout: {0}",
      licence: "zeltravdos: code onder de <a href=\"LICENSE\">MIT-licentie</a>; de lettertekens komen uit\n      " +
        "het consolelettertype van Debian en vallen onder de <a href=\"GPL-2.0-only.txt\">GPL 2.0</a>, en daarmee " +
        "deze pagina als geheel.\n      Met de runtime en bibliotheken van <a href=\"emscripten-copyright.txt\">" +
        "emscripten</a> en met <a href=\"giflib-COPYING.txt\">giflib</a>.",
    },
    en: {
      name: "English",
      screen: "the screen of zeltravdos",
      restart: "Start again",
      keys: "keys",
      keyFaster: "raise the speed ratio v/c by 0.05",
      keySlower: "lower the speed ratio v/c by 0.05",
      keySlowerLight: "lower the play speed of the light rays ('SlowLite')",
      keyFasterLight: "raise the play speed of the light rays ('SlowLite')",
      keyView: "toggle 3D/2D : (xyt)=Minkowski space-time / (xy)=space",
      keyTracing: "toggle tracing the light rays (=light cones) On / Off",
      keyFrame: "toggle seen from: rest frame / moving frame",
      keyFrameName: "SPACE",
      keyLorentz: "toggle the Lorentz figures (length contraction, time dilation) On / Off",
      keyLeft: "turn the projected y axis to the left",
      keyLeftName: "arrow LEFT",
      keyRight: "turn the projected y axis to the right",
      keyRightName: "arrow RIGHT",
      keyLonger: "make the projected y axis longer",
      keyLongerName: "arrow UP",
      keyShorter: "make the projected y axis shorter",
      keyShorterName: "arrow DOWN",
      keyHelp: "show the key list, then go on",
      keyStep: "same key = STEP, other key = go on",
      keyEnd: "END",
      language: "language",
      fullScreen: "Full screen",
      window: "Window",
      savePicture: "Save picture",
      savePictureTitle: "the screen as it is now, as a PNG file",
      recordCycle: "Record cycle",
      recordCycleTitle: "the next whole cycle as an animated GIF file",
      wholePixels: "Whole pixels",
      wholePixelsTitle: "enlarge the screen by whole factors only: every pixel an exact block, with a wider black border",
      licences: "Licences",
      recordStop: "Stop recording",
      recordStopped: "Recording stopped.",
      recordWaiting: "Waiting for the next cycle to begin…",
      recordProgress: "Recording: {0} %",
      recordDone: "Cycle recorded ({0} kB).",
      recordFailed: "Recording stopped: {0}.",
      recordFileFailed: "the GIF file could not be made",
      recordEnded: "zeltravdos has ended",
      recordKey: "a key ended the cycle",
      recordWaits: "the animation waits for a key",
      cycleFile: "zeltravdos-cycle.gif",
      ended: "zeltravdos has ended.",
      stopped: "zeltravdos stopped: {0}",
      fault: "error: {0}",
      licence: "zeltravdos: code under the <a href=\"LICENSE\">MIT licence</a>; the glyphs come from\n      " +
        "Debian's console font and fall under the <a href=\"GPL-2.0-only.txt\">GPL 2.0</a>, and with them " +
        "this page as a whole.\n      With the runtime and libraries of <a href=\"emscripten-copyright.txt\">" +
        "emscripten</a> and with <a href=\"giflib-COPYING.txt\">giflib</a>.",
    },
  };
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
  function first() {
    const asked = known(new URLSearchParams(location.search).get("lang"));
    if (asked) return asked;
    const kept = remembered();
    if (kept) return kept;
    for (const tag of navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language]) {
      if (known(tag)) return known(tag);
    }
    return source;
  }
  let current = first();

  function text(key, ...values) {
    const t = catalogues[current][key] ?? catalogues[source][key] ?? key;
    return t.replace(/\{(\d)\}/g, (all, n) => String(values[Number(n)] ?? all));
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

  document.addEventListener("DOMContentLoaded", apply);
  if (document.readyState !== "loading") apply();

  return {
    catalogues, languages, text, use,
    get current() { return current; },
    // f(language) after every change.
    onChange(f) { changed.push(f); },
  };
})();
