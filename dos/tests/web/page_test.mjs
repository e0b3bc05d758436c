// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The browser test of the zeltravdos page: headless Chromium, driven by
// playwright-core, runs the test page (the page with the test hook) and
// compares its canvas, state after state, to the pixel with the shots
// zeltravdos-headless takes of the same script. It also checks the step
// key, the beep at a limit, Esc's end and the restart, the keys the page
// keeps from the browser, the on-screen keys on a 360 px wide screen, the
// crisp whole-factor scaling, the saved picture and the recorded cycle, the
// layout on laptops and phones and the keyboard (layout_checks.mjs), the
// panel "Wat je ziet" and the keys' captions, that no page error occurs,
// the page's languages (the browser's, the
// switch that changes the language while the program keeps its state, the
// choice kept, ?lang=) and the two light clocks' canvas and how it follows
// the program; it prints the cycle time and the recording's size and time.
// Prints "N passed, N failed" and exits with 1 on any failure.
//
// node page_test.mjs TEST_PAGE_DIR ZELTRAVDOS_HEADLESS NODE_MODULES_DIR WORK_DIR

import { execFileSync } from "node:child_process";
import fs from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";
import zlib from "node:zlib";

import { check, openTestPage, runTest, waitLimit, waitUntil } from "./harness.mjs";
import { checkKeyboard, checkLayout } from "./layout_checks.mjs";
import { chromiumPath, serve } from "./static_server.mjs";

const [pageDir, headlessRunner, nodeModules, workDir] = process.argv.slice(2);
if (!workDir) {
  console.error("usage: node page_test.mjs TEST_PAGE_DIR ZELTRAVDOS_HEADLESS NODE_MODULES_DIR WORK_DIR");
  process.exit(2);
}
const { chromium } = createRequire(path.join(path.resolve(nodeModules), "noop.js"))("playwright-core");

// --- the VGA palette and PNG reading -------------------------------------

const palette = [
  [0, 0, 0], [0, 0, 170], [0, 170, 0], [0, 170, 170], [170, 0, 0], [170, 0, 170], [170, 85, 0], [170, 170, 170],
  [85, 85, 85], [85, 85, 255], [85, 255, 85], [85, 255, 255], [255, 85, 85], [255, 85, 255], [255, 255, 85], [255, 255, 255],
];
const indexOfColour = new Map(palette.map((c, i) => [(c[0] << 16) | (c[1] << 8) | c[2], i.toString(16)]));

// An 8-bit RGB or RGBA PNG without interlacing, as {width, height, rgb(x, y)}.
function readPng(bytes) {
  let at = 8, width = 0, height = 0, channels = 0;
  const data = [];
  while (at < bytes.length) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString("latin1", at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === "IHDR") {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      const depth = body[8], colourType = body[9], interlace = body[12];
      if (depth !== 8 || (colourType !== 2 && colourType !== 6) || interlace !== 0) throw new Error("unsupported PNG");
      channels = colourType === 2 ? 3 : 4;
    } else if (type === "IDAT") {
      data.push(body);
    }
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const pixels = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let i = 0; i < stride; i++) {
      const a = i >= channels ? pixels[y * stride + i - channels] : 0;
      const b = y > 0 ? pixels[(y - 1) * stride + i] : 0;
      const c = y > 0 && i >= channels ? pixels[(y - 1) * stride + i - channels] : 0;
      let v = line[i];
      if (filter === 1) v += a;
      else if (filter === 2) v += b;
      else if (filter === 3) v += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      pixels[y * stride + i] = v & 0xff;
    }
  }
  const rgb = (x, y) => {
    const o = y * stride + x * channels;
    return (pixels[o] << 16) | (pixels[o + 1] << 8) | pixels[o + 2];
  };
  return { width, height, rgb };
}

// A 640x480 picture as one hex digit of its palette index per pixel, "?" for
// a colour outside the palette.
function indicesOfPng(file) {
  const png = readPng(fs.readFileSync(file));
  let out = "";
  for (let y = 0; y < png.height; y++) {
    for (let x = 0; x < png.width; x++) out += indexOfColour.get(png.rgb(x, y)) ?? "?";
  }
  return out;
}

// An animated GIF as {width, height, palette, loops, pictures: [{left, top,
// width, height, delay, transparent, disposal, pixels}]}: the subset that
// GifWriter writes (a global colour table, no interlacing).
function readGif(bytes) {
  if (bytes.toString("latin1", 0, 6) !== "GIF89a") throw new Error("not a GIF89a file");
  const width = bytes.readUInt16LE(6), height = bytes.readUInt16LE(8), flags = bytes[10];
  let at = 13;
  const palette = [];
  if (flags & 0x80) {
    for (let i = 0; i < 2 << (flags & 7); i++, at += 3) palette.push([bytes[at], bytes[at + 1], bytes[at + 2]]);
  }
  const blocks = () => {
    const parts = [];
    for (let n; (n = bytes[at++]) !== 0; at += n) parts.push(bytes.subarray(at, at + n));
    return Buffer.concat(parts);
  };
  const pictures = [];
  let control = null, loops = false;
  for (;;) {
    const introducer = bytes[at++];
    if (introducer === 0x3b) break;
    if (introducer === 0x21) {
      const label = bytes[at++];
      const data = blocks();
      if (label === 0xf9) {
        control = { disposal: (data[0] >> 2) & 7, delay: data.readUInt16LE(1), transparent: data[0] & 1 ? data[3] : -1 };
      } else if (label === 0xff && data.toString("latin1", 0, 11) === "NETSCAPE2.0") {
        loops = data[11] === 1 && data.readUInt16LE(12) === 0;
      }
    } else if (introducer === 0x2c) {
      const d = { left: bytes.readUInt16LE(at), top: bytes.readUInt16LE(at + 2), width: bytes.readUInt16LE(at + 4),
                  height: bytes.readUInt16LE(at + 6) };
      if (bytes[at + 8] & 0xc0) throw new Error("a local colour table or interlacing");
      at += 9;
      const minimum = bytes[at++];
      pictures.push({ ...d, ...control, pixels: lzwDecode(blocks(), minimum, d.width * d.height) });
      control = null;
    } else {
      throw new Error(`byte ${introducer} at ${at - 1}`);
    }
  }
  return { width, height, palette, loops, pictures };
}

function lzwDecode(data, minimum, count) {
  const out = new Uint8Array(count);
  const clear = 1 << minimum, end = clear + 1;
  const prefix = new Int32Array(4096), suffix = new Uint8Array(4096), first = new Uint8Array(4096);
  const stack = new Uint8Array(4096);
  for (let i = 0; i < clear; i++) suffix[i] = first[i] = i;
  let size = minimum + 1, next = end + 1, previous = -1, bits = 0, held = 0, at = 0, written = 0;
  const emit = (code) => {
    let n = 0;
    for (let c = code; ; c = prefix[c]) {
      stack[n++] = suffix[c];
      if (c < clear) break;
    }
    while (n > 0 && written < count) out[written++] = stack[--n];
  };
  while (written < count) {
    while (held < size) {
      if (at === data.length) throw new Error(`the picture's data ends after ${written} of ${count} pixels`);
      bits |= data[at++] << held;
      held += 8;
    }
    const code = bits & ((1 << size) - 1);
    bits >>>= size;
    held -= size;
    if (code === clear) {
      size = minimum + 1;
      next = end + 1;
      previous = -1;
    } else if (code === end) {
      throw new Error(`the picture ends after ${written} of ${count} pixels`);
    } else if (previous < 0) {
      emit(code);
      previous = code;
    } else {
      if (code > next) throw new Error(`code ${code} beyond the table's ${next}`);
      const head = code < next ? first[code] : first[previous];
      if (next < 4096) {
        prefix[next] = previous;
        suffix[next] = head;
        first[next] = first[previous];
        next++;
        if (next === 1 << size && size < 12) size++;
      }
      emit(code);
      previous = code;
    }
  }
  return out;
}

function difference(actual, expected) {
  if (actual.length !== expected.length) return `${actual.length} pixels, expected ${expected.length}`;
  let count = 0, first = -1;
  for (let i = 0; i < actual.length; i++) {
    if (actual[i] !== expected[i]) {
      count++;
      if (first < 0) first = i;
    }
  }
  if (count === 0) return "";
  return `${count} pixels differ, the first at (${first % 640}, ${Math.floor(first / 640)}): ` +
         `colour ${actual[first]}, expected ${expected[first]}`;
}

// --- the states: one script for the headless runner and the browser ----------

// Steps: `shot` names a picture; `press` a key (Playwright's name) and where
// the program is next: on a text page, at the poll of animation frame
// `frame`, or in step mode's key wait.
const headlessKey = { F1: "F1", Enter: "Enter", Escape: "Esc", " ": "Space", ArrowLeft: "Left", ArrowRight: "Right",
                      ArrowUp: "Up", ArrowDown: "Down" };
const steps = [
  { shot: "legend-page" },
  { press: "F1", to: "page", shot: "controls-page" },
  { press: "F1", to: "frame", frame: 120, shot: "running" },
  { cycle: 2000, shot: "after-a-paced-cycle" },
];
const keyWords = { "+": "plus", "-": "minus", "*": "times", "/": "slash", " ": "space", ".": "dot" };
let f = 2000 + 120;
for (const key of ["+", "+", "+", "-", "*", "/", "/", " ", "0", "0", "Enter", "ArrowLeft", "ArrowRight", "ArrowUp",
                   "ArrowDown", "ArrowDown", "."]) {
  f += 40;
  steps.push({ press: key, to: "frame", frame: f, shot: `${steps.length}-after-${keyWords[key] ?? key}` });
}
f += 1000;  // more than a cycle at this play slowness: the traced cone
steps.push({ cycle: 1000, fast: true, shot: "traced-cone" });
steps.push({ press: "s", to: "wait", shot: "step-mode" });
for (let i = 1; i <= 3; i++) steps.push({ press: "s", to: "wait", shot: `step-${i}` });
f += 3 + 1 + 25;
steps.push({ press: "y", to: "frame", frame: f, shot: "step-mode-left" });
steps.push({ press: "F1", to: "page", shot: "f1-while-running" });
f += 30;
steps.push({ press: "F1", to: "frame", frame: f, shot: "after-f1" });
// The play slowness is 1000 / 1.5 / 1.5 here: seven * reach 11390, beyond the
// limit of 10000; the eighth and ninth beep.
for (let i = 1; i <= 9; i++) {
  f += 3;
  steps.push({ press: "*", to: "frame", frame: f, shot: i >= 8 ? `beep-${i - 7}` : undefined });
}
const expectedBeeps = 2;
steps.push({ press: "Escape", to: "end" });

function headlessScript(shotDir) {
  const lines = [];
  let frame = 0, at = "page";
  for (const s of steps) {
    if (s.cycle) {
      lines.push(`polls ${s.cycle}`);
      frame += s.cycle;
    } else if (s.press) {
      const name = headlessKey[s.press] ?? s.press;
      lines.push(`key ${name}`);
      if (at === "wait") {
        frame += 1;  // the wait ends, the next frame is drawn, its poll takes the key
        if (s.to === "wait") lines.push("polls 1");
        if (s.to === "frame" && s.frame > frame) lines.push(`polls ${s.frame - frame}`);
      } else if (s.to === "frame") {
        lines.push(`polls ${s.frame - frame}`);
      } else {
        lines.push("polls 1");
      }
      if (s.to === "frame") frame = s.frame;
      at = s.to;
    }
    if (s.shot) lines.push(`shot ${path.join(shotDir, s.shot + ".png")}`);
  }
  return lines.join("\n") + "\n";
}

// --- the browser ------------------------------------------------------------

// The page follows the browser's languages: a Dutch browser unless a case
// names another. The headless runner likewise runs in Dutch unless told.
const dutch = { ...process.env, LANG: "C" };
for (const name of ["LANGUAGE", "LC_ALL", "LC_MESSAGES"]) delete dutch[name];
const english = { ...dutch, LANGUAGE: "en" };

async function openPage(browser, url, options, hook) {
  const context = await browser.newContext({ locale: "nl-NL", ...options });
  return { context, ...(await openTestPage(context, url, hook)) };
}

const hook = (page, name) => page.evaluate((n) => globalThis.zeltravTest[n], name);
const setHook = (page, name, value) => page.evaluate(([n, v]) => { globalThis.zeltravTest[n] = v; }, [name, value]);

function canvasIndices(page, id = "screen") {
  return page.evaluate(([colours, id]) => {
    const map = new Map(colours.map((c, i) => [(c[0] << 16) | (c[1] << 8) | c[2], i.toString(16)]));
    const canvas = document.getElementById(id);
    const d = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    let out = "";
    for (let i = 0; i < d.length; i += 4) out += map.get((d[i] << 16) | (d[i + 1] << 8) | d[i + 2]) ?? "?";
    return out;
  }, [palette, id]);
}

async function runStates(browser, url, shotDir, headlessOutcome) {
  const { context, page, errors } = await openPage(browser, url, { viewport: { width: 1280, height: 800 } },
                                                   { clockMs: 43200000, fast: 1 });
  await waitUntil(page, "the legend page", () => globalThis.zeltravTest && globalThis.zeltravTest.idles > 0);
  await page.evaluate(() => {
    globalThis.prevented = [];
    window.addEventListener("keydown", (e) => globalThis.prevented.push([e.key, e.defaultPrevented]));
  });
  let frame = 0, at = "page", cycleSeconds = NaN, stepFramesOk = true;
  for (const s of steps) {
    if (s.cycle) {
      if (!s.fast) await setHook(page, "fast", 0);
      const t0 = await page.evaluate(() => performance.now());
      frame += s.cycle;
      await setHook(page, "holdAt", frame);
      await waitUntil(page, `the hold at frame ${frame}`, (n) => globalThis.zeltravTest.held === n, frame);
      if (!s.fast) {
        cycleSeconds = ((await page.evaluate(() => performance.now())) - t0) / 1000;
        await setHook(page, "fast", 1);
      }
    } else if (s.press) {
      const idles = await hook(page, "idles"), waits = await hook(page, "waits");
      const target = s.to === "frame" ? s.frame : -1;
      if (at !== "poll") await setHook(page, "holdAt", target);
      await page.keyboard.press(s.press === " " ? "Space" : s.press);
      if (at === "poll") await setHook(page, "holdAt", target);
      if (at === "wait") frame += 1;
      if (s.to === "page") {
        await waitUntil(page, `a text page after ${s.press}`, (n) => globalThis.zeltravTest.idles > n, idles);
      } else if (s.to === "frame") {
        await waitUntil(page, `the hold at frame ${s.frame}`, (n) => globalThis.zeltravTest.held === n, s.frame);
        frame = s.frame;
      } else if (s.to === "wait") {
        await waitUntil(page, `the step key wait after ${s.press}`, (n) => globalThis.zeltravTest.waits > n, waits);
        if ((await hook(page, "frames")) !== frame) stepFramesOk = false;
      } else if (s.to === "end") {
        await waitUntil(page, "the end line", () => !document.getElementById("end").hidden);
      }
      at = s.to === "frame" ? "poll" : s.to;
    }
    if (s.shot) {
      const diff = difference(await canvasIndices(page), indicesOfPng(path.join(shotDir, s.shot + ".png")));
      check(`canvas ${s.shot} is the headless shot`, diff === "", diff);
    }
  }
  check("each step key draws one frame", stepFramesOk);
  const beeps = await hook(page, "beeps");
  check(`${expectedBeeps} beeps at the limit`, beeps === expectedBeeps && headlessOutcome.beeps === expectedBeeps,
        `page ${beeps}, headless ${headlessOutcome.beeps}`);
  const beepMs = await hook(page, "beepMs");
  console.log(`beeps held the program ${beepMs.map((ms) => ms.toFixed(0) + " ms").join(", ")} (the tone: 83 ms)`);
  const audioState = await page.evaluate(() => zeltravPage.audio instanceof AudioContext && zeltravPage.audio.state);
  check("the beep's AudioContext, made at the first key, runs", audioState === "running", String(audioState));
  check("Esc ends the program, as in the headless run", headlessOutcome.ended);
  const endText = await page.locator("#end-text").textContent();
  check("the end line says the program ended", endText === "zeltravdos is beëindigd.", endText);
  const prevented = new Map((await page.evaluate(() => globalThis.prevented)).map(([k, p]) => [k, p]));
  for (const key of ["F1", "ArrowLeft", "ArrowRight", "ArrowUp", "ArrowDown", " ", "Enter", "Escape"]) {
    check(`the page keeps the browser's action for ${JSON.stringify(key)}`, prevented.get(key) === true);
  }
  // Start again: the legend page, as at the start.
  const idles = await hook(page, "idles");
  await page.locator("#restart").click();
  await waitUntil(page, "the legend page after the restart", (n) => globalThis.zeltravTest.idles > n, idles);
  check("the end line goes on a restart", await page.locator("#end").isHidden());
  const diff = difference(await canvasIndices(page), indicesOfPng(path.join(shotDir, "legend-page.png")));
  check("the restart shows the legend page", diff === "", diff);
  check("no page errors in the states", errors.length === 0, errors.join("; "));
  await context.close();
  return cycleSeconds;
}

// The screen on a large window with "whole pixels" on (remembered from an
// earlier visit): a whole factor, every canvas pixel a crisp block, black
// around it.
async function checkScaling(browser, url, shotDir) {
  const { context, page, errors } = await openPage(browser, url, { viewport: { width: 1400, height: 1200 } },
                                                   { clockMs: 43200000 });
  await page.addInitScript(() => localStorage.setItem("zeltravdos.wholePixels", "1"));
  await page.reload();
  await waitUntil(page, "the legend page", () => globalThis.zeltravTest && globalThis.zeltravTest.idles > 0);
  const box = await page.evaluate(() => zeltravLayout.picture);
  check("the screen is doubled on a 1400x1200 window", box.width === 1280 && box.height === 960,
        `${box.width}x${box.height}`);
  const stage = await page.locator("#stage").boundingBox();
  const shot = readPng(await page.screenshot({ clip: stage }));
  const expected = indicesOfPng(path.join(shotDir, "legend-page.png"));
  const left = box.left, top = box.top;
  let bad = 0, first = "";
  for (let y = 0; y < shot.height; y++) {
    for (let x = 0; x < shot.width; x++) {
      const cx = Math.floor((x - left) / 2), cy = Math.floor((y - top) / 2);
      const inside = x >= left && y >= top && cx < 640 && cy < 480;
      const want = inside ? expected[cy * 640 + cx] : "0";
      const got = indexOfColour.get(shot.rgb(x, y)) ?? "?";
      if (got !== want) {
        if (bad++ === 0) first = `(${x}, ${y}) is ${got}, expected ${want}`;
      }
    }
  }
  check("the doubled screen is crisp and letterboxed in black", bad === 0, `${bad} pixels, first ${first}`);

  // A page that did not run for 400 ms (a busy or hidden tab) goes on where it
  // was, with no more frames per animation frame than 50 ms hold.
  await page.keyboard.press("F1");
  await page.keyboard.press("F1");
  await waitUntil(page, "50 frames of the animation", () => globalThis.zeltravTest.frames >= 50);
  const before = await page.evaluate(() => {
    globalThis.zeltravTest.batchMax = 0;
    const end = performance.now() + 400;
    while (performance.now() < end) { /* the page's thread is busy */ }
    return globalThis.zeltravTest.frames;
  });
  await waitUntil(page, "100 frames after the pause", (n) => globalThis.zeltravTest.frames >= n + 100, before);
  const batchMax = await hook(page, "batchMax");
  check("at most 25 frames per animation frame after a pause", batchMax > 0 && batchMax <= 25, String(batchMax));
  check("no page errors on the large window", errors.length === 0, errors.join("; "));
  await context.close();
}

// "Afbeelding opslaan" and "Cyclus opnemen": the PNG is the canvas; the GIF
// of the first cycle is the one zeltravdos-headless records of it, byte for
// byte, and its pictures, composed as a browser shows them, are the canvas at
// their frames; a paced recording lasts a cycle. Then a key that ends the
// cycle and the button that stops the recording leave no file.
async function checkExports(browser, url) {
  const { context, page, errors } = await openPage(browser, url, { viewport: { width: 1280, height: 800 } },
                                                   { clockMs: 43200000, fast: 1 });
  const downloads = [];
  page.on("download", (d) => downloads.push(d));
  const nextDownload = async (what, count) => {
    const deadline = Date.now() + waitLimit;
    while (downloads.length < count) {
      if (Date.now() > deadline) throw new Error(`waited ${waitLimit / 1000} s for ${what}`);
      await page.waitForTimeout(20);  // the download event arrives in this process
    }
    const file = await downloads[count - 1].path();
    return { name: downloads[count - 1].suggestedFilename(), bytes: fs.readFileSync(file) };
  };
  const status = () => page.locator("#record-status").textContent();
  await waitUntil(page, "the legend page", () => globalThis.zeltravTest && globalThis.zeltravTest.idles > 0);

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
  let pngIndices = "";
  for (let y = 0; y < decoded.height; y++) {
    for (let x = 0; x < decoded.width; x++) pngIndices += indexOfColour.get(decoded.rgb(x, y)) ?? "?";
  }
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
  check("a recorded cycle runs at the animation's pace, about 4.0 s", recordSeconds > 3.6 && recordSeconds < 5.0,
        `${recordSeconds} s`);
  check("the paced recording begins at its cycle's first frame", (await hook(page, "recordFrom")) === 2001);

  // A key that ends the cycle cuts the recording short (+ at frame 4101: the
  // next cycle begins at 4102), and so does the button.
  const holdAt = async (frame) => {
    await setHook(page, "holdAt", frame);
    await waitUntil(page, `the hold at frame ${frame}`, (n) => globalThis.zeltravTest.held === n, frame);
  };
  await holdAt(4001);
  await page.locator("#record-cycle").click();
  await holdAt(4101);
  const progress = await status();
  check("the recording's progress is shown", progress === "Opname: 5 %", progress);
  await page.keyboard.press("+");
  await holdAt(4102);
  const cut = await status();
  check("a key that ends the cycle stops the recording", cut === "Opname afgebroken: een toets beëindigde de cyclus.", cut);
  await page.locator("#record-cycle").click();
  await holdAt(4152);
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

// "Wat je ziet": the figures of a state reached by keys (v/c 0.60 with
// Lorentz, then the space view with traces), each legend swatch a colour on
// the canvas; beside the screen at 1280x800, below it and closed on a phone,
// open at a tap, the screen's size the same; the keys' captions.
async function checkFigures(browser, url) {
  const { context, page, errors } = await openPage(browser, url, { viewport: { width: 1280, height: 800 } },
                                                   { clockMs: 43200000, fast: 1 });
  await waitUntil(page, "the legend page", () => globalThis.zeltravTest && globalThis.zeltravTest.idles > 0);
  const picture = () => page.evaluate(() => JSON.stringify(zeltravLayout.picture));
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
    await setHook(page, "fast", 0);  // paced: 2 ms a frame, so that the first hold is ahead
    const start = (await hook(page, "frames")) + 250;
    for (let frame = start; frame < start + 6000; frame += 1000) {
      await setHook(page, "holdAt", frame);
      await waitUntil(page, `the hold at frame ${frame} (${what})`, (n) => globalThis.zeltravTest.held === n, frame);
      await setHook(page, "fast", 1);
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
  check("no page errors with the panel", errors.length === 0, errors.join("; "));
  await context.close();

  const phone = await openPage(browser, url,
    { viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true, deviceScaleFactor: 2 }, { clockMs: 43200000 });
  await waitUntil(phone.page, "the legend page", () => globalThis.zeltravTest && globalThis.zeltravTest.idles > 0);
  const placed = () => phone.page.evaluate(() =>
    JSON.stringify([zeltravLayout.picture, document.getElementById("view").getBoundingClientRect()]));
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

// The on-screen keys on a 360 px phone: all on the screen, big enough to
// touch, each sending what the keyboard's key sends.
async function checkButtons(browser, url) {
  const { context, page, errors } = await openPage(browser, url,
    { viewport: { width: 360, height: 740 }, hasTouch: true, isMobile: true, deviceScaleFactor: 2 }, { clockMs: 43200000 });
  await waitUntil(page, "the legend page", () => globalThis.zeltravTest && globalThis.zeltravTest.idles > 0);
  const width = await page.evaluate(() => document.documentElement.scrollWidth);
  check("nothing sticks out of a 360 px screen", width <= 360, `${width} px wide`);
  const buttons = page.locator("#keys button");
  const count = await buttons.count();
  check("15 on-screen keys", count === 15, String(count));
  const expected = { "+": "2b", "-": "2d", "*": "2a", "/": "2f", "0": "30", ".": "2e", " ": "20", Enter: "0d",
                     ArrowLeft: "004b", ArrowRight: "004d", ArrowUp: "0048", ArrowDown: "0050", F1: "003b",
                     s: "73", Escape: "1b" };
  for (let i = 0; i < count; i++) {
    const button = buttons.nth(i);
    const key = await button.getAttribute("data-key");
    const box = await button.boundingBox();
    check(`the ${key} key fits and can be touched`, box.x >= 0 && box.x + box.width <= 360 && box.width >= 40 &&
          box.height >= 40, JSON.stringify(box));
    const keys = await hook(page, "keys");
    let fromKeyboard = expected[key];
    if (key !== "Escape") {  // Esc would end the program before its button is tried
      await page.keyboard.press(key === " " ? "Space" : key);
      fromKeyboard = (await hook(page, "keys")).at(-1);
    }
    await button.tap();
    const all = await hook(page, "keys");
    const fromButton = all.at(-1);
    check(`the ${key} key sends what the keyboard sends`, all.length > keys.length && fromButton === fromKeyboard &&
          fromButton === expected[key], `button ${fromButton}, keyboard ${fromKeyboard}, expected ${expected[key]}`);
  }
  await waitUntil(page, "the end line after the ESC key", () => !document.getElementById("end").hidden);
  await page.locator("#fullscreen").tap();
  await waitUntil(page, "full screen with the button to leave it", () =>
    document.fullscreenElement === document.getElementById("app") &&
    document.getElementById("fullscreen").textContent === "Venster");
  await page.locator("#fullscreen").tap();
  await waitUntil(page, "the end of full screen", () => document.fullscreenElement === null &&
    document.getElementById("fullscreen").textContent === "Volledig scherm");
  const end = await page.locator("#end").boundingBox();
  const restart = await page.locator("#restart").boundingBox();
  check("the end line and its button fit a 360 px screen", end.x >= 0 && end.x + end.width <= 360 &&
        restart.x + restart.width <= 360 && restart.height >= 40, JSON.stringify(restart));
  check("no page errors on the phone", errors.length === 0, errors.join("; "));
  await context.close();
}

// The languages: every catalogue has every Dutch text with its values; an
// English browser gets the page and the program in English; the switch
// changes the page at once and the program's screen at its next cycle head,
// which is then the English run's, and back the Dutch run's, state and all;
// the choice is kept, and ?lang= rules over it.
async function checkLanguages(browser, url) {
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
  const holdAt = async (page, frame) => {
    await setHook(page, "holdAt", frame);
    await waitUntil(page, `the hold at frame ${frame}`, (n) => globalThis.zeltravTest.held === n, frame);
  };

  {
    const { context, page, errors } = await openPage(browser, url, { viewport: { width: 1280, height: 800 } },
                                                     { clockMs: 43200000, fast: 1 });
    await waitUntil(page, "the legend page", () => globalThis.zeltravTest && globalThis.zeltravTest.idles > 0);
    const gaps = await page.evaluate(() => {
      const out = [];
      const { catalogues } = zeltravLanguage;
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
          nl.space === "SPATIE" && nl.left === "pijl LEFT" && nl.licenceLinks === 4 && nl.pressed === "true,false",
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
          en.space === "SPACE" && en.left === "arrow LEFT" && en.licenceLinks === 4 && en.pressed === "false,true",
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
    await waitUntil(page, "the legend page", () => globalThis.zeltravTest && globalThis.zeltravTest.idles > 0);
    const texts = await pageTexts(page);
    check(`${what}: the page in English`, texts.lang === "en" && texts.save === "Save picture", JSON.stringify(texts));
    const diff = difference(await canvasIndices(page), englishLegend);
    check(`${what}: the legend page in English`, diff === "", diff);
    check(`${what}: no page errors`, errors.length === 0, errors.join("; "));
    await context.close();
  }
}

// "Twee lichtklokken": folded away at the start; opened, the clocks run on
// the program's frames with its v/c and play speed, and at v/c 0.6 after
// 10500 frames of SlowLite 1000 (t = 10.5) the clocks' canvas is the reviewed
// picture, to the pixel, with 5 ticks at rest and 4 moving. A held program
// paints nothing more; a new v/c starts both clocks again; on a phone the
// opened clocks fit the screen.
async function checkClocks(browser, url) {
  const { context, page, errors } = await openPage(browser, url, { viewport: { width: 1280, height: 1000 } },
                                                   { clockMs: 43200000, fast: 1 });
  await waitUntil(page, "the legend page", () => globalThis.zeltravTest && globalThis.zeltravTest.idles > 0);
  check("the clocks are folded away at the start", await page.locator("#clocks").isHidden());
  const clocks = () => page.evaluate(() => zeltravClocks.state);
  // Every hold is set while the program stands (on a page or held), so that
  // no frame runs past it.
  const holdAt = async (frame) => {
    await setHook(page, "holdAt", frame);
    await waitUntil(page, `the hold at frame ${frame}`, (n) => globalThis.zeltravTest.held === n, frame);
  };
  await page.keyboard.press("F1");
  await setHook(page, "holdAt", 1000);
  await page.keyboard.press("F1");
  await waitUntil(page, "the hold at frame 1000", () => globalThis.zeltravTest.held === 1000);
  for (let i = 0; i < 12; i++) await page.keyboard.press("+");
  await page.click("#clocks-toggle");
  check("the button opens the clocks", await page.locator("#clocks").isVisible() &&
        (await page.locator("#clocks-toggle").getAttribute("aria-expanded")) === "true");
  await holdAt(1100);
  const start = await clocks();
  check("the clocks take the program's v/c and play speed", Math.abs(start.beta - 0.6) < 1e-6 && start.slowLite === 1000,
        JSON.stringify(start));
  const at105Frame = 1100 + 10500 - start.steps;
  await holdAt(at105Frame);
  await waitUntil(page, "the clocks at t = 10.5", () => zeltravClocks.state.drawnSteps === 10500);
  const at105 = await clocks();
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
  check("a held program paints no more clocks", (await clocks()).paints === at105.paints);

  // The play speed holds from the next frame on; the time adds up frame by frame.
  await page.keyboard.press("*");
  await holdAt(at105Frame + 50);
  const before = await clocks();
  await holdAt(at105Frame + 350);
  const after = await clocks();
  check("300 frames of SlowLite 1500 are 0.2 of the clocks' time", before.slowLite === 1500 &&
        Math.abs(after.time - before.time - 0.2) < 1e-9 && after.steps - before.steps === 300,
        `${JSON.stringify(before)} ${JSON.stringify(after)}`);
  await page.keyboard.press("-");
  await holdAt(at105Frame + 360);
  const again = await clocks();
  check("a new v/c starts both clocks again", again.beta < 0.59 && again.time === again.steps / 1500 && again.steps < 10,
        JSON.stringify(again));
  // Another language: the clocks' button and texts in it at once, the program still held.
  await page.evaluate(() => zeltravLanguage.use("en", false));
  await waitUntil(page, "the clocks in English",
                  () => document.getElementById("clocks-moving").textContent.startsWith("Moving, v/c = 0.55\nticks: "));
  check("the clocks' button in English", (await page.locator("#clocks-toggle").textContent()) === "Hide the light clocks");
  await page.evaluate(() => zeltravLanguage.use("nl", false));
  await setHook(page, "holdAt", -1);

  await page.setViewportSize({ width: 360, height: 740 });
  const phone = await page.evaluate(() => ({ page: document.documentElement.scrollWidth,
                                             canvas: document.getElementById("clocks-canvas").getBoundingClientRect().width }));
  check("the opened clocks fit a 360 px screen", phone.page <= 360 && phone.canvas <= 360 && phone.canvas > 300,
        JSON.stringify(phone));
  await page.click("#clocks-toggle");
  check("the button folds them away again", await page.locator("#clocks").isHidden());
  check("no page errors with the clocks", errors.length === 0, errors.join("; "));
  await context.close();
}

async function main() {
  const shotDir = path.join(workDir, "headless-shots");
  fs.mkdirSync(shotDir, { recursive: true });
  const scriptFile = path.join(workDir, "states.script");
  fs.writeFileSync(scriptFile, headlessScript(shotDir));
  const out = execFileSync(headlessRunner, [scriptFile], { encoding: "utf8", timeout: 60000, env: dutch });
  const outcome = { ended: /^ended /.test(out), beeps: Number((/beeps (\d+)/.exec(out) || [])[1]) };

  const server = await serve(pageDir);
  const url = `http://127.0.0.1:${server.address().port}/index.html`;
  const browser = await chromium.launch({ executablePath: chromiumPath, args: ["--no-sandbox", "--disable-dev-shm-usage"] });
  try {
    const cycleSeconds = await runStates(browser, url, shotDir, outcome);
    console.log(`cycle time ${cycleSeconds.toFixed(2)} s (2000 frames paced in the page)`);
    check("the default cycle lasts about 4.0 s", cycleSeconds > 3.6 && cycleSeconds < 5.0, `${cycleSeconds} s`);
    await checkScaling(browser, url, shotDir);
    await checkExports(browser, url);
    await checkButtons(browser, url);
    await checkFigures(browser, url);
    await checkLanguages(browser, url);
    const helpers = { browser, url, openPage, waitUntil, check, readPng, palette };
    await checkLayout(helpers);
    await checkKeyboard(helpers);
    await checkClocks(browser, url);
  } finally {
    await browser.close();
    server.close();
  }
}

await runTest("web page test", main);
