// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// Events picked on the screen at v/c 0.60, held at a frame: nothing of it
// before a pick; a click on the reflection at the front of the ring and one
// on the reflection at x' = 0 read in "Wat je ziet" in both frames, with the
// same t' and 0.75 apart in t; their marks in the page's own canvas, never
// in the program's, and in the saved picture only while shown; the key list
// hides them, the button clears them and the view is as before, a new v/c
// clears them; on a phone a tap picks and opens the panel.

import { canvasIndices, check, legendShown, openPage, setHook, waitUntil } from "./harness.mjs";
import { palette, paletteIndices, readPng } from "./images.mjs";

const lightRed = palette[12];

// Where the view shows an event of the picture (in the page's CSS pixels),
// and the screen pixel it lands on.
export const eventOnScreen = (page, kind, ray) => page.evaluate(async ([kind, ray]) => {
  const model = await import("./events_model.js");
  const { events } = await import("./events.js");
  const { layout } = await import("./layout.js");
  const r = events.state.report;
  const view = { beta: r.beta, yU: r.yU, yV: r.yV, view3D: r.view3D, fromMoving: r.fromMoving, time: 0 };
  const e = model.shownEvents(view).find((s) => s.kind === kind && s.ray === ray);
  const at = model.project(e.rest, view);
  const pixel = model.pixelOf({ left: r.worldLeft, top: r.worldTop, right: r.worldRight, bottom: r.worldBottom }, at.u, at.v);
  const p = layout.picture, ratio = devicePixelRatio, box = document.getElementById("view").getBoundingClientRect();
  return { pixel, x: box.left + (p.left + (pixel.x + 0.5) * p.width / 640) / ratio,
           y: box.top + (p.top + (pixel.y + 0.5) * p.height / 480) / ratio };
}, [kind, ray]);

const state = (page) => page.evaluate(async () => (await import("./events.js")).events.state);
const readout = (page) => page.locator("#events p").allTextContents();
// The marks' canvas at a device pixel of the view: [r, g, b, a].
const markAt = (page, x, y) => page.evaluate(([x, y]) =>
  [...document.getElementById("marks").getContext("2d").getImageData(x, y, 1, 1).data], [x, y]);
const devicePixelOf = (page, pixel) => page.evaluate(async (pixel) => {
  const p = (await import("./layout.js")).layout.picture;
  return { x: p.left + Math.ceil(pixel.x * p.width / 640), y: p.top + Math.ceil(pixel.y * p.height / 480) };
}, pixel);

// The screen at v/c 0.60, held at a frame of its cycle.
async function heldAtSixTenths(page) {
  await legendShown(page);
  await page.keyboard.press("F1");
  await page.keyboard.press("F1");
  for (let i = 0; i < 12; i++) await page.keyboard.press("+");
  await waitUntil(page, "the report of v/c 0.60", () => document.getElementById("figures").textContent.includes("1.250"));
  await holdAhead(page);
}

// A hold ahead of the frame the program is at, set in one step while the
// program stands between two of its frames.
async function holdAhead(page) {
  const frame = await page.evaluate(() => {
    const h = globalThis.zeltravTest;
    h.holdAt = h.frames + 300;
    return h.holdAt;
  });
  await waitUntil(page, `the hold at frame ${frame}`, (n) => globalThis.zeltravTest.held === n, frame);
}

export default async function events({ browser, url }) {
  const { context, page, errors } = await openPage(browser, url, { viewport: { width: 1280, height: 800 } },
                                                   { clockMs: 43200000, fast: 1 });
  const downloads = [];
  page.on("download", (d) => downloads.push(d));
  await heldAtSixTenths(page);
  const stage = () => page.locator("#stage").screenshot();
  const before = { canvas: await canvasIndices(page), stage: await stage() };
  check("before a pick no mark and no readout", (await page.locator("#marks").isHidden()) &&
        (await page.locator("#events").isHidden()));

  const front = await eventOnScreen(page, "reflection", 0), side = await eventOnScreen(page, "reflection", 9);
  const ringNear = (pixel) => [-1, 0, 1].some((dy) => [-1, 0, 1].some((dx) =>
    "5d".includes(before.canvas[(pixel.y + dy) * 640 + pixel.x + dx])));
  check("the two reflections lie on the magenta curve the program drew", ringNear(front.pixel) && ringNear(side.pixel),
        JSON.stringify([front.pixel, side.pixel]));
  await page.mouse.click(front.x, front.y);
  await page.mouse.click(side.x, side.y);
  const picked = await state(page);
  check("two clicks pick the front's reflection and the one at x' = 0",
        JSON.stringify(picked.picks.map((p) => [p.kind, p.ray])) === JSON.stringify([["reflection", 0], ["reflection", 9]]),
        JSON.stringify(picked.picks));
  const lines = await readout(page);
  const wanted = [
    "Gebeurtenissen",
    "Gebeurtenis 1 (○): de reflectie van straal 0 (0°)",
    "ruststelsel: x = 1.250, y = 0.000, t = 0.750",
    "bewegend stelsel: x' = 1.000, y' = 0.000, t' = 0.000",
    "Gebeurtenis 2 (□): de reflectie van straal 9 (90°)",
    "ruststelsel: x = 0.000, y = 1.000, t = 0.000",
    "bewegend stelsel: x' = 0.000, y' = 1.000, t' = 0.000",
    "Δt = -0.750, Δt' = 0.000 (de tweede min de eerste)",
    "Dezelfde t' en een andere t: gelijktijdig in het bewegende stelsel, niet in het ruststelsel.",
  ];
  check("\"Wat je ziet\" reads both in both frames and says they share t', not t",
        JSON.stringify(lines.slice(0, wanted.length)) === JSON.stringify(wanted), lines.join(" | "));

  // The marks: the page's canvas has them, around each event's pixel; the program's canvas is as it was.
  check("the program's canvas is untouched by the picks", (await canvasIndices(page)) === before.canvas);
  const centre = await devicePixelOf(page, front.pixel), ring = await devicePixelOf(page, { x: front.pixel.x + 5, y: front.pixel.y });
  const atCentre = await markAt(page, centre.x, centre.y), onRing = await markAt(page, ring.x, ring.y);
  check("the first mark is a ring in light red around the event, which stays free",
        atCentre[3] === 0 && JSON.stringify(onRing) === JSON.stringify([...lightRed, 255]), `${atCentre} ${onRing}`);
  await page.locator("#save-picture").click();
  while (downloads.length < 1) await page.waitForEvent("download", { timeout: 30000 });
  const saved = paletteIndices(readPng(await (await import("node:fs")).promises.readFile(await downloads[0].path())));
  let changed = 0, offMark = 0;
  for (let i = 0; i < saved.length; i++) {
    if (saved[i] === before.canvas[i]) continue;
    changed++;
    if (saved[i] !== "c") offMark++;
  }
  check("the saved picture is the canvas with the marks' pixels in light red", changed >= 40 && offMark === 0,
        `${changed} pixels differ, ${offMark} of them not light red`);

  // The key list hides the marks; back in the animation they show again.
  await setHook(page, "holdAt", -1);
  await page.keyboard.press("F1");
  await waitUntil(page, "the key list, the marks hidden", () => document.getElementById("marks").hidden);
  await page.keyboard.press("F1");
  await waitUntil(page, "the marks back with the animation", () => !document.getElementById("marks").hidden);
  await holdAhead(page);
  await page.locator("#events-clear").click();
  check("the button clears the picks, their marks and their readout", (await state(page)).picks.length === 0 &&
        (await page.locator("#marks").isHidden()) && (await page.locator("#events").isHidden()));

  // A third pick starts over; a new v/c clears.
  for (const e of [front, side, front]) await page.mouse.click(e.x, e.y);
  check("a third pick starts over", (await state(page)).picks.length === 1);
  await setHook(page, "holdAt", -1);
  await page.keyboard.press("+");
  await waitUntil(page, "the report of v/c 0.65", () => document.getElementById("figures").textContent.includes("1.316"));
  check("a new v/c clears the picks", (await state(page)).picks.length === 0 && (await page.locator("#marks").isHidden()));

  // In 2D a dot of the front at the moment on the screen: one that stands
  // apart from every other event, on the program's yellow.
  await page.keyboard.press("0");
  await waitUntil(page, "the space view's report", async () =>
    (await import("./events.js")).events.state.report.view3D === false);
  // Off the x axis, which the centre's way covers; held at another frame
  // while the dots are too close together, at most eight times.
  const dotApart = () => page.evaluate(async () => {
    const model = await import("./events_model.js");
    const { program } = await import("./bridge.js");
    const r = (await import("./events.js")).events.state.report;
    const moment = program.sceneMoment();
    const view = { beta: r.beta, yU: r.yU, yV: r.yV, view3D: false, fromMoving: r.fromMoving, time: moment };
    const world = { left: r.worldLeft, top: r.worldTop, right: r.worldRight, bottom: r.worldBottom };
    const all = model.shownEvents(view).map((e) => ({ ...e, at: model.project(e.rest, view) }));
    const apart = all.filter((e) => e.kind === "frontDot" && e.ray % 18 !== 0).find((e) => all.every((o) => o === e ||
      Math.hypot(o.at.u - e.at.u, o.at.v - e.at.v) > model.pixelsToLength(world, 4)));
    return apart && { ray: apart.ray, t: apart.rest.t, moment, pixel: model.pixelOf(world, apart.at.u, apart.at.v) };
  });
  let dot = null;
  for (let tries = 0; tries < 8 && !dot; tries++) {
    if (tries > 0) await setHook(page, "holdAt", -1);
    await holdAhead(page);
    dot = await dotApart();
  }
  if (dot) {
    const canvas = await canvasIndices(page);
    const yellowNear = [-1, 0, 1].some((dy) => [-1, 0, 1].some((dx) =>
      canvas[(dot.pixel.y + dy) * 640 + dot.pixel.x + dx] === "e"));
    check("the dot of the front at the program's moment is where the program drew it", yellowNear, JSON.stringify(dot));
    const at = await page.evaluate(async (pixel) => {
      const p = (await import("./layout.js")).layout.picture, box = document.getElementById("view").getBoundingClientRect();
      return { x: box.left + (p.left + (pixel.x + 0.5) * p.width / 640) / devicePixelRatio,
               y: box.top + (p.top + (pixel.y + 0.5) * p.height / 480) / devicePixelRatio };
    }, dot.pixel);
    await page.mouse.click(at.x, at.y);
    const [pick] = (await state(page)).picks;
    check("a click on it picks that dot, at that moment", pick && pick.kind === "frontDot" && pick.ray === dot.ray &&
          pick.rest.t === dot.t, JSON.stringify([pick, dot]));
  } else {
    check("a dot of the front stands apart from the other events", false, "none found");
  }
  check("no page errors with picked events", errors.length === 0, errors.join("; "));
  await context.close();

  // Held again at 0.60, a clear leaves the stage as before its picks: the
  // same screenshot, pixel for pixel.
  {
    const again = await openPage(browser, url, { viewport: { width: 1280, height: 800 } }, { clockMs: 43200000, fast: 1 });
    await heldAtSixTenths(again.page);
    const plain = await again.page.locator("#stage").screenshot();
    const e = await eventOnScreen(again.page, "reflection", 18);
    await again.page.mouse.click(e.x, e.y);
    const marked = await again.page.locator("#stage").screenshot();
    await again.page.locator("#events-clear").click();
    const cleared = await again.page.locator("#stage").screenshot();
    check("the marks show on the stage and go without a trace", !marked.equals(plain) && cleared.equals(plain));
    await again.context.close();
  }

  const phone = await openPage(browser, url,
    { viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true, deviceScaleFactor: 2 }, { clockMs: 43200000 });
  await heldAtSixTenths(phone.page);
  check("on a phone the panel starts closed", !(await phone.page.locator("#figures").evaluate((e) => e.open)));
  const rear = await eventOnScreen(phone.page, "reflection", 18);
  await phone.page.touchscreen.tap(rear.x, rear.y);
  const tapped = await state(phone.page);
  check("a tap picks the rear's reflection and opens the panel",
        tapped.picks.length === 1 && tapped.picks[0].ray === 18 && (await phone.page.locator("#figures").evaluate((e) => e.open)),
        JSON.stringify(tapped.picks));
  check("no page errors on the phone", phone.errors.length === 0, phone.errors.join("; "));
  await phone.context.close();
}
