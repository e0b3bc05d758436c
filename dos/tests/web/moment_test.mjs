// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The moment on the screen: a lesson's link ?direct=1&vc=0.6&t=0 opens the
// page in step mode at t = 0, the headless runner's picture of the step key
// and its steps to that frame; the slider and the marks show their frames as
// those keys reach them, STEP goes on from the frame shown; "Verder vanaf
// hier" lets the frames run on, the time then shown at most 4 times a
// second; the caption on the saved picture carries the time; a moment
// outside the cycle is refused with its range; the copied address carries it.

import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";

import { canvasIndices, check, dutch, openPage, waitLimit, waitUntil } from "./harness.mjs";
import { difference, indicesOfPng, paletteIndices, readPng } from "./images.mjs";

// The headless runner's pictures of v/c 0.6, step mode begun at the
// cycle's first frame and stepped to each frame asked for.
function headlessShots(headlessRunner, workDir, frames) {
  const shots = new Map();
  const lines = ["key F1", "polls 1", "key F1", "polls 1"];
  for (let i = 0; i < 12; i++) lines.push("key +");
  lines.push("key s", "polls 13");
  let at = 0;
  for (const frame of [...frames].sort((a, b) => a - b)) {
    for (; at < frame; at++) lines.push("key s", "polls 1");
    const file = path.join(workDir, `frame-${frame}.png`);
    lines.push(`shot ${file}`);
    shots.set(frame, file);
  }
  const script = path.join(workDir, "moment.script");
  fs.writeFileSync(script, lines.join("\n") + "\n");
  execFileSync(headlessRunner, [script], { encoding: "utf8", timeout: 60000, env: dutch });
  return new Map([...shots].map(([frame, file]) => [frame, indicesOfPng(file)]));
}

export default async function moment({ browser, url, headlessRunner, workDir }) {
  const shots = headlessShots(headlessRunner, workDir, [0, 400, 401, 1000, 1999]);
  const { context, page, errors } = await openPage(browser, url + "?direct=1&vc=0.6&t=0",
                                                   { viewport: { width: 1000, height: 1000 } }, { fast: 1 });
  await page.evaluate(async () => { globalThis.pageMoment = (await import("./moment.js")).moment; });
  const state = () => page.evaluate(() => globalThis.pageMoment.state);
  // The program waits in step mode at `frame`, the bar's controls usable.
  const waitingAt = (frame, what) => waitUntil(page, `${what}: the key wait at frame ${frame}`, (n) => {
    const s = globalThis.pageMoment.state;
    return s.last !== null && s.last.waiting && s.last.frame === n && !document.getElementById("moment-slider").disabled;
  }, frame);
  const sameAs = async (frame, what) => {
    const diff = difference(await canvasIndices(page), shots.get(frame));
    check(`${what}: the canvas is the headless runner's at frame ${frame}`, diff === "", diff);
  };

  await waitingAt(1000, "the lesson's link");
  await sameAs(1000, "the link ?direct=1&vc=0.6&t=0");
  const line = () => page.locator("#moment-time").textContent();
  check("the bar under the screen says the moment", (await line()) === "Moment in beeld: t = 0.000, beeld 1000 van 1999",
        await line());
  check("\"Wat je ziet\" says it too", (await page.locator("#figures-moment").textContent()) === await line());
  const view = await page.locator("#view").boundingBox(), bar = await page.locator("#moment").boundingBox();
  check("the bar is under the screen, which keeps its size", bar.y >= view.y + view.height && view.height === 750,
        `view ${JSON.stringify(view)}, bar ${JSON.stringify(bar)}`);
  const marks = await page.locator("#moment-marks button").allTextContents();
  check("the marks carry their times", JSON.stringify(marks) === JSON.stringify(
    ["Uitzenden\nt = -1.25", "Tijd nul\nt = 0.00", "Eerste weerkaatsing\nt = -0.75", "Laatste weerkaatsing\nt = +0.75",
     "Terug in het midden\nt = +1.25"]), JSON.stringify(marks));
  check("the frames' times are the program's", (await state()).times === 2000 && (await state()).last.frames === 2000,
        JSON.stringify(await state()));

  // The slider back to 400, then STEP: frame 401, on from there.
  await page.locator("#moment-slider").evaluate((s) => {
    s.value = "400";
    s.dispatchEvent(new Event("input", { bubbles: true }));
  });
  await waitingAt(400, "the slider at 400");
  await sameAs(400, "the slider");
  await page.locator("#keys button[data-key=s]").click();
  await waitingAt(401, "STEP after the slider");
  await sameAs(401, "STEP after the slider");
  for (const [mark, frame] of [["emission", 0], ["back", 1999], ["firstReflection", 400], ["zero", 1000]]) {
    await page.locator(`#moment-marks button[data-mark=${mark}]`).click();
    await waitingAt(frame, `the mark ${mark}`);
    await sameAs(frame, `the mark ${mark}`);
  }

  // The caption under the saved picture, the screen's own pixels above it.
  await page.locator("#moment-caption").click();
  const download = page.waitForEvent("download", { timeout: waitLimit });
  await page.locator("#save-picture").click();
  const png = readPng(fs.readFileSync(await (await download).path()));
  const top = paletteIndices({ width: 640, height: 480, rgb: png.rgb });
  check("with the caption the PNG is the screen over a strip with the time", png.width === 640 && png.height === 504 &&
        difference(top, await canvasIndices(page)) === "", `${png.width}x${png.height}`);
  await page.locator("#moment-caption").click();

  // The copied address carries the moment.
  const query = await page.evaluate(async () => (await import("./bridge.js")).program.settingsQuery());
  check("the address of a pause carries its moment", query === "vc=0.60&direct=1&t=0.00", query);

  // Going on: the frames run from 1000, the time shown at most every 250 ms.
  const startFrame = await page.evaluate(() => {
    globalThis.momentChanges = [];
    new MutationObserver(() => globalThis.momentChanges.push(performance.now()))
      .observe(document.getElementById("figures-moment"), { childList: true, characterData: true, subtree: true });
    globalThis.zeltravTest.fast = 0;
    return globalThis.zeltravTest.frames;
  });
  await page.locator("#moment-go-on").click();
  await waitUntil(page, "six changes of the running time", () => globalThis.momentChanges.length >= 6);
  const changes = await page.evaluate(() => globalThis.momentChanges);
  const gaps = changes.slice(1).map((t, i) => t - changes[i]);
  check("running, the time changes at most 4 times a second", gaps.every((g) => g >= 249), gaps.join(", "));
  // The program's frames since it went on, against the frame of the cycle it tells (2000 a cycle).
  const running = await page.evaluate(() => ({ drawn: globalThis.zeltravTest.frames, ...globalThis.pageMoment.state.last }));
  const expected = (1000 + running.drawn - startFrame) % 2000;
  check("it runs on from the frame shown, still in step mode", !running.waiting && running.stepMode &&
        Math.abs(running.frame - expected) <= 1 && (await page.locator("#moment-slider").isDisabled()),
        `${JSON.stringify(running)}, expected frame ${expected}`);
  check("no page errors with the moment", errors.length === 0, errors.join("; "));
  await context.close();

  // A moment past the cycle's end is refused with the range of its settings.
  const refused = await openPage(browser, url + "?direct=1&vc=0.6&standpunt=bewegend&t=1.5",
                                 { viewport: { width: 1280, height: 800 } }, { fast: 1 });
  await waitUntil(refused.page, "the refusal", () => !document.getElementById("settings-message").hidden);
  const said = await refused.page.locator("#settings-message-text").textContent();
  check("t past the cycle is refused with its range", said ===
        "Het adres vraagt t=1.5, maar het moment kan alleen t' van -1.00 tot 1.00, op 2 decimalen zijn. " +
        "De pagina begint met de standaardinstellingen.", said);
  await refused.context.close();
}
