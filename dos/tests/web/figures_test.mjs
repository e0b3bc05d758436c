// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// "Wat je ziet": the figures of a state reached by keys (v/c 0.60 with
// Lorentz, then the space view with traces), each legend swatch a colour on
// the canvas; beside the screen at 1280x800, below it and closed on a phone,
// open at a tap, the screen's size the same; after Esc and a restart, as at
// the page's start; the keys' captions.

import { canvasIndices, check, endAndRestart, legendShown, openPage, screenPicture, setHook, waitUntil } from "./harness.mjs";
import { indexOfColour } from "./images.mjs";

export default async function figures({ browser, url }) {
  const { context, page, errors } = await openPage(browser, url, { viewport: { width: 1280, height: 800 } },
                                                   { clockMs: 43200000, fast: 1 });
  await legendShown(page);
  const panelAtStart = await page.locator("#figures-body").innerHTML();
  const picture = async () => JSON.stringify(await screenPicture(page));
  const before = await picture();
  await page.keyboard.press("F1");
  await page.keyboard.press("F1");
  const panelHas = (t) => document.getElementById("figures").textContent.includes(t);
  await waitUntil(page, "the panel's figures for v/c 0", panelHas, "v/c = 0.00");
  for (let i = 0; i < 12; i++) await page.keyboard.press("+");
  await page.keyboard.press("Enter");
  await waitUntil(page, "the panel's γ for v/c 0.60", panelHas, "γ = 1/√(1 − (v/c)²) = 1.250");
  const lines = async () => page.locator("#figures-body > p").allTextContents();
  let shown = await lines();
  const wanted = ["v/c = 0.60", "γ = 1/√(1 − (v/c)²) = 1.250", "1/γ = 0.800", "Tijd van een cyclus: t van -1.250 tot +1.250"];
  check("the panel shows v/c, γ, 1/γ and the time range of v/c 0.60", wanted.every((w, i) => shown[i] === w),
        shown.slice(0, 4).join(" | "));
  check("the panel says where time dilation and length contraction are, Lorentz on",
        shown.some((l) => l.startsWith("Tijddilatatie: op de t-as")) &&
        shown.some((l) => l.startsWith("Lengtecontractie: op de x-as") && l.includes("1/γ = 0.800")), shown.join(" | "));
  // The canvas's colours at a frame in the middle and near the end of each
  // of the next three cycles (2000 frames each): the traces change by cycle.
  const swatchesOnCanvas = async (what) => {
    const onCanvas = new Set();
    // The first hold is set ahead of the frame the program is at, in one
    // step, while the program stands between two of its frames.
    const start = await page.evaluate(() => {
      const h = globalThis.zeltravTest;
      h.holdAt = h.frames + 250;
      return h.holdAt;
    });
    for (let frame = start; frame < start + 6000; frame += 1000) {
      await setHook(page, "holdAt", frame);
      await waitUntil(page, `the hold at frame ${frame} (${what})`, (n) => globalThis.zeltravTest.held === n, frame);
      for (const index of await canvasIndices(page)) onCanvas.add(index);
    }
    await setHook(page, "holdAt", -1);
    const swatches = await page.locator("#figures .swatch").evaluateAll((all) => all.map((s) => s.dataset.colour));
    const missing = swatches.filter((c) => !onCanvas.has(indexOfColour.get(parseInt(c.slice(1), 16))));
    check(`every legend swatch is a colour on the canvas (${what})`, swatches.length >= 8 && missing.length === 0,
          `${swatches.length} swatches, not on the canvas: ${missing.join(", ")}`);
    return page.locator("#figures .legend li").allTextContents();
  };
  const legend3D = await swatchesOnCanvas("v/c 0.60, Lorentz");
  check("the space-time view's legend has the Lorentz figures", legend3D.filter((t) => t.startsWith("Lorentz")).length === 3,
        legend3D.join(" | "));
  await page.keyboard.press("0");
  await page.keyboard.press(".");
  await waitUntil(page, "the space view in the panel", panelHas, "View: 2D = ruimte");
  shown = await lines();
  check("the space view says what the magenta curve is and that the Lorentz figures are 3D only",
        shown.some((l) => l.includes("magenta kromme") && l.includes("alleen in 3D")), shown.join(" | "));
  const legend2D = await swatchesOnCanvas("space view, traces");
  check("the space view's legend has its traces and no Lorentz figure",
        legend2D.some((t) => t.startsWith("spoor")) && !legend2D.some((t) => t.startsWith("Lorentz")), legend2D.join(" | "));
  const stage = await page.locator("#stage").boundingBox();
  const panel = await page.locator("#figures").boundingBox();
  check("at 1280x800 the panel is open beside the screen, the screen as without it",
        await page.locator("#figures").evaluate((e) => e.open) && panel.x >= stage.x + stage.width &&
        panel.x + panel.width <= 1280 && (await picture()) === before, `stage ${JSON.stringify(stage)}, panel ${
        JSON.stringify(panel)}, picture ${await picture()} was ${before}`);
  // Esc, and the program started again: the panel as at the page's start
  // on the legend page, then the new run's figures from its first cycle.
  await endAndRestart(page);
  const afterRestart = await page.locator("#figures-body").innerHTML();
  check("after a restart the panel is as at the page's start", afterRestart === panelAtStart, afterRestart);
  await page.keyboard.press("F1");
  await page.keyboard.press("F1");
  await waitUntil(page, "the restarted run's figures", panelHas, "v/c = 0.00");
  check("no page errors with the panel", errors.length === 0, errors.join("; "));
  await context.close();

  const phone = await openPage(browser, url,
    { viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true, deviceScaleFactor: 2 }, { clockMs: 43200000 });
  await legendShown(phone.page);
  const placed = () => phone.page.evaluate(async () =>
    JSON.stringify([(await import("./layout.js")).layout.picture, document.getElementById("view").getBoundingClientRect()]));
  const closed = await placed();
  const view = await phone.page.locator("#view").boundingBox();
  const summary = await phone.page.locator("#figures summary").boundingBox();
  check("on a phone the panel is closed below the screen", !(await phone.page.locator("#figures").evaluate((e) => e.open)) &&
        summary.y >= view.y + view.height && summary.height >= 40, JSON.stringify(summary));
  await phone.page.locator("#figures summary").tap();
  await waitUntil(phone.page, "the panel open", () => document.getElementById("figures").open);
  const opened = await placed();
  check("one tap opens it and the screen keeps its size and place", opened === closed, `${opened} was ${closed}`);
  const captions = await phone.page.locator("#keys button").evaluateAll((all) =>
    Object.fromEntries(all.map((b) => [b.dataset.key, b.querySelector(".caption")]).filter(([, c]) => c)
      .map(([k, c]) => [k, c.offsetHeight > 0 ? c.textContent : ""])));
  check("the keys 0 . * / and STEP say what they do",
        JSON.stringify(captions) === JSON.stringify({ "*": "trager", "/": "sneller", "0": "3D/2D", ".": "spoor", s: "stap" }),
        JSON.stringify(captions));
  check("no page errors on the phone's panel", phone.errors.length === 0, phone.errors.join("; "));
  await phone.context.close();
}
