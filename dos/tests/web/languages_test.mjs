// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The languages: every catalogue has every Dutch text with its values; a
// browser in English, German or French gets the page and the program in its
// language; the switch changes the page at once and the program's screen at
// its next cycle head, which is then that language's run, through English,
// German and French and back to Dutch, state and all; the numbers the page
// writes take the language's decimal sign; the choice is kept, and ?lang=
// rules over it. The program's internal error on the end line is in the
// page's language, and follows the switch.

import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";

import { canvasIndices, check, dutch, holdAt, legendShown, openPage, setHook, waitUntil } from "./harness.mjs";
import { difference, indicesOfPng } from "./images.mjs";

export default async function languages({ browser, url, headlessRunner, workDir }) {
  const shots = path.join(workDir, "language-shots");
  fs.mkdirSync(shots, { recursive: true });
  // The headless shots at frames of the script "the start pages, +, +, . 40 frames apart".
  const prefix = "key F1\npolls 1\nkey F1\npolls 1\nkey +\npolls 40\nkey +\npolls 40\nkey .\npolls 40\n";
  const shoot = (name, env, script) => {
    execFileSync(headlessRunner, ["-"], { input: script.replace("SHOT", path.join(shots, name + ".png")), timeout: 60000,
                                          env });
    return indicesOfPng(path.join(shots, name + ".png"));
  };
  const environment = (language) => (language === "nl" ? dutch : { ...dutch, LANGUAGE: language });
  const dutchAt121 = shoot("nl-121", dutch, prefix + "shot SHOT\n");
  // Each language in its turn on the switch, what the page then shows, and
  // the frame, after the next cycle head, at which the screen is that
  // language's run.
  const turns = [
    { language: "en", frame: 2300, save: "Save picture", saveTitle: "the screen as it is now, as a PNG file",
      full: "Full screen", wordKeys: "SPACE,ENTER,ESC", left: "turn the y axis left", speed: "v/c = 0.10" },
    { language: "de", frame: 4500, save: "Bild speichern", saveTitle: "der Bildschirm, wie er jetzt ist, als PNG-Datei",
      full: "Vollbild", wordKeys: "LEER,ENTER,ESC", left: "y-Achse nach links drehen", speed: "v/c = 0,10" },
    { language: "fr", frame: 6700, save: "Enregistrer l'image",
      saveTitle: "l'écran tel qu'il est maintenant, en fichier PNG", full: "Plein écran", wordKeys: "ESPACE,ENTRÉE,ÉCHAP",
      left: "tourner l'axe y vers la gauche", speed: "v/c = 0,10" },
    { language: "nl", frame: 8900, save: "Afbeelding opslaan", saveTitle: "het scherm zoals het nu is, als PNG-bestand",
      full: "Volledig scherm", wordKeys: "SPATIE,ENTER,ESC", left: "y-as naar links draaien", speed: "v/c = 0.10" },
  ];
  for (const turn of turns) {
    turn.screen = shoot(`${turn.language}-${turn.frame}`, environment(turn.language),
                        prefix + `polls ${turn.frame - 121}\nshot SHOT\n`);
  }
  const legends = Object.fromEntries(["en", "de", "fr"].map((l) => [l, shoot(`${l}-legend`, environment(l), "shot SHOT\n")]));
  const switchOrder = ["nl", "en", "de", "fr"];

  const pageTexts = (page) => page.evaluate(() => ({
    lang: document.documentElement.lang,
    save: document.getElementById("save-picture").textContent,
    saveTitle: document.getElementById("save-picture").title,
    full: document.getElementById("fullscreen").textContent,
    wordKeys: [" ", "Enter", "Escape"].map((k) => document.querySelector(`#keys button[data-key="${k}"]`).textContent).join(),
    left: document.querySelector('#keys button[data-key="ArrowLeft"]').getAttribute("aria-label"),
    licenceLinks: document.querySelectorAll("#licence a").length,
    pressed: [...document.querySelectorAll("#languages button")].map((b) => b.getAttribute("aria-pressed")).join(),
    switchShows: [...document.querySelectorAll("#languages button")].map((b) => b.textContent).join(),
    speed: document.querySelector("#figures-body .figure")?.textContent,
  }));
  const pressedFor = (language) => switchOrder.map((l) => String(l === language)).join();
  {
    const { context, page, errors } = await openPage(browser, url, { viewport: { width: 1280, height: 800 } },
                                                     { clockMs: 43200000, fast: 1 });
    await legendShown(page);
    const gaps = await page.evaluate(async () => {
      const out = [];
      const { catalogues } = await import("./catalogues.js");
      const values = (t) => (t.match(/\{\d\}/g) || []).sort().join();
      for (const [language, texts] of Object.entries(catalogues)) {
        for (const key of Object.keys(catalogues.nl)) {
          if (typeof texts[key] !== "string" || texts[key] === "") out.push(`${language} lacks ${key}`);
          else if (values(texts[key]) !== values(catalogues.nl[key])) out.push(`${language} ${key}: other values`);
        }
        for (const key of Object.keys(texts)) if (!(key in catalogues.nl)) out.push(`${language} has ${key} beyond Dutch`);
      }
      for (const element of document.querySelectorAll("[data-text], [data-text-title], [data-text-label], [data-text-html]")) {
        for (const key of [element.dataset.text, element.dataset.textTitle, element.dataset.textLabel, element.dataset.textHtml]) {
          if (key !== undefined && !(key in catalogues.nl)) out.push(`the page names ${key}, which no catalogue has`);
        }
      }
      return out;
    });
    check("every catalogue of the page has every Dutch text and its values", gaps.length === 0, gaps.join("; "));
    const nl = await pageTexts(page);
    check("a Dutch browser gets the page in Dutch", nl.lang === "nl" && nl.save === "Afbeelding opslaan" &&
          nl.wordKeys === "SPATIE,ENTER,ESC" && nl.left === "y-as naar links draaien" && nl.licenceLinks === 4 &&
          nl.pressed === pressedFor("nl"), JSON.stringify(nl));
    check("the switch shows NL, EN, DE and FR", nl.switchShows === "NL,EN,DE,FR", nl.switchShows);

    await setHook(page, "holdAt", 1);
    await page.keyboard.press("F1");
    await page.keyboard.press("F1");
    await waitUntil(page, "the hold at frame 1", () => globalThis.zeltravTest.held === 1);
    for (const [key, frame] of [["+", 41], ["+", 81], [".", 121]]) {
      await page.keyboard.press(key);
      await holdAt(page, frame);
    }
    let before = dutchAt121;
    for (const turn of turns) {
      await page.locator(`#languages button[data-language="${turn.language}"]`).click();
      const shown = await pageTexts(page);
      check(`the switch puts the page in ${turn.language} at once, its numbers too`, shown.lang === turn.language &&
            shown.save === turn.save && shown.saveTitle === turn.saveTitle && shown.full === turn.full &&
            shown.wordKeys === turn.wordKeys && shown.left === turn.left && shown.licenceLinks === 4 &&
            shown.pressed === pressedFor(turn.language) && shown.speed === turn.speed, JSON.stringify(shown));
      let diff = difference(await canvasIndices(page), before);
      check(`the switch to ${turn.language} leaves the screen as it was until its next redraw`, diff === "", diff);
      await holdAt(page, turn.frame);
      diff = difference(await canvasIndices(page), turn.screen);
      check(`after the next cycle head the screen is the ${turn.language} run's, v/c and the trace kept` +
            (turn.language === "nl" ? ", as if it had never been in another language" : ""), diff === "", diff);
      before = turn.screen;
    }
    await page.locator('#languages button[data-language="de"]').click();
    await setHook(page, "holdAt", -1);
    await page.keyboard.press("Escape");
    await waitUntil(page, "the end line", () => !document.getElementById("end").hidden);
    const endText = await page.locator("#end").textContent();
    check("the end line in German", endText === "zeltravdos wurde beendet. Neu starten", endText);

    // The choice is kept for the page; ?lang= rules over it.
    const again = await context.newPage();
    await again.goto(url);
    check("the page remembers German", (await pageTexts(again)).lang === "de");
    await again.goto(url + "?lang=nl");
    check("?lang=nl rules over the remembered choice", (await pageTexts(again)).save === "Afbeelding opslaan");
    check("no page errors while switching languages", errors.length === 0, errors.join("; "));
    await context.close();
  }

  // Browsers in each language, and others asked for one with ?lang=.
  for (const [what, locale, query, language] of [["an English browser", "en-GB", "", "en"],
                                                   ["?lang=en", "nl-NL", "?lang=en", "en"],
                                                   ["a German browser", "de-AT", "", "de"],
                                                   ["?lang=de", "fr-FR", "?lang=de", "de"],
                                                   ["a French browser", "fr-CA", "", "fr"],
                                                   ["?lang=fr", "en-US", "?lang=fr", "fr"]]) {
    const { context, page, errors } = await openPage(browser, url + query,
                                                     { viewport: { width: 1280, height: 800 }, locale }, { clockMs: 43200000 });
    await legendShown(page);
    const texts = await pageTexts(page);
    const turn = turns.find((t) => t.language === language);
    check(`${what}: the page in ${language}`, texts.lang === language && texts.save === turn.save, JSON.stringify(texts));
    const diff = difference(await canvasIndices(page), legends[language]);
    check(`${what}: the legend page in ${language}`, diff === "", diff);
    check(`${what}: no page errors`, errors.length === 0, errors.join("; "));
    await context.close();
  }

  // An internal error of the program (the test page plants one at the first
  // frame's poll) on the end line of the English page, then of the Dutch one.
  {
    const { context, page, errors } = await openPage(browser, url + "?lang=en", { viewport: { width: 1280, height: 800 } },
                                                     { clockMs: 43200000, fast: 1, faultAt: 1 });
    await legendShown(page);
    await page.keyboard.press("F1");
    await page.keyboard.press("F1");
    await waitUntil(page, "the end line", () => !document.getElementById("end").hidden);
    const endText = () => page.locator("#end-text").textContent();
    let shown = await endText();
    check("the English page says the program stopped on an internal error, in English",
          shown === "zeltravdos stopped: internal error: the test page's fault at frame 1", shown);
    await page.locator('#languages button[data-language="nl"]').click();
    shown = await endText();
    check("and in Dutch after the switch", shown === "zeltravdos is gestopt: interne fout: the test page's fault at frame 1",
          shown);
    await page.locator('#languages button[data-language="fr"]').click();
    shown = await endText();
    check("and in French after the next",
          shown === "zeltravdos s'est arrêté\u00a0: erreur interne\u00a0: the test page's fault at frame 1", shown);
    check("an internal error is no page error", errors.length === 0, errors.join("; "));
    await context.close();
  }
}
