// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// "Afbeelding opslaan" and "Cyclus opnemen": the PNG is the canvas; the GIF
// of the first cycle is the one zeltravdos-headless records of it, byte for
// byte, and its pictures, composed as a browser shows them, are the canvas at
// their frames; a paced recording lasts a cycle. Then a key that ends the
// cycle and the button that stops the recording leave no file.

import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";

import { canvasIndices, check, dutch, hook, holdAt, legendShown, openPage, setHook, waitLimit, waitUntil }
  from "./harness.mjs";
import { difference, palette, paletteIndices, readGif, readPng } from "./images.mjs";

export default async function exports({ browser, url, headlessRunner, workDir }) {
  const { context, page, errors } = await openPage(browser, url, { viewport: { width: 1280, height: 800 } },
                                                   { clockMs: 43200000, fast: 1 });
  const downloads = [];
  page.on("download", (d) => downloads.push(d));
  // The page's `count`th download, once its event has arrived here.
  const nextDownload = async (what, count) => {
    while (downloads.length < count) {
      try {
        await page.waitForEvent("download", { timeout: waitLimit });
      } catch (e) {
        throw new Error(`waited ${waitLimit / 1000} s for ${what}: ${e.message.split("\n")[0]}`);
      }
    }
    const file = await downloads[count - 1].path();
    return { name: downloads[count - 1].suggestedFilename(), bytes: fs.readFileSync(file) };
  };
  const status = () => page.locator("#record-status").textContent();
  await legendShown(page);

  // Asked for on a text page, the recording waits for the first cycle: frame 1.
  await page.locator("#record-cycle").click();
  check("the record button becomes the one that stops it", await page.locator("#record-cycle").textContent() ===
        "Opname afbreken");
  await setHook(page, "holdAt", 1);
  await page.keyboard.press("F1");
  await page.keyboard.press("F1");
  await waitUntil(page, "the hold at frame 1", () => globalThis.zeltravTest.held === 1);

  await page.locator("#save-picture").click();
  const png = await nextDownload("the saved picture", 1);
  check("the picture is offered as zeltravdos.png", png.name === "zeltravdos.png", png.name);
  const decoded = readPng(png.bytes);
  const pngIndices = paletteIndices(decoded);
  const canvasNow = await canvasIndices(page);
  const pngDiff = decoded.width === 640 && decoded.height === 480 ? difference(pngIndices, canvasNow) :
    `${decoded.width}x${decoded.height}`;
  check("the saved PNG is the canvas, 640x480", pngDiff === "", pngDiff);

  // The canvas at sampled frames of the cycle (a few of the pictures' frames
  // of the headless schedule: 2000 frames, a picture in 8 at least 2 cs apart).
  const sampled = [0, 8, 24, 40, 1000, 1504, 1984];
  const canvases = new Map();
  for (const frame of sampled) {
    await setHook(page, "holdAt", 1 + frame);
    await waitUntil(page, `the hold at frame ${1 + frame}`, (n) => globalThis.zeltravTest.held === n, 1 + frame);
    canvases.set(frame, await canvasIndices(page));
  }
  await setHook(page, "holdAt", 2001);  // the next cycle's first frame, for the paced recording
  const gifFile = await nextDownload("the recorded cycle", 2);
  check("the cycle is offered as zeltravdos-cyclus.gif", gifFile.name === "zeltravdos-cyclus.gif", gifFile.name);
  check("the recording began at the cycle's first frame", (await hook(page, "recordFrom")) === 1);
  const done = await status();
  check("the page says the cycle was recorded", /^Cyclus opgenomen \(\d+ kB\)\.$/.test(done), done);
  console.log(`recorded default cycle in the page: ${gifFile.bytes.length} bytes`);

  const headlessGif = path.join(workDir, "headless-cycle.gif");
  execFileSync(headlessRunner, ["-"], { input: `key F1\npolls 1\nkey F1\npolls 1\nrecord ${headlessGif} 2000\n`,
                                        timeout: 60000, env: dutch });
  check("the page's GIF is zeltravdos-headless's, byte for byte", gifFile.bytes.equals(fs.readFileSync(headlessGif)));

  const gif = readGif(gifFile.bytes);
  check("the GIF is the 640x480 screen in the 16 colours, looping", gif.width === 640 && gif.height === 480 &&
        gif.loops && gif.palette.length === 16 && gif.palette.every((c, i) => c.join() === palette[i].join()));
  const shown = new Uint8Array(640 * 480);
  let elapsed = 0, compared = 0, disposalOk = true;
  for (const [i, p] of gif.pictures.entries()) {
    let frame = 0;  // the first multiple of 8 whose start, rounded to centiseconds, is the picture's
    while (Math.floor((2 * frame + 5) / 10) < elapsed) frame += 8;
    if (p.disposal !== 1) disposalOk = false;
    for (let y = 0; y < p.height; y++) {
      for (let x = 0; x < p.width; x++) {
        const c = p.pixels[y * p.width + x];
        if (c !== p.transparent) shown[(p.top + y) * 640 + p.left + x] = c;
      }
    }
    if (canvases.has(frame)) {
      let indices = "";
      for (const c of shown) indices += c.toString(16);
      const diff = difference(indices, canvases.get(frame));
      check(`GIF picture ${i} is the canvas at frame ${frame} of the cycle`, diff === "", diff);
      compared++;
    }
    elapsed += p.delay;
  }
  check("every picture stays on what the one before left (do not dispose)", disposalOk);
  check("the sampled frames are pictures of the GIF", compared === sampled.length, `${compared} of ${sampled.length}`);
  check("the delays add up to the cycle's 4 s", elapsed === 400, `${elapsed} cs`);

  // A paced recording of the next cycle, from its first frame (2001) on.
  await waitUntil(page, "the hold at frame 2001", () => globalThis.zeltravTest.held === 2001);
  await page.locator("#record-cycle").click();
  await setHook(page, "fast", 0);
  const t0 = await page.evaluate(() => performance.now());
  await setHook(page, "holdAt", 4001);  // the cycle after it
  const paced = await nextDownload("the paced recording", 3);
  const recordSeconds = ((await page.evaluate(() => performance.now())) - t0) / 1000;
  await setHook(page, "fast", 1);
  console.log(`paced recording of a default cycle: ${recordSeconds.toFixed(2)} s, ${paced.bytes.length} bytes`);
  check(`a recorded cycle runs at the animation's pace: 2000 frames of 2 ms at least, and at most the wait's ${
        waitLimit / 1000} s`, recordSeconds >= 3.99 && recordSeconds <= waitLimit / 1000, `${recordSeconds} s`);
  check("the paced recording begins at its cycle's first frame", (await hook(page, "recordFrom")) === 2001);

  // A key that ends the cycle cuts the recording short (+ at frame 4101: the
  // next cycle begins at 4102), and so does the button.
  await holdAt(page, 4001);
  await page.locator("#record-cycle").click();
  await holdAt(page, 4101);
  const progress = await status();
  check("the recording's progress is shown", progress === "Opname: 5 %", progress);
  await page.keyboard.press("+");
  await holdAt(page, 4102);
  const cut = await status();
  check("a key that ends the cycle stops the recording", cut === "Opname afgebroken: een toets beëindigde de cyclus.", cut);
  await page.locator("#record-cycle").click();
  await holdAt(page, 4152);
  const under = await status();
  check("a new recording goes on", under === "Opname: 2 %" && (await hook(page, "recordFrom")) === 4102, under);
  await page.locator("#record-cycle").click();
  const stopped = await status();
  check("the button stops the recording", stopped === "Opname afgebroken." &&
        await page.locator("#record-cycle").textContent() === "Cyclus opnemen", stopped);
  await setHook(page, "holdAt", -1);
  await waitUntil(page, "the stopped recording's cycle to pass", () => globalThis.zeltravTest.frames > 4102 + 2100);
  check("no file from the recordings cut short", downloads.length === 3, `${downloads.length} downloads`);
  check("no page errors in the recordings", errors.length === 0, errors.join("; "));
  await context.close();
}
