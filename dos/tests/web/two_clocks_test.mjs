// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The page's two light clocks without the page, against the textbook: the
// moving pulse runs gamma arm lengths per half tick at the speed of light,
// the counters part by the factor gamma, a restart takes both back to zero,
// and nothing drifts over a million ticks. The numbers under the clocks
// count each tick with the time that shows it; the picture follows the
// moving clock, and nothing restarts while the run goes on.
//
// node two_clocks_test.mjs

import assert from "node:assert/strict";
import test from "node:test";

import { arm, height, lightClockAt, lorentzFactor, paintInto, restartPeriod, shownAt, track, twoClocksAt, vga, width }
  from "../../app/web/page/two_clocks_model.js";

// Each check is a case of node's test runner, which reports and sets the exit code.
const check = (name, ok, detail = "") => test(name, () => assert.ok(ok, detail));
const near = (a, b, tolerance = 1e-9) => Math.abs(a - b) <= tolerance * (1 + Math.abs(b));

// v/c, rest-frame time, then the rest clock's ticks and height, the moving
// clock's ticks, height and place, its own time and the restarts so far.
const g09 = lorentzFactor(0.9), g005 = lorentzFactor(0.05), f06 = Math.fround(0.6), gf06 = lorentzFactor(f06);
const table = [
  ["start", 0.6, 0, 0, 0, 0, 0, 0, 0, 0],
  ["at rest, the mirror", 0, 1, 0, 1, 0, 1, 0, 1, 0],
  ["at rest, a million ticks", 0, 2e6, 1e6, 0, 1e6, 0, 0, 2e6, 0],
  ["0.6, rest at its mirror", 0.6, 1, 0, 1, 0, 0.8, 0.6, 0.8, 0],
  ["0.6, moving at its mirror", 0.6, 1.25, 0, 0.75, 0, 1, 0.75, 1, 0],
  ["0.6, 5 ticks and 4", 0.6, 10, 5, 0, 4, 0, 6, 8, 0],
  // v/c as a float stores it, a little over 0.6: at t = 10 the moving
  // clock's fourth tick is still 2e-7 of its time away, past the tolerance.
  ["float 0.6 at 10, the fourth moving tick not yet", f06, 10, 5, 0, 3, 8 - 10 / gf06, 10 * f06, 10 / gf06, 0],
  ["float 0.6, 5 ticks and 4", f06, 10.5, 5, 0.5, 4, 10.5 / gf06 - 8, 10.5 * f06, 10.5 / gf06, 0],
  ["0.6, half a tick on", 0.6, 10.5, 5, 0.5, 4, 0.4, 6.3, 8.4, 0],
  ["0.6, both restarted", 0.6, 13, 0, 0.5, 0, 0.4, 0.3, 0.4, 1],
  ["-0.6 from the right end", -0.6, 10.5, 5, 0.5, 4, 0.4, 7.5 - 6.3, 8.4, 0],
  ["0.9", 0.9, 5, 2, 1, 1, 5 / g09 - 2, 4.5, 5 / g09, 0],
  ["0.05, long before its restart", 0.05, 149, 74, 1, 74, 149 / g005 - 148, 7.45, 149 / g005, 0],
];
for (const [name, beta, t, restTicks, restHeight, movingTicks, movingHeight, movingX, ownTime, runs] of table) {
  const c = twoClocksAt(t, beta, track);
  const ok = c.runs === runs && c.rest.ticks === restTicks && c.moving.ticks === movingTicks &&
             near(c.rest.height, restHeight) && near(c.moving.height, movingHeight) && near(c.moving.x, movingX) &&
             near(c.rest.x, 0) && near(c.rest.ownTime, c.runTime) && near(c.moving.ownTime, ownTime);
  check(`reading: ${name}`, ok, JSON.stringify(c));
}

// From the base to the mirror the moving pulse runs gamma arm lengths in
// gamma units of time; its way is straight, so fine steps add up the same.
for (const beta of [0, 0.05, 0.3, 0.6, -0.6, 0.9]) {
  const gamma = lorentzFactor(beta);
  for (const tick of [0, 7, 1000]) {
    const start = 2 * gamma * tick;
    const base = lightClockAt(start, beta), mirror = lightClockAt(start + gamma, beta);
    let path = 0, last = base;
    for (let i = 1; i <= 1000; i++) {
      const now = lightClockAt(start + gamma * i / 1000, beta);
      path += Math.hypot(now.x - last.x, now.height - last.height);
      last = now;
    }
    check(`half tick ${tick} at ${beta} is gamma arm lengths`, near(base.height, 0) && near(mirror.height, 1) &&
          near(Math.hypot(mirror.x - base.x, 1), gamma) && near(path, gamma), `${path} for ${gamma}`);
  }
}

// Without a restart the counters' ratio tends to gamma, within about gamma/ticks.
for (const beta of [0.05, 0.6, -0.8, 0.9]) {
  const gamma = lorentzFactor(beta);
  let lastError = 1;
  for (const t of [1e2, 1e4, 1e6]) {
    const c = twoClocksAt(t, beta, Infinity);
    const error = Math.abs(c.rest.ticks / c.moving.ticks - gamma);
    check(`counters part by gamma at ${beta}, t ${t}`, c.runs === 0 && error <= (gamma + 1) / c.moving.ticks &&
          error <= lastError, String(error));
    lastError = error;
  }
}

// A million ticks on, the clocks read as at the start of the run.
for (const beta of [0.6, -0.45]) {
  const gamma = lorentzFactor(beta);
  const far = twoClocksAt(2e6 * gamma, beta, Infinity);
  check(`a million moving ticks at ${beta}`, far.moving.ticks === 1e6 && far.moving.height < 1e-6 &&
        near(far.moving.x, beta * 2e6 * gamma), JSON.stringify(far));
  const period = restartPeriod(beta, track), runs = Math.trunc(2e6 / period);
  for (const tau of [0.25, 0.5, 2, 10.5]) {
    const early = twoClocksAt(tau, beta, track), late = twoClocksAt(runs * period + tau, beta, track);
    check(`run ${runs} at ${beta} reads as the first at ${tau}`, late.runs === runs &&
          late.rest.ticks === early.rest.ticks && late.moving.ticks === early.moving.ticks &&
          Math.abs(late.runTime - tau) < 1e-6 && Math.abs(late.moving.x - early.moving.x) < 1e-6 &&
          Math.abs(late.moving.height - early.moving.height) < 1e-6, JSON.stringify(late));
  }
}

// The restart comes at the track's end and takes both counters to zero.
const before = twoClocksAt(12.49, 0.6, track), after = twoClocksAt(12.51, 0.6, track);
check("the restart period is the track's crossing", restartPeriod(0.6, track) === 12.5 &&
      restartPeriod(-0.6, track) === 12.5 && restartPeriod(0, track) === Infinity);
check("both restart together at the end", before.moving.x > 7.49 && before.moving.x <= 7.5 && before.rest.ticks === 6 &&
      before.moving.ticks === 4 && after.moving.x < 0.01 && after.rest.ticks === 0 && after.moving.ticks === 0);
check("leftwards, from the right end", twoClocksAt(12.49, -0.6, track).moving.x < 0.01 &&
      twoClocksAt(12.51, -0.6, track).moving.x > 7.49);

// The numbers shown: v/c, rest-frame time, the clock, and its ticks and
// time as shown. A tick comes with the time shown reaching it, not with the
// pulse's return a twentieth of L/c later, nor a step after it.
const shownTable = [
  ["at rest, 1.94", 0, 1.94, "rest", 0, "1.9"],
  ["at rest, 1.96: 2.0 with its tick", 0, 1.96, "rest", 1, "2.0"],
  ["at rest, 2", 0, 2, "rest", 1, "2.0"],
  ["0.6 at 2.43, moving", 0.6, 2.43, "moving", 0, "1.9"],
  ["0.6 at 2.44, moving: 2.0 with its tick", 0.6, 2.44, "moving", 1, "2.0"],
  ["float 0.6 at 10: 8.0 with its fourth tick", f06, 10, "moving", 4, "8.0"],
  ["0.6 at 11.994: 12.0 with its sixth tick", 0.6, 11.994, "rest", 6, "12.0"],
];
for (const [name, beta, t, clock, ticks, time] of shownTable) {
  const shown = shownAt(t, beta)[clock];
  check(`shown: ${name}`, shown.ticks === ticks && shown.time === time, JSON.stringify(shown));
}

// At every thousandth of L/c (a frame of the default play speed) over
// thirty L/c, a clock's ticks are its time shown halved and cut, each tick
// one at a time, never back to none: the clocks run on.
for (const beta of [0, 0.05, f06, -0.8, 0.9]) {
  const counted = { rest: 0, moving: 0 };
  let fault = "";
  for (let frame = 0; frame <= 30000 && fault === ""; frame++) {
    const shown = shownAt(frame / 1000, beta);
    if (shown.clocks.runs !== 0) fault = `frame ${frame}: restarted`;
    for (const clock of ["rest", "moving"]) {
      const { ticks, time } = shown[clock];
      if (ticks !== Math.floor(Number(time) / 2 + 1e-9) || ticks < counted[clock] || ticks > counted[clock] + 1) {
        fault = `frame ${frame}, ${clock} after ${counted[clock]} ticks: ${ticks} at ${time}`;
      }
      counted[clock] = ticks;
    }
  }
  check(`the ticks shown at ${beta} are the time shown halved, one at a time`, fault === "", fault);
}

// The picture follows the moving clock: at every speed up to 0.9, ten rest
// ticks and more with the moving clock on the strip, which it crosses first
// and where it then stays while the ground runs on under it.
for (const beta of [0.05, 0.3, f06, 0.9, -0.9, -0.45]) {
  for (const t of [20, 20.5, 100, 1e4]) {
    const { clocks: c, followed: f } = shownAt(t, beta);
    const ok = c.runs === 0 && c.rest.ticks === Math.floor(t / 2) && c.rest.ticks >= 10 && f.shown >= 0 &&
      f.shown <= track && near(f.ground - f.scroll, f.shown) &&
      near(f.shown, beta > 0 ? Math.min(beta * t, track) : Math.max(track + beta * t, 0));
    check(`followed at ${beta}, t ${t}`, ok, JSON.stringify({ c, f }));
  }
}

// The picture at v/c 0.9 after ten rest ticks: the moving clock on the
// strip, the ground's marks run on with it, nothing of the strip left of it.
const at = (words, x, y) => words[y * width + x];
const word = (i) => (0xFF000000 | (vga[i][2] << 16) | (vga[i][1] << 8) | vga[i][0]) >>> 0;
const picture = new Uint32Array(width * height);
paintInto(picture, 20, 0.9);
const f = shownAt(20, 0.9).followed, movingX = 128 + Math.round(f.shown * arm);
check("at 0.9 after ten ticks the strip has run 10.5 arm lengths", near(f.scroll, 10.5) && near(f.shown, track));
check("the moving clock is on the strip at its end", at(picture, movingX, 16 - 2 - 3) === word(11) &&
      at(picture, movingX - 12, 50) === word(3));
const mark = 128 + Math.round((15 - 10.5) * arm);
check("the ground's mark at 15 arm lengths is shown at 4.5", at(picture, mark, 88) === word(8) &&
      at(picture, 128, 88) === word(0));
let outside = 0;
for (let y = 0; y < height; y++) for (let x = 69; x < 116; x++) outside += at(picture, x, y) !== word(0);
check("between the clocks nothing is drawn", outside === 0, String(outside));
