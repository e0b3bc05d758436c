// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The page as assistive technology meets it. axe-core (from the npm
// registry) finds no violation in either language, with the panel "Wat je
// ziet" and the two clocks each open and closed, on the start pages, in the
// animation, with two events picked, and started held under reduced motion. The screen's
// description follows each setting's key once, and a cycle that changes
// nothing says nothing; the toggles carry their pressed state. Under
// reduced motion the program opens held at the first frame of its first
// cycle, the start pages passed over, with a play control; nothing moves
// until it is pressed or a key steps it.

import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";

import { eventOnScreen } from "./events_test.mjs";
import { canvasIndices, check, dutch, legendShown, openPage, setHook, waitUntil } from "./harness.mjs";
import { difference, indicesOfPng } from "./images.mjs";

const describedAs = (page) => page.locator("#screen-description").textContent();
// From now on, every text the description takes, in globalThis.described.
const listen = (page) => page.evaluate(() => {
  const d = document.getElementById("screen-description");
  globalThis.described = [];
  new MutationObserver(() => globalThis.described.push(d.textContent))
    .observe(d, { childList: true, characterData: true, subtree: true });
});
const hasDescription = (t) => document.getElementById("screen-description").textContent.includes(t);

// Every violation axe-core finds in the page as it is now: "rule (impact): targets".
async function audit(page, axeSource, what, results) {
  if (!(await page.evaluate(() => typeof globalThis.axe === "object"))) await page.addScriptTag({ content: axeSource });
  const found = await page.evaluate(async () => {
    const r = await globalThis.axe.run(document, { resultTypes: ["violations"] });
    return { violations: r.violations.map((v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`),
             passes: r.passes.length, rules: r.passes.length + r.violations.length + r.incomplete.length + r.inapplicable.length };
  });
  results.push({ state: what, ...found });
  check(`axe-core finds no violation: ${what}`, found.violations.length === 0, found.violations.join("; "));
}

// The panel and the clocks in each of their four states, audited in each.
async function auditPanels(page, axeSource, what, results) {
  for (const figuresOpen of [true, false]) {
    for (const clocksOpen of [false, true]) {
      await page.evaluate(([f, c]) => {
        document.getElementById("figures").open = f;
        if (document.getElementById("clocks").hidden === c) document.getElementById("clocks-toggle").click();
      }, [figuresOpen, clocksOpen]);
      await audit(page, axeSource, `${what}, the panel ${figuresOpen ? "open" : "closed"}, the clocks ${clocksOpen ? "open" : "closed"}`,
                  results);
    }
  }
}

async function audits(browser, url, axeSource, workDir) {
  const results = [];
  for (const [language, locale] of [["nl", "nl-NL"], ["en", "en-GB"], ["de", "de-DE"], ["fr", "fr-FR"]]) {
    const { context, page, errors } = await openPage(browser, url, { locale, viewport: { width: 1280, height: 800 } },
                                                     { clockMs: 43200000, fast: 1 });
    await legendShown(page);
    await auditPanels(page, axeSource, `${language}, the legend page`, results);
    await setHook(page, "holdAt", 200);
    await page.keyboard.press("F1");
    await page.keyboard.press("F1");
    await waitUntil(page, "the hold at frame 200", () => globalThis.zeltravTest.held === 200);
    await waitUntil(page, "the screen described", hasDescription, language === "de" || language === "fr" ? "v/c = 0,00" : "v/c = 0.00");
    await auditPanels(page, axeSource, `${language}, the animation`, results);
    for (const ray of [0, 9]) {
      const at = await eventOnScreen(page, "reflection", ray);
      await page.mouse.click(at.x, at.y);
    }
    await waitUntil(page, "two events read", () => document.querySelectorAll("#events p").length > 2);
    await auditPanels(page, axeSource, `${language}, two events picked`, results);
    check(`no page errors in the audits (${language})`, errors.length === 0, errors.join("; "));
    await context.close();
  }
  const { context, page } = await openPage(browser, url, { reducedMotion: "reduce", viewport: { width: 1280, height: 800 } },
                                           { clockMs: 43200000 });
  await waitUntil(page, "the held start's play control", () => document.getElementById("play") !== null);
  await waitUntil(page, "the held start described", hasDescription, "staat stil");
  await auditPanels(page, axeSource, "nl, held under reduced motion", results);
  await context.close();
  fs.writeFileSync(path.join(workDir, "axe-results.json"), JSON.stringify(results, null, 1));
}

// Keys that change a setting: each changes the description once, with its
// words, and its toggle's pressed state; a cycle that changes nothing, and
// a step while held, say nothing new.
async function liveDescription(browser, url) {
  const { context, page, errors } = await openPage(browser, url, { viewport: { width: 1280, height: 800 } },
                                                   { clockMs: 43200000, fast: 1 });
  await legendShown(page);
  const start = await describedAs(page);
  check("the start pages described", start.includes("startpagina"), start);
  await setHook(page, "holdAt", 1);
  await page.keyboard.press("F1");
  await page.keyboard.press("F1");
  await waitUntil(page, "the hold at frame 1", () => globalThis.zeltravTest.held === 1);
  await waitUntil(page, "the first cycle described", hasDescription, "de animatie loopt");
  check("the first cycle's description", (await describedAs(page)) ===
        "Het scherm: v/c = 0.00, γ = 1.000; view 3D: de tijdruimte x, y, t, de stralen als lichtkegels; " +
        "standpunt ruststelsel; Lorentzfiguren uit; spoor uit; de animatie loopt.", await describedAs(page));
  await listen(page);
  const pressed = (key) => page.locator(`#keys button[data-key="${key}"]`).getAttribute("aria-pressed");
  let frame = 1;
  const cases = [
    ["+", "v/c = 0.05, γ = 1.001", null],
    ["0", "view 2D: de ruimte x, y", ["0", "true"]],
    ["Enter", "Lorentzfiguren aan", ["Enter", "true"]],
    [" ", "standpunt bewegend stelsel", [" ", "true"]],
    [".", "spoor aan", [".", "true"]],
    ["0", "view 3D", ["0", "false"]],
  ];
  for (const [key, words, toggle] of cases) {
    const heard = await page.evaluate(() => globalThis.described.length);
    await page.keyboard.press(key === " " ? "Space" : key);
    frame += 40;
    await setHook(page, "holdAt", frame);
    await waitUntil(page, `the hold at frame ${frame}`, (n) => globalThis.zeltravTest.held === n, frame);
    await waitUntil(page, `the description after ${JSON.stringify(key)}`, hasDescription, words);
    // Two frames more for a second announcement to show, were there one.
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
    const changes = await page.evaluate((n) => globalThis.described.slice(n), heard);
    check(`${JSON.stringify(key)} changes the description once`, changes.length === 1, changes.join(" / "));
    if (toggle) {
      check(`${JSON.stringify(key)}: its button's pressed state`, (await pressed(toggle[0])) === toggle[1],
            await pressed(toggle[0]));
    }
  }
  // The next cycle's head reports the same: nothing is said.
  const heard = await page.evaluate(() => globalThis.described.length);
  frame += 2500;
  await setHook(page, "holdAt", frame);
  await waitUntil(page, `the hold at frame ${frame}, past a cycle's head`, (n) => globalThis.zeltravTest.held === n, frame);
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  check("a cycle that changes nothing says nothing", (await page.evaluate(() => globalThis.described.length)) === heard);
  // Step mode: held, once; a step says nothing; another key runs on, once.
  const waits = await page.evaluate(() => globalThis.zeltravTest.waits);
  await page.keyboard.press("y");
  await setHook(page, "holdAt", -1);
  await waitUntil(page, "the step key's wait", (n) => globalThis.zeltravTest.waits > n, waits);
  await waitUntil(page, "the held description", hasDescription, "de animatie staat stil");
  await page.keyboard.press("y");
  await waitUntil(page, "the step's wait", (n) => globalThis.zeltravTest.waits > n + 1, waits);
  await page.keyboard.press("x");
  await waitUntil(page, "the running description", hasDescription, "de animatie loopt");
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  const changes = await page.evaluate((n) => globalThis.described.slice(n), heard);
  check("held, a step and running on: two changes", changes.length === 2 && changes[0].includes("staat stil") &&
        changes[1].includes("loopt"), changes.join(" / "));
  const live = await page.locator("#screen-description").evaluate((e) => ({
    live: e.getAttribute("aria-live"), width: e.getBoundingClientRect().width,
    describes: document.getElementById("view").getAttribute("aria-describedby") === e.id }));
  check("the description: polite, one clipped pixel, the screen's", live.live === "polite" && live.width <= 1 && live.describes,
        JSON.stringify(live));
  const named = await page.locator('#keys button[data-key="+"]').evaluate((b) => ({
    name: b.getAttribute("aria-label"), description: document.getElementById(b.getAttribute("aria-describedby")).textContent }));
  check("a key button named by what it does, its key in the description",
        named.name === "v/c hoger" && named.description === "toets +: snelheidsverhouding v/c verhogen met +0.05",
        JSON.stringify(named));
  check("no page errors with the live description", errors.length === 0, errors.join("; "));
  await context.close();
}

// Under reduced motion: the first cycle held at its first frame, as the
// headless runner shows it after the step key there; it stands still until
// the play control, which then pauses it again.
async function heldStart(browser, url, headlessRunner, workDir) {
  const shot = path.join(workDir, "held.png");
  execFileSync(headlessRunner, ["-"], { input: `key F1\npolls 1\nkey F1\npolls 1\nkey s\npolls 1\nshot ${shot}\n`,
                                        timeout: 60000, env: dutch });
  const { context, page, errors } = await openPage(browser, url, { reducedMotion: "reduce", viewport: { width: 1280, height: 800 } },
                                                   { clockMs: 43200000 });
  await waitUntil(page, "the held start", () => globalThis.zeltravTest.waits > 0);
  await waitUntil(page, "the held start described", hasDescription, "de animatie staat stil");
  const state = () => page.evaluate(() => ({ frames: globalThis.zeltravTest.frames, idles: globalThis.zeltravTest.idles,
                                              play: document.getElementById("play").textContent,
                                              shown: document.getElementById("play").getClientRects().length > 0 }));
  const held = await state();
  check("held at the first frame, the start pages passed over, the play control shown",
        held.frames === 1 && held.idles === 0 && held.shown && held.play === "Afspelen", JSON.stringify(held));
  const picture = await canvasIndices(page);
  let diff = difference(picture, indicesOfPng(shot));
  check("the held screen is the first frame held by the step key", diff === "", diff);
  // Sixty animation frames of the page: the program draws none of them.
  await page.evaluate(() => new Promise((resolve) => {
    let n = 0;
    const next = () => (++n === 60 ? resolve() : requestAnimationFrame(next));
    requestAnimationFrame(next);
  }));
  check("nothing moves while held", (await state()).frames === 1 && (await canvasIndices(page)) === picture);
  // A setting while held: its cycle is held at its first frame too, and
  // said once, held, never as running between its head and its hold.
  await listen(page);
  await page.keyboard.press("+");
  await waitUntil(page, "v/c 0.05 held", (all) => all.every((t) => document.getElementById("screen-description")
    .textContent.includes(t)), ["v/c = 0.05", "staat stil"]);
  const frames = (await state()).frames;
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  check("a new setting held too", (await state()).frames === frames);
  const said = await page.evaluate(() => globalThis.described);
  check("a setting while held is said once", said.length === 1 && said[0].includes("staat stil"), said.join(" / "));
  await page.locator("#play").click();
  await waitUntil(page, "the animation after play", (n) => globalThis.zeltravTest.frames > n + 100, frames);
  await waitUntil(page, "the running description", hasDescription, "de animatie loopt");
  check("the control now pauses", (await state()).play === "Pauzeren");
  await page.locator("#play").click();
  await waitUntil(page, "held again", hasDescription, "de animatie staat stil");
  check("and plays again", (await state()).play === "Afspelen");
  check("no page errors under reduced motion", errors.length === 0, errors.join("; "));
  await context.close();
  const { context: plain, page: normal } = await openPage(browser, url, { viewport: { width: 1280, height: 800 } },
                                                          { clockMs: 43200000 });
  await legendShown(normal);
  check("without reduced motion: the start pages, no play control",
        await normal.evaluate(() => document.getElementById("play") === null));
  await plain.close();
}

export default async function accessibility({ browser, url, headlessRunner, nodeModules, workDir }) {
  const axeSource = fs.readFileSync(path.join(nodeModules, "axe-core", "axe.min.js"), "utf8");
  await audits(browser, url, axeSource, workDir);
  await liveDescription(browser, url);
  await heldStart(browser, url, headlessRunner, workDir);
}
