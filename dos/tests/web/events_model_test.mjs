// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// Picking an event on the page's screen and reading it in both frames,
// without the page: the cases worked out by hand in tests/event_picks.json
// (zeltrav4's geometry test reads the same file, so both programs pick the
// same event for the same point and give the same coordinates), the
// transform there and back, and the screen's pixels to the scene's plane.
//
// node events_model_test.mjs

import assert from "node:assert/strict";
import fs from "node:fs";
import test from "node:test";

import { compareEvents, markOffsets, pickEvent, pixelOf, pointAt, project, shownEvents, toMovingFrame, toRestFrame }
  from "../../app/web/page/events_model.js";

const fixture = JSON.parse(fs.readFileSync(new URL("../../../tests/event_picks.json", import.meta.url), "utf8"));
const tolerance = 1e-12;
const eventOf = ([x, y, t]) => ({ x, y, t });
const same = (a, b) => Math.abs(a.x - b.x) <= tolerance && Math.abs(a.y - b.y) <= tolerance && Math.abs(a.t - b.t) <= tolerance;

test("the fixture holds picks and pairs", () => {
  assert.ok(fixture.picks.length >= 10 && fixture.pairs.length >= 3);
});

for (const p of fixture.picks) {
  test(`pick: ${p.name}`, () => {
    const view = { beta: p.beta, yU: p.y[0], yV: p.y[1], view3D: p.view3D, fromMoving: p.fromMoving, time: p.time };
    const picked = pickEvent(view, { u: p.at[0], v: p.at[1] }, p.reach);
    if (p.kind === null) {
      assert.equal(picked, null, JSON.stringify(picked));
      return;
    }
    assert.ok(picked, "nothing picked");
    assert.equal(picked.kind, p.kind);
    assert.equal(picked.ray, p.ray);
    assert.ok(same(picked.rest, eventOf(p.rest)), JSON.stringify(picked.rest));
    const moving = toMovingFrame(picked.rest, p.beta);
    assert.ok(same(moving, eventOf(p.moving)), JSON.stringify(moving));
  });
}

for (const p of fixture.pairs) {
  test(`pair: ${p.name}`, () => {
    const c = compareEvents(eventOf(p.first), eventOf(p.second), p.beta);
    assert.ok(Math.abs(c.dt - p.dt) <= tolerance, String(c.dt));
    assert.ok(Math.abs(c.dtMoving - p.dtMoving) <= tolerance, String(c.dtMoving));
    assert.equal(c.sameRestTime, p.sameRestTime);
    assert.equal(c.sameMovingTime, p.sameMovingTime);
  });
}

test("every event of every view comes back from the moving frame, with its interval", () => {
  const interval = (e) => e.t * e.t - e.x * e.x - e.y * e.y;
  for (let step = -18; step <= 18; step++) {
    const beta = step * 0.05;
    for (const fromMoving of [false, true]) {
      for (const time of [-2, -0.3, 0, 0.7]) {
        for (const e of shownEvents({ beta, yU: 0.3, yV: -0.4, view3D: false, fromMoving, time })) {
          const moving = toMovingFrame(e.rest, beta), back = toRestFrame(moving, beta);
          assert.ok(same(back, e.rest), `v/c ${beta}: ${JSON.stringify(e.rest)} came back as ${JSON.stringify(back)}`);
          assert.ok(Math.abs(interval(moving) - interval(e.rest)) <= 1e-12 * (1 + e.rest.t * e.rest.t));
        }
      }
    }
  }
});

// The program's world window in L: +-266.666/95 by +-200/95 over 640x480.
const world = { left: -266.666 / 95, top: 200 / 95, right: 266.666 / 95, bottom: -200 / 95 };

test("a pixel's point lands on that pixel, and a click on an event's pixel picks it", () => {
  for (const [x, y] of [[0, 0], [639, 479], [100, 37], [320, 240], [513, 402]]) {
    for (const [dx, dy] of [[0.5, 0.5], [0.01, 0.01], [0.99, 0.99]]) {
      assert.deepEqual(pixelOf(world, pointAt(world, x + dx, y + dy).u, pointAt(world, x + dx, y + dy).v), { x, y });
    }
  }
  // The front's reflection at v/c 0.6 in the default 3D view (y at -60 degrees, 1.1^-8 long).
  const yMod = 1 / 1.1 ** 8, view = { beta: 0.6, yU: yMod * Math.cos(-Math.PI / 3), yV: yMod * Math.sin(-Math.PI / 3),
                                      view3D: true, fromMoving: false, time: 0 };
  for (const ray of [0, 9, 18, 27]) {
    const e = shownEvents(view).find((s) => s.kind === "reflection" && s.ray === ray);
    const p = project(e.rest, view), pixel = pixelOf(world, p.u, p.v);
    const at = pointAt(world, pixel.x + 0.5, pixel.y + 0.5);
    const picked = pickEvent(view, at, 4 * (world.right - world.left) / 639);
    assert.deepEqual([picked.kind, picked.ray], ["reflection", ray]);
  }
});

test("the two marks are rings of distinct shapes that leave the event's pixel free", () => {
  const [ring, square] = [markOffsets(0), markOffsets(1)];
  for (const offsets of [ring, square]) {
    const keys = offsets.map(([x, y]) => `${x},${y}`);
    assert.equal(new Set(keys).size, keys.length, "no pixel twice");
    assert.ok(!keys.includes("0,0") && offsets.every(([x, y]) => Math.max(Math.abs(x), Math.abs(y)) <= 5));
  }
  assert.ok(ring.every(([x, y]) => Math.abs(Math.hypot(x, y) - 5) < 0.75), "the ring at radius 5");
  assert.equal(square.length, 40);
  assert.notDeepEqual(new Set(ring.map(String)), new Set(square.map(String)));
});
