// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The page's palettes: ?palette= against zeltravdos-headless --palette
// (the canvas to the pixel), the button that goes through the three and is
// remembered, its colours at once on the canvas, the clocks and the
// letterbox, the saved PNG and the recorded GIF in them, the copied
// address with it, and a palette the page does not know refused.

import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";

import { check, dutch, openTestPage, setHook, waitLimit, waitUntil } from "./harness.mjs";
import { readGif, readPng } from "./images.mjs";
import { canvasDifference, headlessShooter, listen, subPath } from "./sub_path.mjs";

const held = (page, frame) => waitUntil(page, `the hold at frame ${frame}`, (n) => globalThis.zeltravTest.held === n, frame);
const settings = { direct: "1", vc: "0.6", lorentz: "1", spoor: "1" };
const query = new URLSearchParams(settings).toString();

// The distinct colours of a canvas of the page, as "#rrggbb".
const coloursOf = (page, id) => page.evaluate((id) => {
  const c = document.getElementById(id);
  const d = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;
  const seen = new Set();
  for (let i = 0; i < d.length; i += 4) seen.add("#" + ((d[i] << 16) | (d[i + 1] << 8) | d[i + 2]).toString(16).padStart(6, "0"));
  return [...seen];
}, id);
const colours = (page) => page.evaluate(async () => {
  const { palette } = await import("./palette.js");
  return new Promise((resolve) => palette.onShown(resolve));
});

export default async function palettes({ browser, pageDir, headlessRunner, workDir }) {
  const server = await listen(pageDir, 0);
  const origin = `http://127.0.0.1:${server.server.address().port}`;
  const base = origin + subPath;
  const headlessShot = headlessShooter(headlessRunner, workDir);
  const context = await browser.newContext({ locale: "nl-NL", viewport: { width: 1280, height: 800 }, acceptDownloads: true });
  await context.grantPermissions(["clipboard-read", "clipboard-write"], { origin });
  try {
    for (const name of ["projector", "papier"]) {
      const { page, errors } = await openTestPage(context, `${base}?${query}&palette=${name}`,
                                                  { clockMs: 43200000, fast: 1, holdAt: 700 });
      await held(page, 700);
      const diff = await canvasDifference(page, headlessShot({ ...settings, palette: name }, 701));
      check(`?palette=${name}: the canvas is the runner's shot with --palette ${name}`, diff === "", diff);
      const shown = await colours(page);
      check(`?palette=${name}: the button says it`, (await page.locator("#palette").textContent()) === `Kleuren (${name})`);
      const view = await page.evaluate(() => {
        const v = document.getElementById("view");
        const d = v.getContext("2d").getImageData(0, 0, 1, 1).data;
        return "#" + ((d[0] << 16) | (d[1] << 8) | d[2]).toString(16).padStart(6, "0");
      });
      check(`?palette=${name}: the letterbox in the background's colour`, view === shown[0], `${view}, ${shown[0]}`);
      await page.locator("#clocks-toggle").click();
      await setHook(page, "holdAt", 760);
      await held(page, 760);
      await waitUntil(page, "the clocks drawn", async () => (await import("./two_clocks.js")).clocks.state.paints > 0);
      const clockColours = await coloursOf(page, "clocks-canvas");
      check(`?palette=${name}: the clocks in the palette's colours`, clockColours.every((c) => shown.includes(c)) &&
            clockColours.includes(shown[0]), clockColours.join(" "));
      await page.locator("#copy-address").click();
      await waitUntil(page, "the copied address", () => document.getElementById("settings-status").textContent !== "");
      const copied = await page.evaluate(() => navigator.clipboard.readText());
      check(`?palette=${name}: the copied address keeps it`, copied.endsWith(`&palette=${name}`), copied);

      const download = page.waitForEvent("download", { timeout: waitLimit });
      await page.locator("#save-picture").click();
      const png = readPng(fs.readFileSync(await (await download).path()));
      const first = "#" + png.rgb(0, 479).toString(16).padStart(6, "0");
      check(`?palette=${name}: the saved PNG in its colours`, first === shown[0], first);
      check(`?palette=${name}: no page errors`, errors.length === 0, errors.join("; "));
      await page.close();
    }

    // The button: the next palette at once, on the canvas and the figures;
    // remembered, the page opens in it; the address's comes first.
    const { page, errors } = await openTestPage(context, `${base}?${query}`, { clockMs: 43200000, fast: 1, holdAt: 700 });
    await held(page, 700);
    check("without either, the page is in the standard colours",
          (await canvasDifference(page, headlessShot(settings, 701))) === "");
    await page.locator("#palette").click();
    await waitUntil(page, "the projector's colours", async () => {
      const { palette } = await import("./palette.js");
      return palette.current === "projector";
    });
    const diff = await canvasDifference(page, headlessShot({ ...settings, palette: "projector" }, 701));
    check("the button paints the canvas in the next palette at once", diff === "", diff);
    const swatch = await page.locator("#figures .swatch").first().evaluate((s) => s.style.background);
    check("the legend's samples on the projector's black", swatch.includes("rgb(0, 0, 0)"), swatch);
    await page.close();
    const { page: again } = await openTestPage(context, `${base}?${query}`, { clockMs: 43200000, fast: 1, holdAt: 700 });
    await held(again, 700);
    check("the choice is remembered", (await canvasDifference(again, headlessShot({ ...settings, palette: "projector" }, 701))) === "");
    await again.close();
    const { page: asked } = await openTestPage(context, `${base}?${query}&palette=standaard`,
                                               { clockMs: 43200000, fast: 1, holdAt: 700 });
    await held(asked, 700);
    check("the address's palette over the remembered one", (await canvasDifference(asked, headlessShot(settings, 701))) === "");
    await asked.close();

    // A recording in the palette: its colour table is the palette's.
    const { page: rec, errors: recErrors } = await openTestPage(context, `${base}?palette=papier`,
                                                                { clockMs: 43200000, fast: 1 });
    await waitUntil(rec, "the legend page", () => globalThis.zeltravTest.idles > 0);
    const shown = await colours(rec);
    const gifDownload = rec.waitForEvent("download", { timeout: waitLimit });
    await rec.locator("#record-cycle").click();  // on a text page: from the first cycle's first frame
    await rec.keyboard.press("F1");
    await rec.keyboard.press("F1");
    const gifFile = path.join(workDir, "papier.gif");
    fs.copyFileSync(await (await gifDownload).path(), gifFile);
    const gif = readGif(fs.readFileSync(gifFile));
    const table = gif.palette.map(([r, g, b]) => "#" + ((r << 16) | (g << 8) | b).toString(16).padStart(6, "0"));
    check("the recorded GIF's colours are the palette's", table.join() === shown.join(), table.join(" "));
    const headlessGif = path.join(workDir, "headless-papier.gif");
    execFileSync(headlessRunner, ["--palette", "papier", "-"], { input: `key F1\npolls 1\nkey F1\npolls 1\nrecord ${headlessGif} 2000\n`,
                                                                timeout: 60000, env: dutch });
    check("and zeltravdos-headless --palette papier records the same file",
          fs.readFileSync(gifFile).equals(fs.readFileSync(headlessGif)));
    check("no page errors in choosing and recording", errors.length + recErrors.length === 0,
          [...errors, ...recErrors].join("; "));
    await rec.close();

    const { page: refused } = await openTestPage(context, `${base}?palette=grijs`, { clockMs: 43200000, fast: 1 });
    await waitUntil(refused, "the legend page", () => globalThis.zeltravTest.idles > 0);
    const text = await refused.locator("#settings-message-text").textContent();
    check("?palette=grijs is refused with the palettes", text ===
          "Het adres vraagt palette=grijs, maar de kleuren kan alleen een van standaard, projector, papier zijn. " +
          "De pagina begint met de standaardinstellingen.", text);
    await refused.close();
  } finally {
    await context.close();
    await server.stop();
  }
}
