// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The moment on the page's screen without the page, against the textbook:
// a ring of radius L moving at v/c = beta reflects every ray at one
// moving-frame time, spread over 2 gamma beta L of rest-frame time, and the
// light is back 2 gamma L after its emission in the rest frame, 2 L in the
// moving frame. The frames' times are the program's single-precision sums.
//
// node moment_model_test.mjs

import assert from "node:assert/strict";
import test from "node:test";

import { cycleMarks, frameNearest, frameTimes, loopTime, shownTime, timeText } from "../../app/web/page/moment_model.js";

const near = (a, b, tolerance = 1e-6) => Math.abs(a - b) <= tolerance * (1 + Math.abs(b));
const f = Math.fround;
// What the program stores for v/c = beta: gamma, gammaLength and timeStep.
function cycle(beta, slowLite = 1000, unitLength = 95) {
  const gamma = f(1 / Math.sqrt(1 - f(beta) * f(beta)));
  const gammaLength = f(unitLength * gamma);
  return { beta: f(beta), unitLength, gammaLength, timeStep: f(gammaLength / f(slowLite)) };
}

for (const beta of [0.6, -0.85, 0.9, 0]) {
  test(`the marks at v/c ${beta} are the textbook's`, () => {
    const c = cycle(beta, 1000, 1);
    const gamma = c.gammaLength / c.unitLength;
    const rest = cycleMarks(c.beta, c.unitLength, c.gammaLength, false);
    const moving = cycleMarks(c.beta, c.unitLength, c.gammaLength, true);
    // The reflection of the ray at angle theta: at x = gamma L cos theta, t = beta x; t' = gamma (t - beta x) = 0.
    let earliest = Infinity, latest = -Infinity;
    for (let i = 0; i <= 36; i++) {
      const x = gamma * c.unitLength * Math.cos((10 * i * Math.PI) / 180), t = c.beta * x;
      assert.ok(near(gamma * (t - c.beta * x), 0));
      earliest = Math.min(earliest, t);
      latest = Math.max(latest, t);
    }
    assert.ok(near(rest.firstReflection * c.unitLength, earliest), `${rest.firstReflection} ${earliest}`);
    assert.ok(near(rest.lastReflection * c.unitLength, latest));
    assert.ok(near(latest - earliest, 2 * gamma * Math.abs(c.beta) * c.unitLength));
    assert.ok(near(rest.back - rest.emission, 2 * gamma));
    assert.equal(moving.back - moving.emission, 2);
    assert.deepEqual([moving.zero, moving.firstReflection, moving.lastReflection], [0, 0, 0]);
    for (const [marks, fromMoving] of [[rest, false], [moving, true]]) {
      assert.ok(near(loopTime(marks.emission, c.unitLength, c.gammaLength, fromMoving), -c.gammaLength));
      assert.ok(near(loopTime(marks.back, c.unitLength, c.gammaLength, fromMoving), c.gammaLength));
    }
  });
}

test("at v/c 0.6 the reflections span -0.75 to +0.75", () => {
  const c = cycle(0.6);
  const m = cycleMarks(c.beta, c.unitLength, c.gammaLength, false);
  assert.equal(timeText(m.firstReflection, 2), "-0.75");
  assert.equal(timeText(m.lastReflection, 2), "+0.75");
  assert.equal(timeText(m.emission, 2), "-1.25");
  assert.equal(timeText(m.back, 2), "+1.25");
});

test("the frames are the program's: 2000 at the start, 16 at the fastest play, never past the return", () => {
  const start = cycle(0);
  const times = frameTimes(start.gammaLength, start.timeStep);
  assert.equal(times.length, 2000);
  assert.equal(times[0], -95);
  let t = -95;
  for (const time of times) {
    assert.equal(time, t);
    t = f(t + start.timeStep);
  }
  assert.ok(t > 95);
  const fastest = cycle(0, 7.7073474);
  const few = frameTimes(fastest.gammaLength, fastest.timeStep);
  assert.equal(few.length, 16);
  assert.ok(near(few[15] / 95, 0.946, 1e-3), String(few[15] / 95));
});

test("the marks' frames at v/c 0.6: the emission, t = 0, t = -0.75, t' = 0.5, the return", () => {
  const c = cycle(0.6);
  const times = frameTimes(c.gammaLength, c.timeStep);
  const frame = (shown, fromMoving) => frameNearest(times, loopTime(shown, c.unitLength, c.gammaLength, fromMoving));
  assert.equal(frame(-1.25, false), 0);
  assert.equal(frame(0, false), 1000);
  assert.equal(frame(-0.75, false), 400);
  assert.equal(frame(0.5, true), 1500);
  assert.equal(frame(1.25, false), times.length - 1);
  assert.equal(frameNearest([1, 2, 3], 2.5), 1);  // a tie: the earlier
  // Single-precision sums drift a little over 400 frames.
  assert.ok(near(shownTime(times[400], c.unitLength, c.gammaLength, false), -0.75, 1e-4));
  assert.ok(near(shownTime(times[400], c.unitLength, c.gammaLength, true), -0.6, 1e-4));
});

test("times as the screen writes them", () => {
  assert.equal(timeText(-0.0004, 3), "0.000");
  assert.equal(timeText(-0.0004, 2), "0.00");
  assert.equal(timeText(0.5, 3), "+0.500");
  assert.equal(timeText(-1.25, 2), "-1.25");
});
