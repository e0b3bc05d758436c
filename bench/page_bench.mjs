// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The page in headless Chromium, as rows of `make bench`'s table:
// - first visits, each in a fresh browser, the folder served from a
//   sub-path by a server that counts what it sends: the bytes of a visit
//   until the service worker keeps the page, against the folder's (every
//   file once at most), and the time from the navigation to the first
//   picture in the view (the median of the visits);
// - the processor time of the renderers and the GPU process while the
//   program animates, in three browsers taking turns of TURN seconds (the
//   one measured runs, the others are stopped): the page, the page with the
//   two light clocks open, and a bare page that puts the rectangles the
//   page put into its view at the same times (recorded from the page), the
//   least a page must do to show as much. Each ratio is the median of the
//   rounds' ratios.
//
// node page_bench.mjs PAGE_DIR NODE_MODULES_DIR [ROUNDS [TURN]]

import fs from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";

import { chromiumPath } from "../dos/tests/web/static_server.mjs";
import { listen, subPath } from "../dos/tests/web/sub_path.mjs";

const [pageDir, nodeModules, roundsArg = "6", turnArg = "15"] = process.argv.slice(2);
const rounds = Number(roundsArg), turnSeconds = Number(turnArg);
const { chromium } = createRequire(path.join(path.resolve(nodeModules), "noop.js"))("playwright-core");
const waitLimit = 30000;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const viewport = { width: 1280, height: 1000 };  // the screen and the opened clocks in view

// --- processes --------------------------------------------------------

const pids = () => fs.readdirSync("/proc").filter((d) => /^\d+$/.test(d)).map(Number);
const readProc = (pid, file) => {
  try {
    return fs.readFileSync(`/proc/${pid}/${file}`, "utf8");
  } catch {
    return "";
  }
};
const parentOf = (pid) => Number(readProc(pid, "stat").split(") ")[1]?.split(" ")[1] ?? 0);

// A browser launched with a mark of its own on its command line, so that
// its processes can be found: {browser, root}.
async function launch(mark) {
  const browser = await chromium.launch({
    executablePath: chromiumPath, args: ["--no-sandbox", "--disable-dev-shm-usage", `--zeltrav-bench=${mark}`] });
  const root = pids().find((pid) => readProc(pid, "cmdline").split("\0").includes(`--zeltrav-bench=${mark}`));
  if (!root) throw new Error(`no process of the browser ${mark}`);
  return { browser, root };
}
// The browser's processes: [pid, type] of it and all below it (the zygote's
// children write their command line again, its words joined by blanks).
function processesOf(root) {
  const all = pids(), parents = new Map(all.map((pid) => [pid, parentOf(pid)]));
  return all.filter((pid) => {
    for (let p = pid; p; p = parents.get(p)) if (p === root) return true;
    return false;
  }).map((pid) => [pid, (readProc(pid, "cmdline").split(/[\0 ]/).find((a) => a.startsWith("--type=")) ?? "").slice(7)]);
}
// Nanoseconds on a processor so far of the renderers and the GPU process.
function drawingNs(root) {
  let ns = 0;
  for (const [pid, type] of processesOf(root)) {
    if (type !== "renderer" && type !== "gpu-process") continue;
    let tasks = [];
    try {
      tasks = fs.readdirSync(`/proc/${pid}/task`);
    } catch {
      continue;
    }
    for (const task of tasks) ns += Number(readProc(pid, `task/${task}/schedstat`).split(" ")[0] || 0);
  }
  return ns;
}
const signal = (root, name) => {
  for (const [pid] of processesOf(root)) {
    try {
      process.kill(pid, name);
    } catch {
      // gone meanwhile
    }
  }
};

// --- pages --------------------------------------------------------------

// Records, from the start, every rectangle put into the view canvas with
// its time: [ms, x, y, width, height] in the view's pixels; the first's
// time is the first picture.
function recordViewPuts() {
  const puts = [];
  globalThis.zeltravViewPuts = puts;
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (image, dx, dy, x = 0, y = 0, w = image.width, h = image.height) {
    if (this.canvas.id === "view") puts.push([performance.now(), dx + x, dy + y, w, h]);
    return put.apply(this, arguments);
  };
}

async function waitFor(page, what, predicate, argument) {
  try {
    await page.waitForFunction(predicate, argument, { timeout: waitLimit, polling: 100 });
  } catch (e) {
    throw new Error(`waited ${waitLimit / 1000} s for ${what}: ${e.message.split("\n")[0]}`);
  }
}

// A first visit in a fresh browser: {bytes, firstPicture (ms)}.
async function firstVisit(index) {
  const server = await listen(pageDir, 0);
  const { browser } = await launch(`visit-${process.pid}-${index}`);
  try {
    const page = await browser.newPage({ viewport });
    await page.addInitScript(recordViewPuts);
    await page.goto(`http://127.0.0.1:${server.server.address().port}${subPath}`);
    await waitFor(page, "the service worker in control", () => navigator.serviceWorker.controller !== null);
    const firstPicture = await page.evaluate(() => globalThis.zeltravViewPuts[0]?.[0] ?? Infinity);
    return { bytes: server.bytes, firstPicture };
  } finally {
    await browser.close();
    await server.stop();
  }
}

// The page animating (both start pages left), the clocks open or not.
async function animatingPage(url, mark, clocksOpen) {
  const launched = await launch(mark);
  const page = await launched.browser.newPage({ viewport });
  await page.addInitScript(recordViewPuts);
  await page.goto(url);
  await waitFor(page, "the legend page", () => globalThis.zeltravViewPuts.length > 0);
  // Each start page left once its picture shows, then the animation's puts.
  const puts = () => page.evaluate(() => globalThis.zeltravViewPuts.length);
  const putsAfter = (what, more, n) => waitFor(page, what, ([m, k]) => globalThis.zeltravViewPuts.length > k + m, [more, n]);
  await page.keyboard.press("F1");
  await putsAfter("the second start page", 0, await puts());
  await page.keyboard.press("F1");
  await putsAfter("the animation", 60, await puts());  // a second of pictures
  if (clocksOpen) {
    await page.click("#clocks-toggle");
    await waitFor(page, "the clocks painted", () => document.getElementById("clocks-canvas").checkVisibility());
  }
  return { ...launched, page };
}

// The bare page: a canvas of the view's size that puts the recorded
// rectangles at their times, over and over, each time in a new colour.
async function barePage(mark, width, height, puts) {
  const launched = await launch(mark);
  const page = await launched.browser.newPage({ viewport });
  await page.setContent(`<body style="margin:0;background:#000"><canvas id="bare" width="${width}" height="${height}"
    style="width:${width}px;height:${height}px"></canvas></body>`);
  await page.evaluate(([w, h, recorded]) => {
    const context = document.getElementById("bare").getContext("2d", { alpha: false });
    const image = context.createImageData(w, h), words = new Uint32Array(image.data.buffer);
    const first = recorded[0][0], length = recorded[recorded.length - 1][0] - first + 1000 / 60;
    let start = performance.now(), next = 0, loop = 0;
    const frame = (now) => {
      while (next < recorded.length && recorded[next][0] - first <= now - start) {
        const [, x, y, rw, rh] = recorded[next++];
        words.fill(0xFF000000 | (loop * 0x010203 + next) & 0xFFFFFF, y * w + x, (y + rh - 1) * w + x + rw);
        context.putImageData(image, 0, 0, x, y, rw, rh);
      }
      if (next === recorded.length) {
        next = 0;
        loop++;
        start += length;
      }
      requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
  }, [width, height, puts]);
  return { ...launched, page };
}

const median = (values) => {
  const v = [...values].sort((a, b) => a - b), n = v.length;
  return n % 2 ? v[(n - 1) / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
};
const range = (values) => `${Math.min(...values).toPrecision(3)}-${Math.max(...values).toPrecision(3)}`;

async function main() {
  const rows = [];
  const row = (metric, figure, unit, limit, spread = "") => rows.push([metric, figure.toPrecision(4), unit, limit, spread]);

  const visits = [];
  for (let i = 0; i < 5; i++) visits.push(await firstVisit(i));
  const kB = visits.map((v) => v.bytes / 1000), firstPictures = visits.map((v) => v.firstPicture);
  // Each file of the folder once at most, the worker with them.
  const folder = fs.readdirSync(pageDir, { recursive: true }).map((f) => path.join(pageDir, f))
    .filter((f) => fs.statSync(f).isFile()).reduce((sum, f) => sum + fs.statSync(f).size, 0) / 1000;
  row("page, a first visit until the service worker keeps the page, sent, most of five", Math.max(...kB), "kB", "-",
      range(kB));
  row("page, a first visit, sent over the bytes of the page's folder and its worker, most of five",
      Math.max(...kB) / folder, "x", 1, range(kB.map((k) => k / folder)));
  row("page, a first visit, navigation to the first picture, median of five", median(firstPictures), "ms", 200,
      range(firstPictures));

  const server = await listen(pageDir, 0);
  const url = `http://127.0.0.1:${server.server.address().port}${subPath}`;
  const mark = (name) => `${name}-${process.pid}`;
  const plain = await animatingPage(url, mark("page"), false);
  const clocks = await animatingPage(url, mark("clocks"), true);
  // 4.5 s of the page's puts into its view, then the bare page replaying them.
  await plain.page.evaluate(() => { globalThis.zeltravViewPuts.length = 0; });
  await sleep(4500);
  const puts = await plain.page.evaluate(() => globalThis.zeltravViewPuts.slice());
  const view = await plain.page.evaluate(() => [document.getElementById("view").width, document.getElementById("view").height]);
  if (puts.length < 10) throw new Error(`the page put only ${puts.length} rectangles into its view in 4.5 s`);
  const bare = await barePage(mark("bare"), view[0], view[1], puts);
  // Each ratio's two turns come one after the other.
  const browsers = { clocks, plain, bare };
  for (const b of Object.values(browsers)) signal(b.root, "SIGSTOP");
  const cpu = { plain: [], clocks: [], bare: [] };
  try {
    for (let round = 0; round < rounds; round++) {
      // Forwards and backwards in turn, so that a load that grows or falls
      // weighs on each ratio's two turns alike.
      const order = Object.entries(browsers);
      for (const [name, b] of round % 2 ? order.reverse() : order) {
        signal(b.root, "SIGCONT");
        await sleep(1000);
        const t0 = drawingNs(b.root), s0 = process.hrtime.bigint();
        await sleep(turnSeconds * 1000);
        const spent = drawingNs(b.root) - t0, seconds = Number(process.hrtime.bigint() - s0) / 1e9;
        signal(b.root, "SIGSTOP");
        cpu[name].push(spent / 1e9 / seconds * 100);
      }
    }
  } finally {
    for (const b of Object.values(browsers)) signal(b.root, "SIGCONT");
  }
  const ratios = (a, b) => cpu[a].map((v, i) => v / cpu[b][i]);
  const clocksOverPage = ratios("clocks", "plain"), pageOverBare = ratios("plain", "bare");
  row("page with the two clocks open over the page, animating, renderers and GPU process, median of rounds",
      median(clocksOverPage), "x", 1.3, range(clocksOverPage));
  row("page over a bare page putting the same rectangles, animating, renderers and GPU process, median of rounds",
      median(pageOverBare), "x", 1.3, range(pageOverBare));
  for (const [name, label] of [["plain", "page"], ["clocks", "page with the two clocks open"], ["bare", "bare page"]]) {
    row(`${label}, animating, CPU of the renderers and GPU process, median of rounds`, median(cpu[name]), "%", "-",
        range(cpu[name]));
  }
  for (const b of Object.values(browsers)) await b.browser.close();
  await server.stop();

  const out = rows.map((r) => r.join("\t") + "\n").join("");
  if (process.env.ZELTRAV_BENCH_ROWS) fs.appendFileSync(process.env.ZELTRAV_BENCH_ROWS, out);
  else process.stdout.write(out);
  console.log(`page: first visits ${kB.map((k) => k.toFixed(0)).join(" ")} kB, first pictures ` +
              `${firstPictures.map((t) => t.toFixed(0)).join(" ")} ms; CPU % a round, page ` +
              `${cpu.plain.map((v) => v.toFixed(2)).join(" ")}, with clocks ${cpu.clocks.map((v) => v.toFixed(2)).join(" ")}, ` +
              `bare ${cpu.bare.map((v) => v.toFixed(2)).join(" ")}; ${puts.length} puts in 4.5 s`);
}

await main();
