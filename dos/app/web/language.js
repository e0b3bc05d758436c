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
      figuresTitle: "Wat je ziet",
      figWaiting: "De getallen verschijnen zodra de animatie loopt (F1).",
      figSpeed: "v/c = {0}",
      figGamma: "γ = 1/√(1 − (v/c)²) = {0}",
      figInverse: "1/γ = {0}",
      figRestTime: "Tijd van een cyclus: t van {0} tot {1}",
      figMovingTime: "Tijd van een cyclus: t' van -1.000 tot +1.000 (in het ruststelsel t van {0} tot {1})",
      figRestFrame: "Standpunt: ruststelsel x, y, t: alle stralen op dezelfde tijd t",
      figMovingFrame: "Standpunt: bewegend stelsel x', y, t': alle stralen op dezelfde tijd t', elk even ver op weg",
      figView3D: "View: 3D = tijdruimte x, y, t: de stralen vormen lichtkegels",
      figView2D: "View: 2D = ruimte x, y: de stralen vormen lichtfronten",
      figDilationLorentz: "Tijddilatatie: op de t-as loopt de lichtcyaan lijn van de witte stip t = 1 tot de stip t = γ = {0}, en de blauwe lijn van daar naar t' = 1 op de t'-as: een tik van de bewegende klok duurt in het ruststelsel γ keer zo lang.",
      figContractionLorentz: "Lengtecontractie: op de x-as loopt de lichtcyaan lijn van de stip x = 1/γ = {0} tot de witte stip x = 1, en de blauwe lijn van daar, de voorkant van de ring, naar x' = 1 op de x'-as: langs de beweging is de bewegende ring 1/γ keer zo lang.",
      figDilation3D: "Tijddilatatie: de cyaan t'-as, de wereldlijn van het midden van de klok, loopt van het uitzenden bij t = {0} tot de terugkeer bij t = {1}: een tik van de bewegende klok duurt in het ruststelsel γ keer zo lang (ENTER toont de Lorentzfiguur).",
      figContraction3D: "Lengtecontractie: de donkergrijze lijnen links en rechts van de t'-as zijn de achter- en de voorkant van de ring, bij t = 0 op x = ±1/γ = ±{0}: langs de beweging is de bewegende ring 1/γ keer zo lang.",
      figDilation2D: "Tijddilatatie: de cyaan lijn op de x-as is de weg van het midden van de klok in één tik, van x = {0} tot {1}: het licht doet er in het ruststelsel γ keer zo lang over als in het bewegend stelsel.",
      figContraction2D: "Lengtecontractie: langs de beweging is de bewegende ring 1/γ keer zo lang; de figuur staat in 3D (toets 0).",
      figNote2D: "De magenta kromme is waar de stralen weerkaatsen (langs x met γ uitgerekt), niet de ring op één ogenblik; de Lorentzfiguren worden alleen in 3D getekend.",
      figLegend: "Legenda",
      figRestAxes3D: "x- en t-as van het ruststelsel; y-as van −1 tot 0",
      figRestAxes2D: "x-as van het ruststelsel; y-as van −1 tot 0",
      figTicks: "maatstreepjes bij 1 en −1; y-as van 0 tot +1",
      figMovingAxis: "x'-as van het bewegend stelsel",
      figMovingEnds: "achter- en voorkant van de ring (hun wereldlijnen)",
      figWorldLine3D: "t'-as: de wereldlijn van het midden van de klok",
      figWorldLine2D: "de weg van het midden van de klok",
      figCentre: "het midden van de klok nu",
      figRing3D: "snijkromme: waar de stralen weerkaatsen op de ring van spiegels; rand van het snijvlak",
      figRing2D: "waar de stralen weerkaatsen (met γ uitgerekt); rand van het snijvlak",
      figRingEdge: "rand van het snijvlak bij y = +1",
      figFronts3D: "de stralen: hun stippen nu",
      figFronts2D: "de lichtfronten: de stippen nu",
      figTraces3D: "spoor van de stralen (de lichtkegel), per cyclus; de vierde cyclus wist het",
      figTraces2D: "spoor van de stralen, per cyclus; de vierde cyclus wist het",
      figLorentzLengths: "Lorentz: x = 1/γ tot 1 op de x-as, t = 1 tot γ op de t-as, en hun stippen",
      figLorentzMarks: "Lorentz: de stippen x = 1 en t = 1, en hun lijnen",
      figLorentzLines: "Lorentz: de voorkant van de ring en de tik t' = 1",
      captionView: "3D/2D",
      captionTracing: "spoor",
      captionSlower: "trager",
      captionFaster: "sneller",
      captionStep: "stap",
      clocksOpen: "Twee lichtklokken",
      clocksClose: "Lichtklokken verbergen",
      clocksCanvas: "twee lichtklokken: de klok in rust en de bewegende klok",
      clocksRest: "In rust\ntikken: {0}\nt = {1}",
      clocksMoving: "Bewegend, v/c = {0}\ntikken: {1}\nt' = t/γ = {2}",
      clocksLegend: "wit: de klok in rust, lichtcyaan: de bewegende klok, geel: de lichtpuls, bruin: zijn weg; " +
        "tijd in L/c (L: de armlengte), γ = {0}",
      copyAddress: "Adres kopiëren",
      copyAddressTitle: "het adres van de instellingen op het scherm: opent deze les zo",
      addressCopied: "Adres gekopieerd: {0}",
      copyThisAddress: "Kopieer dit adres: {0}",
      settingRefused: "Het adres vraagt {0}={1}, maar {2} kan alleen {3} zijn. De pagina begint met de standaardinstellingen.",
      settingRefusedClose: "Sluiten",
      setting_vc: "v/c",
      setting_slowlite: "SlowLite (de afspeeltraagheid)",
      setting_yarg: "de hoek van de y-as",
      setting_ymod: "de lengte van de y-as",
      setting_standpunt: "het standpunt",
      setting_view: "de view",
      setting_lorentz: "Lorentz",
      setting_spoor: "het spoor",
      setting_direct: "het overslaan van de startpagina's",
      allowed_vc: "-0.90 tot 0.90 in stappen van 0.05",
      allowed_yarg: "-357 tot 357 in stappen van 3",
      allowedOneOf: "een van {0}",
      allowedEither: "{0} of {1}",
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
      figuresTitle: "What you see",
      figWaiting: "The figures appear once the animation runs (F1).",
      figSpeed: "v/c = {0}",
      figGamma: "γ = 1/√(1 − (v/c)²) = {0}",
      figInverse: "1/γ = {0}",
      figRestTime: "Time of a cycle: t from {0} to {1}",
      figMovingTime: "Time of a cycle: t' from -1.000 to +1.000 (in the rest frame t from {0} to {1})",
      figRestFrame: "Seen from: the rest frame x, y, t: all rays at the same time t",
      figMovingFrame: "Seen from: the moving frame x', y, t': all rays at the same time t', each as far on its way",
      figView3D: "View: 3D = space-time x, y, t: the rays make light cones",
      figView2D: "View: 2D = space x, y: the rays make light fronts",
      figDilationLorentz: "Time dilation: on the t axis the light cyan line runs from the white dot t = 1 to the dot t = γ = {0}, and the blue line from there to t' = 1 on the t' axis: a tick of the moving clock lasts γ times as long in the rest frame.",
      figContractionLorentz: "Length contraction: on the x axis the light cyan line runs from the dot x = 1/γ = {0} to the white dot x = 1, and the blue line from there, the front of the ring, to x' = 1 on the x' axis: along the motion the moving ring is 1/γ as long.",
      figDilation3D: "Time dilation: the cyan t' axis, the world line of the clock's centre, runs from the emission at t = {0} to the return at t = {1}: a tick of the moving clock lasts γ times as long in the rest frame (ENTER shows the Lorentz figure).",
      figContraction3D: "Length contraction: the dark grey lines left and right of the t' axis are the rear and the front of the ring, at t = 0 at x = ±1/γ = ±{0}: along the motion the moving ring is 1/γ as long.",
      figDilation2D: "Time dilation: the cyan line on the x axis is the way of the clock's centre in one tick, from x = {0} to {1}: the light takes γ times as long over it in the rest frame as in the moving frame.",
      figContraction2D: "Length contraction: along the motion the moving ring is 1/γ as long; the figure is in 3D (key 0).",
      figNote2D: "The magenta curve is where the rays are reflected (stretched by γ along x), not the ring at one instant; the Lorentz figures are drawn in 3D only.",
      figLegend: "Legend",
      figRestAxes3D: "x and t axes of the rest frame; y axis from −1 to 0",
      figRestAxes2D: "x axis of the rest frame; y axis from −1 to 0",
      figTicks: "unit ticks at 1 and −1; y axis from 0 to +1",
      figMovingAxis: "x' axis of the moving frame",
      figMovingEnds: "rear and front of the ring (their world lines)",
      figWorldLine3D: "t' axis: the world line of the clock's centre",
      figWorldLine2D: "the way of the clock's centre",
      figCentre: "the clock's centre now",
      figRing3D: "cut curve: where the rays are reflected by the ring of mirrors; edge of the cut plane",
      figRing2D: "where the rays are reflected (stretched by γ); edge of the cut plane",
      figRingEdge: "edge of the cut plane at y = +1",
      figFronts3D: "the rays: their dots now",
      figFronts2D: "the light fronts: the dots now",
      figTraces3D: "trace of the rays (the light cone), by cycle; the fourth cycle wipes it",
      figTraces2D: "trace of the rays, by cycle; the fourth cycle wipes it",
      figLorentzLengths: "Lorentz: x = 1/γ to 1 on the x axis, t = 1 to γ on the t axis, and their dots",
      figLorentzMarks: "Lorentz: the dots x = 1 and t = 1, and their lines",
      figLorentzLines: "Lorentz: the front of the ring and the tick t' = 1",
      captionView: "3D/2D",
      captionTracing: "trace",
      captionSlower: "slower",
      captionFaster: "faster",
      captionStep: "step",
      clocksOpen: "Two light clocks",
      clocksClose: "Hide the light clocks",
      clocksCanvas: "two light clocks: the clock at rest and the moving clock",
      clocksRest: "At rest\nticks: {0}\nt = {1}",
      clocksMoving: "Moving, v/c = {0}\nticks: {1}\nt' = t/γ = {2}",
      clocksLegend: "white: the clock at rest, light cyan: the moving clock, yellow: the light pulse, brown: its way; " +
        "time in L/c (L: the arm's length), γ = {0}",
      copyAddress: "Copy address",
      copyAddressTitle: "the address of the settings on the screen: opens this lesson as it is",
      addressCopied: "Address copied: {0}",
      copyThisAddress: "Copy this address: {0}",
      settingRefused: "The address asks for {0}={1}, but {2} can only be {3}. The page starts with its default settings.",
      settingRefusedClose: "Close",
      setting_vc: "v/c",
      setting_slowlite: "SlowLite (the play slowness)",
      setting_yarg: "the angle of the y axis",
      setting_ymod: "the length of the y axis",
      setting_standpunt: "the viewpoint (standpunt)",
      setting_view: "the view",
      setting_lorentz: "Lorentz",
      setting_spoor: "tracing (spoor)",
      setting_direct: "skipping the start pages",
      allowed_vc: "-0.90 to 0.90 in steps of 0.05",
      allowed_yarg: "-357 to 357 in steps of 3",
      allowedOneOf: "one of {0}",
      allowedEither: "{0} or {1}",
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
