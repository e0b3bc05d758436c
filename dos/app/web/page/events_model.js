// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The model of picking an event on the screen (events.js shows it): the
// events the picture shows, the one nearest a point of it, and the Lorentz
// transform that reads it in the moving frame. Free of the page, so that
// node can test it against the cases worked out by hand in
// tests/event_picks.json, which zeltrav4's own test reads too.
//
// Scene units: the arm length L = 1 and c = 1. Rest-frame events {x, y, t}:
// the emission at (-beta gamma, 0, -gamma), the reflection of ray i on the
// moving ring at (gamma cos 10i, sin 10i, beta gamma cos 10i), the return
// at (beta gamma, 0, gamma). The moving frame {x, y, t} (x', y', t') has the
// clock's centre at x' = 0 and all its reflections at t' = 0. The screen
// plane (u, v) is the program's world window in L: u = x + yU y, and
// v = t + yV y in 3D, v = yV y in 2D.

import { lorentzFactor } from "./two_clocks_model.js";

// A time of the readout: shown with three decimals.
const sameTime = 0.0005;

function toMovingFrame(e, beta) {
  const gamma = lorentzFactor(beta);
  return { x: gamma * (e.x - beta * e.t), y: e.y, t: gamma * (e.t - beta * e.x) };
}
function toRestFrame(e, beta) {
  return toMovingFrame(e, -beta);
}

function reflectionEvent(theta, beta, gamma) {
  const x = Math.cos(theta) * gamma;
  return { x, y: Math.sin(theta), t: x * beta };
}

// Where the dot of the ray reflected at `mirror` is at the time loop's value
// t: every ray at the rest frame's time t, or, from the moving frame, every
// ray at the same share of its way.
function frontDot(mirror, t, G, Gb, fromMoving) {
  const { x: xi, y: yi, t: ti } = mirror;
  if (!fromMoving) {
    if (t < ti) return { x: -Gb + (xi + Gb) * (t + G) / (ti + G), y: (t + G) * yi / (ti + G), t };
    return { x: Gb + (xi - Gb) * (G - t) / (G - ti), y: (G - t) * yi / (G - ti), t };
  }
  if (t < 0) return { x: -Gb + (xi + Gb) * (t + G) / G, y: (t + G) * yi / G, t: -G + (ti + G) * (t + G) / G };
  return { x: Gb + (xi - Gb) * (G - t) / G, y: (G - t) * yi / G, t: G + (ti - G) * (G - t) / G };
}

function project(e, view) {
  return { u: e.x + view.yU * e.y, v: (view.view3D ? e.t : 0) + view.yV * e.y };
}

// The events of a view {beta, yU, yV, view3D, fromMoving, time, rays}, as
// {kind, ray, rest}, in the order a tie is settled in: the emission, the
// return, the reflections by ray and, in 2D only, the dots of the front at
// the moment drawn (the time loop's value: the rest frame's time, or from
// the moving frame gamma times its own).
function shownEvents(view) {
  const rays = view.rays ?? 36;
  const gamma = lorentzFactor(view.beta), G = gamma, Gb = view.beta * gamma;
  const events = [{ kind: "emission", ray: -1, rest: { x: -Gb, y: 0, t: -G } },
                  { kind: "return", ray: -1, rest: { x: Gb, y: 0, t: G } }];
  const mirrors = [];
  for (let i = 0; i < rays; i++) {
    // As the scenes work out the angle: pi * degrees / 180.
    mirrors.push(reflectionEvent(Math.PI * (360 / rays * i) / 180, view.beta, gamma));
    events.push({ kind: "reflection", ray: i, rest: mirrors[i] });
  }
  if (!view.view3D) {
    const t = Math.min(Math.max(view.time, -G), G);
    for (let i = 0; i < rays; i++) events.push({ kind: "frontDot", ray: i, rest: frontDot(mirrors[i], t, G, Gb, view.fromMoving) });
  }
  return events;
}

// The shown event nearest to the screen-plane point `at` {u, v}, if one lies
// within `reach`; of events equally near, the first of shownEvents. Null if none.
function pickEvent(view, at, reach) {
  let nearest = null, best = reach;
  for (const e of shownEvents(view)) {
    const p = project(e.rest, view);
    const d = Math.hypot(p.u - at.u, p.v - at.v);
    if (d < best || (nearest === null && d === best)) {
      best = d;
      nearest = e;
    }
  }
  return nearest;
}

// Two events in both frames: the differences of the second less the first,
// and whether each frame has them at one time as the readout shows it.
function compareEvents(first, second, beta) {
  const dt = second.t - first.t, dtMoving = toMovingFrame(second, beta).t - toMovingFrame(first, beta).t;
  return { dt, dtMoving, sameRestTime: Math.abs(dt) < sameTime, sameMovingTime: Math.abs(dtMoving) < sameTime };
}

// The program's screen: 640x480 pixels over its world window {left, top,
// right, bottom} (in L, top > bottom), the pixel of a point rounded half to
// even as the program's is. Pixel (x, y) covers [x, x + 1) x [y, y + 1) of
// the canvas's continuous coordinates.
const screenWidth = 640, screenHeight = 480;
const halfEven = (v) => {
  const r = Math.round(v);
  return (r - v === 0.5 && r % 2 !== 0 ? r - 1 : r) + 0;  // + 0: no -0
};
function pixelOf(world, u, v) {
  return { x: halfEven((u - world.left) * (screenWidth - 1) / (world.right - world.left)),
           y: halfEven((world.top - v) * (screenHeight - 1) / (world.top - world.bottom)) };
}
// The screen-plane point at the canvas's continuous coordinates (x, y).
function pointAt(world, x, y) {
  return { u: world.left + (x - 0.5) * (world.right - world.left) / (screenWidth - 1),
           v: world.top - (y - 0.5) * (world.top - world.bottom) / (screenHeight - 1) };
}
// A length of `pixels` screen pixels across, in L.
function pixelsToLength(world, pixels) {
  return pixels * (world.right - world.left) / (screenWidth - 1);
}

// The two marks of picked events, as offsets of screen pixels around the
// event's own pixel, which stays uncovered: the first a ring of radius 5,
// the second a square of side 11.
function markOffsets(which) {
  const offsets = [];
  if (which === 0) {
    for (let x = 0, y = 5, d = 1 - 5; x <= y; x++) {  // the midpoint circle, an eighth mirrored
      for (const [a, b] of [[x, y], [y, x]]) {
        for (const [sa, sb] of [[1, 1], [1, -1], [-1, 1], [-1, -1]]) offsets.push([sa * a, sb * b]);
      }
      if (d < 0) {
        d += 2 * x + 3;
      } else {
        d += 2 * (x - y) + 5;
        y--;
      }
    }
  } else {
    for (let k = -5; k <= 5; k++) offsets.push([k, -5], [k, 5], [-5, k], [5, k]);
  }
  const seen = new Set();
  return offsets.filter(([x, y]) => !seen.has(`${x},${y}`) && seen.add(`${x},${y}`));
}

export { toMovingFrame, toRestFrame, shownEvents, pickEvent, compareEvents, project, pixelOf, pointAt,
         pixelsToLength, markOffsets, screenWidth, screenHeight };
