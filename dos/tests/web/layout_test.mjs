// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The page's layout in headless Chromium: the screen doubled with "whole
// pixels" and its pace after a pause; the screen fills its stage at 4:3 on
// laptops at 125 % and 150 % display scale and on a phone held either way,
// sharp between whole factors (every canvas pixel covers floor(s) or ceil(s)
// device pixels each way, and each device pixel is the canvas pixel of its
// row and column) and in exact blocks at whole factors; the "whole pixels"
// toggle and its memory; the phone layouts.

import { execFileSync } from "node:child_process";
import path from "node:path";

import { check, dutch, hook, legendShown, openPage, screenPicture, waitUntil } from "./harness.mjs";
import { indexOfColour, indicesOfPng, palette, readPng } from "./images.mjs";

// Every canvas pixel differs from its four neighbours, so runs of one colour
// along the picture's rows and columns are the canvas pixels.
const patternCode = "1 + (x % 3) + 5 * (y % 3)";
const patternColour = new Function("x", "y", `return ${patternCode};`);

async function drawPattern(page, palette) {
  await page.evaluate(([colours, code]) => new Promise((done) => {
    const colour = new Function("x", "y", `return ${code};`);
    const image = new ImageData(640, 480);
    for (let y = 0; y < 480; y++) {
      for (let x = 0; x < 640; x++) {
        const c = colours[colour(x, y)], o = 4 * (y * 640 + x);
        image.data.set([c[0], c[1], c[2], 255], o);
      }
    }
    import("./layout.js").then(({ layout }) => {
      layout.paintScreen(image, 0, 0, 640, 480);
      requestAnimationFrame(() => requestAnimationFrame(done));
    });
  }), [palette, patternCode]);
}

// The picture in a device-pixel screenshot: checks the sharpness rule and
// the black around it; returns the scale each way.
function checkPicture(check, name, shot, box, palette, exactFactor) {
  const rgbOf = (i) => (palette[i][0] << 16) | (palette[i][1] << 8) | palette[i][2];
  const runs = (count, length, at) => {
    const index = new Int32Array(length);
    let run = 0, start = 0, uneven = "";
    const shortest = Math.floor(length / count), longest = Math.ceil(length / count);
    for (let i = 1; i <= length; i++) {
      if (i === length || at(i) !== at(i - 1)) {
        const n = i - start;
        if (!(n === shortest || n === longest) || (exactFactor && n !== exactFactor)) {
          uneven ||= `canvas pixel ${run} covers ${n} device pixels`;
        }
        index.fill(run, start, i);
        run++;
        start = i;
      }
    }
    return { index, run, uneven };
  };
  const columns = runs(640, box.width, (x) => shot.rgb(box.left + x, box.top));
  const rows = runs(480, box.height, (y) => shot.rgb(box.left, box.top + y));
  check(`${name}: 640 columns and 480 rows of canvas pixels, each floor(s) or ceil(s) wide and high`,
        columns.run === 640 && rows.run === 480 && !columns.uneven && !rows.uneven,
        `${columns.run} columns, ${rows.run} rows; ${columns.uneven || rows.uneven}`);
  let wrong = 0, first = "";
  for (let y = 0; y < box.height; y++) {
    for (let x = 0; x < box.width; x++) {
      const want = rgbOf(patternColour(Math.min(columns.index[x], 639), Math.min(rows.index[y], 479)));
      if (shot.rgb(box.left + x, box.top + y) !== want && wrong++ === 0) first = `(${x}, ${y})`;
    }
  }
  check(`${name}: every device pixel is the canvas pixel of its row and column`, wrong === 0,
        `${wrong} differ, the first at ${first}`);
  const outside = [[box.left - 1, box.top], [box.left + box.width, box.top], [box.left, box.top - 1],
                   [box.left, box.top + box.height]].filter(([x, y]) => x >= 0 && y >= 0 && x < shot.width && y < shot.height);
  check(`${name}: black around the picture`, outside.every(([x, y]) => shot.rgb(x, y) === 0),
        JSON.stringify(outside.map(([x, y]) => shot.rgb(x, y).toString(16))));
}

// The picture and the view in device pixels, and the page's own measures.
function measures(page) {
  return page.evaluate(async () => {
    const { layout } = await import("./layout.js");
    const view = document.getElementById("view").getBoundingClientRect();
    const keys = [...document.querySelectorAll("#keys button")].map((b) => b.getBoundingClientRect());
    return { picture: layout.picture, viewWidth: document.getElementById("view").width,
             viewHeight: document.getElementById("view").height, viewLeft: view.left, viewTop: view.top,
             innerWidth, innerHeight, scrollWidth: document.documentElement.scrollWidth,
             scrollHeight: document.documentElement.scrollHeight,
             keysRight: Math.max(...keys.map((k) => k.right)), keysLeft: Math.min(...keys.map((k) => k.left)),
             keysBottom: Math.max(...keys.map((k) => k.bottom)), keyHeight: Math.min(...keys.map((k) => k.height)),
             licenceShown: document.getElementById("licence").getClientRects().length > 0 };
  });
}

async function fits(browser, url) {
  const phone = { hasTouch: true, isMobile: true };
  const cases = [
    { name: "1536x730 at 1.25", options: { viewport: { width: 1536, height: 730 }, deviceScaleFactor: 1.25 } },
    { name: "1280x610 at 1.5", options: { viewport: { width: 1280, height: 610 }, deviceScaleFactor: 1.5 } },
    { name: "phone 844x390", options: { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, ...phone },
      sideways: true },
    { name: "phone 390x844", options: { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, ...phone },
      upright: true },
    { name: "1400x768, 1.6", options: { viewport: { width: 1400, height: 768 } }, scale: 1.6 },
    { name: "1000x540 at 2, 2.25", options: { viewport: { width: 1000, height: 540 }, deviceScaleFactor: 2 }, scale: 2.25 },
  ];
  for (const c of cases) {
    const { context, page, errors } = await openPage(browser, url, c.options, { clockMs: 43200000 });
    await waitUntil(page, `the legend page on ${c.name}`, () => globalThis.zeltravTest && globalThis.zeltravTest.idles > 0);
    const ratio = c.options.deviceScaleFactor ?? 1;
    let m = await measures(page);
    const p = m.picture;
    const limiting = Math.max(p.width / m.viewWidth, p.height / m.viewHeight);
    check(`${c.name}: the picture is 4:3 and fits its stage, at least 98 % of its limiting side`,
          Math.abs(p.width * 3 - p.height * 4) <= 4 && p.width <= m.viewWidth && p.height <= m.viewHeight &&
          limiting >= 0.98, `${p.width}x${p.height} in ${m.viewWidth}x${m.viewHeight}`);
    if (c.scale) {
      check(`${c.name}: the scale is ${c.scale}`, p.width === 640 * c.scale && p.height === 480 * c.scale,
            `${p.width}x${p.height}`);
    }
    check(`${c.name}: nothing sticks out of the window`, m.scrollWidth <= m.innerWidth && m.scrollHeight <= m.innerHeight,
          `${m.scrollWidth}x${m.scrollHeight}`);
    if (c.sideways) {
      check(`${c.name}: the screen takes at least 85 % of the height`, p.height / ratio >= 0.85 * m.innerHeight,
            `${p.height / ratio} of ${m.innerHeight}`);
      check(`${c.name}: the keys in a column beside the screen`, m.keysLeft * ratio >= m.viewLeft * ratio + p.left + p.width - 1,
            `keys from ${m.keysLeft}, picture to ${(m.viewLeft * ratio + p.left + p.width) / ratio}`);
      check(`${c.name}: the licence behind a link`, !m.licenceShown);
      await page.locator("#licence-link").tap();
      check(`${c.name}: the link shows the licence`, (await measures(page)).licenceShown);
      // Full screen: the screen, the keys and the button that leaves it.
      await page.locator("#fullscreen").tap();
      await waitUntil(page, "full screen", () => document.fullscreenElement === document.getElementById("app"));
      const shown = await page.evaluate(() => [...document.querySelectorAll("#app button, #app a, #app p, #languages")]
        .filter((e) => e.getClientRects().length > 0 && !e.closest("#keys, .visually-hidden"))
        .map((e) => e.id || e.textContent));
      check(`${c.name}: full screen shows only the screen and the keys`, shown.join(" ") === "fullscreen",
            shown.join(" "));
      await page.locator("#fullscreen").tap();
      await waitUntil(page, "the end of full screen", () => document.fullscreenElement === null);
    }
    if (c.upright) {
      check(`${c.name}: the keys grow into the height below the screen`, m.keyHeight >= 60, `${m.keyHeight} px`);
    }

    await drawPattern(page, palette);
    const viewAt = { x: Math.round(m.viewLeft * ratio), y: Math.round(m.viewTop * ratio) };
    const shoot = async () => readPng(await page.screenshot());
    const at = (q) => ({ left: viewAt.x + q.left, top: viewAt.y + q.top, width: q.width, height: q.height });
    checkPicture(check, c.name, await shoot(), at(p), palette, 0);

    // Whole pixels: exact blocks of the largest whole factor, kept over a reload.
    if (!c.sideways && !c.upright) {
      await page.locator("#whole-pixels").click();
      m = await measures(page);
      const factor = Math.max(1, Math.min(Math.floor(m.viewWidth / 640), Math.floor(m.viewHeight / 480)));
      check(`${c.name}: whole pixels give the whole factor ${factor}`,
            m.picture.width === 640 * factor && m.picture.height === 480 * factor,
            `${m.picture.width}x${m.picture.height}`);
      checkPicture(check, `${c.name}, whole pixels`, await shoot(), at(m.picture), palette, factor);
      await page.reload();
      await legendShown(page);
      const again = await measures(page);
      check(`${c.name}: whole pixels are remembered`, again.picture.width === 640 * factor &&
            (await page.locator("#whole-pixels").getAttribute("aria-pressed")) === "true", `${again.picture.width}`);
      await page.locator("#whole-pixels").click();
      check(`${c.name}: and let go again`, (await measures(page)).picture.width === p.width);
    }
    check(`${c.name}: no page errors`, errors.length === 0, errors.join("; "));
    await context.close();
  }
}

// The screen on a large window with "whole pixels" on (remembered from an
// earlier visit): a whole factor, every canvas pixel a crisp block, black
// around it.
async function doubled(browser, url, legend) {
  const { context, page, errors } = await openPage(browser, url, { viewport: { width: 1400, height: 1200 } },
                                                   { clockMs: 43200000 });
  await page.addInitScript(() => localStorage.setItem("zeltravdos.wholePixels", "1"));
  await page.reload();
  await legendShown(page);
  const box = await screenPicture(page);
  check("the screen is doubled on a 1400x1200 window", box.width === 1280 && box.height === 960,
        `${box.width}x${box.height}`);
  const stage = await page.locator("#stage").boundingBox();
  const shot = readPng(await page.screenshot({ clip: stage }));
  const expected = legend;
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

export default async function layout({ browser, url, headlessRunner, workDir }) {
  const legendFile = path.join(workDir, "legend-page.png");
  execFileSync(headlessRunner, ["-"], { input: `shot ${legendFile}\n`, timeout: 60000, env: dutch });
  await doubled(browser, url, indicesOfPng(legendFile));
  await fits(browser, url);
}
