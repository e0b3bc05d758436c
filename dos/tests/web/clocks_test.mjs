// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// "Twee lichtklokken": folded away at the start; opened, the clocks run on
// the program's frames with its v/c and play speed, and at v/c 0.6 after
// 10500 frames of SlowLite 1000 (t = 10.5) the clocks' canvas is the reviewed
// picture, to the pixel, with 5 ticks at rest and 4 moving; each tick comes
// with the time that shows it. A held program paints nothing more; a new
// v/c or "Opnieuw" starts both clocks again; on a phone the opened clocks fit the
// screen; a restart takes them back to a new page's.

import fs from "node:fs";
import path from "node:path";

import { canvasIndices, check, endAndRestart, holdAt, legendShown, openPage, setHook, waitUntil } from "./harness.mjs";
import { difference, indicesOfPng } from "./images.mjs";

export default async function clocks({ browser, url, workDir }) {
  const { context, page, errors } = await openPage(browser, url, { viewport: { width: 1280, height: 1000 } },
                                                   { clockMs: 43200000, fast: 1 });
  await legendShown(page);
  check("the clocks are folded away at the start", await page.locator("#clocks").isHidden());
  // The page's clocks and language, for the checks' looks in the page.
  await page.evaluate(async () => {
    globalThis.pageClocks = (await import("./two_clocks.js")).clocks;
    globalThis.pageLanguage = (await import("./language.js")).language;
  });
  const state = () => page.evaluate(() => globalThis.pageClocks.state);
  // The canvas shows the clocks after `steps` frames (the picture of a
  // frame before it that looks the same counts: no paint is due for it).
  const drawnAt = (steps) => globalThis.pageClocks.state.steps === steps && globalThis.pageClocks.state.drawn;
  await page.keyboard.press("F1");
  await setHook(page, "holdAt", 1000);
  await page.keyboard.press("F1");
  await waitUntil(page, "the hold at frame 1000", () => globalThis.zeltravTest.held === 1000);
  for (let i = 0; i < 12; i++) await page.keyboard.press("+");
  await page.click("#clocks-toggle");
  check("the button opens the clocks", await page.locator("#clocks").isVisible() &&
        (await page.locator("#clocks-toggle").getAttribute("aria-expanded")) === "true");
  await holdAt(page, 1100);
  const start = await state();
  check("the clocks take the program's v/c and play speed", Math.abs(start.beta - 0.6) < 1e-6 && start.slowLite === 1000,
        JSON.stringify(start));
  // t = 1.96: the time shown reaches the first tick at rest, and it is counted.
  await holdAt(page, 1100 + 1960 - start.steps);
  await waitUntil(page, "the clocks drawn at t = 1.96", drawnAt, 1960);
  const firstTick = await page.locator("#clocks-rest").textContent();
  check("t = 2.0 shown with its tick", firstTick === "In rust\ntikken: 1\nt = 2.0", firstTick);
  const at105Frame = 1100 + 10500 - start.steps;
  await holdAt(page, at105Frame);
  await waitUntil(page, "the clocks drawn at t = 10.5", drawnAt, 10500);
  const at105 = await state();
  check("10500 frames are t = 10.5", at105.time === 10.5, JSON.stringify(at105));
  const expectedFile = path.join(path.dirname(new URL(import.meta.url).pathname), "expected", "two_clocks_vc0.6_t10.5.png");
  const actual = await canvasIndices(page, "clocks-canvas");
  const diff = fs.existsSync(expectedFile) ? difference(actual, indicesOfPng(expectedFile)) : `no ${expectedFile}`;
  if (diff !== "") {
    const png = await page.evaluate(() => document.getElementById("clocks-canvas").toDataURL("image/png"));
    fs.writeFileSync(path.join(workDir, "two_clocks_vc0.6_t10.5.actual.png"), Buffer.from(png.split(",")[1], "base64"));
  }
  check("the clocks' canvas at v/c 0.6 and t = 10.5 is the reviewed picture", diff === "",
        `${diff} (two_clocks_vc0.6_t10.5.actual.png written)`);
  const rest = await page.locator("#clocks-rest").textContent(), moving = await page.locator("#clocks-moving").textContent();
  check("5 ticks at rest, 4 moving", rest === "In rust\ntikken: 5\nt = 10.5" &&
        moving === "Bewegend, v/c = 0.60\ntikken: 4\nt' = t/γ = 8.4", `${rest} | ${moving}`);
  await page.screenshot({ path: path.join(workDir, "two-clocks-page.png") });
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  check("a held program paints no more clocks", (await state()).paints === at105.paints);

  // The play speed holds from the next frame on; the time adds up frame by frame.
  await page.keyboard.press("*");
  await holdAt(page, at105Frame + 50);
  const before = await state();
  await holdAt(page, at105Frame + 350);
  const after = await state();
  check("300 frames of SlowLite 1500 are 0.2 of the clocks' time", before.slowLite === 1500 &&
        Math.abs(after.time - before.time - 0.2) < 1e-9 && after.steps - before.steps === 300,
        `${JSON.stringify(before)} ${JSON.stringify(after)}`);
  await page.keyboard.press("-");
  await holdAt(page, at105Frame + 360);
  const again = await state();
  check("a new v/c starts both clocks again", again.beta < 0.59 && again.time === again.steps / 1500 && again.steps < 10,
        JSON.stringify(again));
  // "Opnieuw" starts both again too, the program held.
  await holdAt(page, at105Frame + 400);
  await page.click("#clocks-restart");
  await waitUntil(page, "the clocks drawn at zero after Opnieuw", drawnAt, 0);
  check("Opnieuw takes both clocks to zero", (await state()).time === 0 &&
        (await page.locator("#clocks-rest").textContent()) === "In rust\ntikken: 0\nt = 0.0");
  // Another language: the clocks' button and texts in it at once, the program still held.
  await page.evaluate(() => globalThis.pageLanguage.use("en", false));
  await waitUntil(page, "the clocks in English",
                  () => document.getElementById("clocks-moving").textContent.startsWith("Moving, v/c = 0.55\nticks: "));
  check("the clocks' button in English", (await page.locator("#clocks-toggle").textContent()) === "Hide the light clocks");
  await page.evaluate(() => globalThis.pageLanguage.use("nl", false));
  await setHook(page, "holdAt", -1);

  await page.setViewportSize({ width: 360, height: 740 });
  const phone = await page.evaluate(() => ({ page: document.documentElement.scrollWidth,
                                             canvas: document.getElementById("clocks-canvas").getBoundingClientRect().width }));
  check("the opened clocks fit a 360 px screen", phone.page <= 360 && phone.canvas <= 360 && phone.canvas > 300,
        JSON.stringify(phone));
  // Esc, and the program started again: the opened clocks as a new page's
  // show them before its first frame, picture, numbers and all.
  const shown = (p) => p.evaluate(() => ["clocks-rest", "clocks-moving", "clocks-legend"]
    .map((id) => document.getElementById(id).textContent));
  const fresh = await openPage(browser, url, {}, { clockMs: 43200000 });
  await legendShown(fresh.page);
  await fresh.page.click("#clocks-toggle");
  await waitUntil(fresh.page, "a new page's clocks drawn",
                  () => document.getElementById("clocks-rest").textContent !== "");
  const freshCanvas = await canvasIndices(fresh.page, "clocks-canvas"), freshTexts = await shown(fresh.page);
  await fresh.context.close();
  await endAndRestart(page);
  await waitUntil(page, "the clocks drawn at zero", drawnAt, 0);
  const restarted = await state(), restartedTexts = await shown(page);
  check("a restart takes the clocks back to a new page's", restarted.time === 0 && restarted.beta === 0 &&
        restarted.slowLite === 1000 && restarted.open && JSON.stringify(restartedTexts) === JSON.stringify(freshTexts) &&
        difference(await canvasIndices(page, "clocks-canvas"), freshCanvas) === "",
        `${JSON.stringify(restarted)} ${restartedTexts.join(" | ")} for ${freshTexts.join(" | ")}`);
  await page.click("#clocks-toggle");
  check("the button folds them away again", await page.locator("#clocks").isHidden());
  check("no page errors with the clocks", errors.length === 0, errors.join("; "));
  await context.close();
}
