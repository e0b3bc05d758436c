// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The page's states against the headless runner's: one script of keys and
// frames for both, and at each of its shots the page's canvas is the
// runner's shot, to the pixel. Also the paced cycle's length, the step key,
// the beep at a limit, the keys the page keeps from the browser, Esc's end
// and the restart.

import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";

import { canvasIndices, check, dutch, hook, legendShown, openPage, setHook, waitLimit, waitUntil } from "./harness.mjs";
import { difference, indicesOfPng } from "./images.mjs";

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

export default async function states({ browser, url, headlessRunner, workDir }) {
  const shotDir = path.join(workDir, "headless-shots");
  fs.mkdirSync(shotDir, { recursive: true });
  const scriptFile = path.join(workDir, "states.script");
  fs.writeFileSync(scriptFile, headlessScript(shotDir));
  const out = execFileSync(headlessRunner, [scriptFile], { encoding: "utf8", timeout: 60000, env: dutch });
  const headlessOutcome = { ended: /^ended /.test(out), beeps: Number((/beeps (\d+)/.exec(out) || [])[1]) };

  const { context, page, errors } = await openPage(browser, url, { viewport: { width: 1280, height: 800 } },
                                                   { clockMs: 43200000, fast: 1 });
  await legendShown(page);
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
  await page.evaluate(async () => { globalThis.pageOfTest = (await import("./page.js")).page; });
  await waitUntil(page, `${expectedBeeps} tones sounded`, (n) => globalThis.pageOfTest.tonesSounded >= n, expectedBeeps);
  await waitUntil(page, "the AudioContext at rest after the last tone", () => globalThis.pageOfTest.audio.state !== "running");
  const audio = await page.evaluate(() => [globalThis.pageOfTest.audio instanceof AudioContext,
                                           globalThis.pageOfTest.audio.state, globalThis.pageOfTest.tonesSounded]);
  check("the beep's AudioContext, made at the first key, sounds each tone and rests after it",
        audio[0] && audio[1] === "suspended" && audio[2] === expectedBeeps, JSON.stringify(audio));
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

  // The pace holds a frame to 2 ms at least; how much longer it takes on a
  // busy machine is bounded by the wait for the hold alone.
  console.log(`cycle time ${cycleSeconds.toFixed(2)} s (2000 frames paced in the page)`);
  check(`a paced default cycle takes its 2000 frames of 2 ms at least, and at most the wait's ${waitLimit / 1000} s`,
        cycleSeconds >= 3.99 && cycleSeconds <= waitLimit / 1000, `${cycleSeconds} s`);
}
