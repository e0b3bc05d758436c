// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The languages: every catalogue has every Dutch text with its values; an
// English browser gets the page and the program in English; the switch
// changes the page at once and the program's screen at its next cycle head,
// which is then the English run's, and back the Dutch run's, state and all;
// the choice is kept, and ?lang= rules over it. The program's internal
// error on the end line is in the page's language, and follows the switch.

import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";

import { canvasIndices, check, dutch, english, holdAt, legendShown, openPage, setHook, waitUntil } from "./harness.mjs";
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
  const dutchAt121 = shoot("nl-121", dutch, prefix + "shot SHOT\n");
  const englishAt2300 = shoot("en-2300", english, prefix + "polls 2179\nshot SHOT\n");
  const dutchAt4500 = shoot("nl-4500", dutch, prefix + "polls 4379\nshot SHOT\n");
  const englishLegend = shoot("en-legend", english, "shot SHOT\n");

  const pageTexts = (page) => page.evaluate(() => ({
    lang: document.documentElement.lang,
    save: document.getElementById("save-picture").textContent,
    saveTitle: document.getElementById("save-picture").title,
    full: document.getElementById("fullscreen").textContent,
    space: document.querySelector('#keys button[data-key=" "]').textContent,
    left: document.querySelector('#keys button[data-key="ArrowLeft"]').getAttribute("aria-label"),
    licenceLinks: document.querySelectorAll("#licence a").length,
    pressed: [...document.querySelectorAll("#languages button")].map((b) => b.getAttribute("aria-pressed")).join(),
  }));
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
          nl.space === "SPATIE" && nl.left === "y-as naar links draaien" && nl.licenceLinks === 4 && nl.pressed === "true,false",
          JSON.stringify(nl));

    await setHook(page, "holdAt", 1);
    await page.keyboard.press("F1");
    await page.keyboard.press("F1");
    await waitUntil(page, "the hold at frame 1", () => globalThis.zeltravTest.held === 1);
    for (const [key, frame] of [["+", 41], ["+", 81], [".", 121]]) {
      await page.keyboard.press(key);
      await holdAt(page, frame);
    }
    await page.locator('#languages button[data-language="en"]').click();
    const en = await pageTexts(page);
    check("the switch puts the page in English at once", en.lang === "en" && en.save === "Save picture" &&
          en.saveTitle === "the screen as it is now, as a PNG file" && en.full === "Full screen" &&
          en.space === "SPACE" && en.left === "turn the y axis left" && en.licenceLinks === 4 && en.pressed === "false,true",
          JSON.stringify(en));
    let diff = difference(await canvasIndices(page), dutchAt121);
    check("the switch leaves the screen as it was until its next redraw", diff === "", diff);
    await holdAt(page, 2300);
    diff = difference(await canvasIndices(page), englishAt2300);
    check("after the next cycle head the screen is the English run's, v/c and the trace kept", diff === "", diff);
    await page.locator('#languages button[data-language="nl"]').click();
    check("the switch puts the page back in Dutch", (await pageTexts(page)).save === "Afbeelding opslaan");
    await holdAt(page, 4500);
    diff = difference(await canvasIndices(page), dutchAt4500);
    check("and the screen back in Dutch, as if it had never been English", diff === "", diff);
    await page.locator('#languages button[data-language="en"]').click();
    await setHook(page, "holdAt", -1);
    await page.keyboard.press("Escape");
    await waitUntil(page, "the end line", () => !document.getElementById("end").hidden);
    const endText = await page.locator("#end").textContent();
    check("the end line in English", endText === "zeltravdos has ended. Start again", endText);

    // The choice is kept for the page; ?lang= rules over it.
    const again = await context.newPage();
    await again.goto(url);
    check("the page remembers English", (await pageTexts(again)).lang === "en");
    await again.goto(url + "?lang=nl");
    check("?lang=nl rules over the remembered choice", (await pageTexts(again)).save === "Afbeelding opslaan");
    check("no page errors while switching languages", errors.length === 0, errors.join("; "));
    await context.close();
  }

  // A browser in British English, and a Dutch one asked for ?lang=en.
  for (const [what, locale, query] of [["an English browser", "en-GB", ""], ["?lang=en", "nl-NL", "?lang=en"]]) {
    const { context, page, errors } = await openPage(browser, url + query,
                                                     { viewport: { width: 1280, height: 800 }, locale }, { clockMs: 43200000 });
    await legendShown(page);
    const texts = await pageTexts(page);
    check(`${what}: the page in English`, texts.lang === "en" && texts.save === "Save picture", JSON.stringify(texts));
    const diff = difference(await canvasIndices(page), englishLegend);
    check(`${what}: the legend page in English`, diff === "", diff);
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
    check("an internal error is no page error", errors.length === 0, errors.join("; "));
    await context.close();
  }
}
