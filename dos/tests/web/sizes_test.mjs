// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The screen's size whatever else the page shows: with the clocks open on
// a 1024x768 window it keeps at least its 640x480 (the clocks below it, the
// page scrolling to them); held sideways on a phone with the clocks open
// every button of the column can be reached and pressed; on laptop windows
// the page's buttons stay in view with "Wat je ziet" open while the
// animation runs; and at device pixel ratios 1 to 3, on stages of a
// fractional CSS height, every device pixel of the picture is one of the
// palette's colours.

import { check, legendShown, openPage, waitUntil } from "./harness.mjs";
import { palette, readPng } from "./images.mjs";

const buttonIds = ["fullscreen", "save-picture", "record-cycle", "whole-pixels", "clocks-toggle", "copy-address", "palette"];

// A button scrolled to, wholly in the window and the element at its middle.
function reachable(page, selector) {
  return page.locator(selector).evaluate((b) => {
    b.scrollIntoView({ block: "nearest", inline: "nearest" });
    const r = b.getBoundingClientRect();
    const inWindow = r.left >= 0 && r.top >= 0 && r.right <= innerWidth + 0.5 && r.bottom <= innerHeight + 0.5;
    const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
    return { ok: inWindow && r.width >= 40 && r.height >= 40 && (hit === b || b.contains(hit)),
             box: `${Math.round(r.left)},${Math.round(r.top)} ${Math.round(r.width)}x${Math.round(r.height)}` };
  });
}

async function clocksBesideOrBelow(browser, url) {
  const cases = [
    { name: "1024x768", options: { viewport: { width: 1024, height: 768 } } },
    { name: "1024x768 at 1.25", options: { viewport: { width: 819, height: 614 }, deviceScaleFactor: 1.25 } },
    { name: "phone 844x390", options: { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, isMobile: true,
                                         hasTouch: true }, sideways: true },
  ];
  for (const c of cases) {
    const { context, page, errors } = await openPage(browser, `${url}?direct=1&vc=0.6`, c.options, { clockMs: 43200000 });
    await waitUntil(page, "the animation", () => globalThis.zeltravTest.frames >= 10);
    await page.locator("#clocks-toggle").click();
    await waitUntil(page, "the clocks drawn", async () => (await import("./two_clocks.js")).clocks.state.paints > 0);
    const m = await page.evaluate(async () => {
      const { layout } = await import("./layout.js");
      const view = document.getElementById("view").getBoundingClientRect();
      const clocks = document.getElementById("clocks-canvas").getBoundingClientRect();
      return { picture: layout.picture, ratio: devicePixelRatio, viewBottom: view.top + layout.picture.top / devicePixelRatio +
               layout.picture.height / devicePixelRatio, clocksTop: clocks.top, clocksWidth: clocks.width };
    });
    check(`${c.name}, the clocks open: the screen at least 640x480 device pixels`,
          m.picture.width >= 640 && m.picture.height >= 480, `${m.picture.width}x${m.picture.height}`);
    check(`${c.name}, the clocks open: the clocks below the screen, at least 320 pixels wide`,
          m.clocksTop >= m.viewBottom - 0.5 && m.clocksWidth * m.ratio >= 320, JSON.stringify(m));
    for (const id of buttonIds) {
      const r = await reachable(page, `#${id}`);
      check(`${c.name}, the clocks open: #${id} can be reached and pressed`, r.ok, r.box);
    }
    if (c.sideways) {
      for (const key of await page.locator("#keys button").all()) {
        const r = await key.evaluate((b) => {
          const box = b.getBoundingClientRect();
          return { ok: box.width >= 40 && box.height >= 40, box: `${Math.round(box.width)}x${Math.round(box.height)}` };
        });
        if (!r.ok) check(`${c.name}, the clocks open: every key at least 40x40`, false, r.box);
      }
      await page.locator("#clocks-toggle").tap();
      check(`${c.name}: the button closes the clocks again`, await page.locator("#clocks").isHidden());
    }
    check(`${c.name}: no page errors`, errors.length === 0, errors.join("; "));
    await context.close();
  }
}

async function buttonsWithThePanel(browser, url) {
  for (const [width, height] of [[1280, 800], [1366, 768], [1440, 900]]) {
    const name = `${width}x${height}`;
    const { context, page, errors } = await openPage(browser, `${url}?direct=1&vc=0.6&lorentz=1`,
                                                     { viewport: { width, height } }, { clockMs: 43200000 });
    await waitUntil(page, "the animation", () => globalThis.zeltravTest.frames >= 50);
    await waitUntil(page, "the panel's figures", () => document.querySelector("#figures .legend") !== null);
    const open = await page.locator("#figures").evaluate((d) => d.open);
    const shown = await page.evaluate((ids) => ids.map((id) => {
      const b = document.getElementById(id), r = b.getBoundingClientRect();
      const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
      return r.top >= 0 && r.bottom <= innerHeight && (hit === b || b.contains(hit)) ? "" : `${id} at ${Math.round(r.top)}`;
    }).filter((s) => s), buttonIds);
    check(`${name}, "Wat je ziet" ${open ? "open" : "closed"}: every page button in view`, shown.length === 0,
          shown.join(", "));
    check(`${name}: no page errors`, errors.length === 0, errors.join("; "));
    await context.close();
  }
}

// The picture's device pixels in a screenshot of the stage: each one of the
// palette's colours. The window's height leaves a stage of a fractional
// height at most ratios (the keys' captions, the licence's lines).
async function wholeDevicePixels(browser, url) {
  const colours = new Set(palette.map(([r, g, b]) => (r << 16) | (g << 8) | b));
  for (const ratio of [1, 1.25, 1.5, 2, 3]) {
    for (const [width, height] of [[1024, 768], [1000, 700]]) {
      const name = `${width}x${height} at ${ratio}`;
      const { context, page, errors } = await openPage(browser, `${url}?direct=1&vc=0.6&lorentz=1`,
                                                       { viewport: { width, height }, deviceScaleFactor: ratio },
                                                       { clockMs: 43200000, holdAt: 300 });
      await waitUntil(page, "the hold at frame 300", () => globalThis.zeltravTest.held === 300);
      // A stage of a fractional CSS height for certain.
      await page.addStyleTag({ content: "#figures summary { min-height: 44.37px; }" });
      await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
      const box = await page.evaluate(async () => {
        const { layout } = await import("./layout.js");
        const s = document.getElementById("stage").getBoundingClientRect();
        return { stage: [s.left, s.top, s.width, s.height], picture: layout.picture };
      });
      const shot = readPng(await page.screenshot());
      const p = box.picture;
      let off = 0;
      for (let y = p.top; y < p.top + p.height; y++)
        for (let x = p.left; x < p.left + p.width; x++) off += colours.has(shot.rgb(x, y)) ? 0 : 1;
      check(`${name}: every device pixel of the picture one of the 16 colours (stage ${box.stage[3]} CSS px high)`,
            off === 0 && p.width >= 640, `${off} off, picture ${p.width}x${p.height}`);
      check(`${name}: no page errors`, errors.length === 0, errors.join("; "));
      await context.close();
    }
  }
}

export default async function sizes({ browser, url }) {
  await clocksBesideOrBelow(browser, url);
  await buttonsWithThePanel(browser, url);
  await wholeDevicePixels(browser, url);
}
