// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The model of the page's two light clocks (two_clocks.js shows them): the
// clock at rest and the moving clock side by side in the rest frame's view.
// A frame of the program moves the rest frame's time on by 1/slowLite of the
// arm's light time, so a tick of the clock at rest lasts 2 slowLite frames
// (4 s at the start) whatever v/c, and the moving clock's 2 gamma slowLite.
// Times are shown to a tenth of L/c, each tick with the time that shows it.
// The clocks run on without a restart; the picture follows the moving one.
//
// Lengths are in arm lengths L, times in the arm's light time L/c; a tick is
// one round trip of the pulse from the clock's base to its mirror and back.
// The model is free of the page, so that node can test it.

// A pulse this close to the base (in ticks) is back: 5 ticks at v/c 0.6
// end at t = 10 even when gamma is 1.25 plus a rounding error.
const tickTolerance = 1e-9;

function lorentzFactor(beta) {
  return 1 / Math.sqrt(1 - beta * beta);
}

// The clock moving at beta, started at x = 0, at run time tau (rest
// frame). In the rest frame its pulse keeps above the base.
function lightClockAt(tau, beta) {
  const own = tau / lorentzFactor(beta);
  const half = own / 2;
  const ticks = Math.floor(half + tickTolerance);
  const phase = Math.min(Math.max(half - ticks, 0), 1);
  return { x: beta * tau, height: 1 - Math.abs(1 - 2 * phase), ticks, ownTime: own };
}

// The run time after which the moving clock has crossed a track `track`
// arm lengths long and both start again; infinite at rest.
function restartPeriod(beta, track) {
  if (beta === 0 || !Number.isFinite(track)) return Infinity;
  return track / Math.abs(beta);
}

// Both clocks at rest-frame time t: the run time since their last restart,
// which set both to zero together, and the two readings. The moving clock
// starts at the track's left end for beta >= 0, at its right end for
// beta < 0; on an endless track at 0.
function twoClocksAt(t, beta, track) {
  const period = restartPeriod(beta, track);
  let runs = 0, tau = t;
  if (Number.isFinite(period)) {
    runs = Math.floor(t / period);
    tau = t - runs * period;
  }
  const moving = lightClockAt(tau, beta);
  if (beta < 0 && Number.isFinite(track)) moving.x += track;
  return { runTime: tau, runs, rest: lightClockAt(tau, 0), moving };
}

// --- the picture: palette indices, y down -------------------------------

const width = 640, height = 100;
const arm = 64;            // pixels per arm length
const track = 7.5;         // arm lengths of the strip the moving clock runs along
const restX = 48, trackLeft = 128;
const baseY = 80, mirrorY = baseY - arm;  // the pulse's centre on the base and on the mirror
const plateHalf = 12, pulseHalf = 2, groundY = baseY + 10;
const trailHalfTicks = 40;  // the moving pulse's way is drawn this many half ticks back at most
const colour = { black: 0, cyan: 3, brown: 6, darkGrey: 8, lightCyan: 11, yellow: 14, white: 15 };
const vga = [
  [0, 0, 0], [0, 0, 170], [0, 170, 0], [0, 170, 170], [170, 0, 0], [170, 0, 170], [170, 85, 0], [170, 170, 170],
  [85, 85, 85], [85, 85, 255], [85, 255, 85], [85, 255, 255], [255, 85, 85], [255, 85, 255], [255, 255, 85], [255, 255, 255],
];

const pixel = (armLengths) => Math.round(armLengths * arm);
const pulseRow = (h) => baseY - pixel(h);
const stripLeft = trackLeft - plateHalf, stripRight = trackLeft + pixel(track) + plateHalf;

// The picture follows the moving clock: the clocks run on without a
// restart, the moving one along the strip from its left end (rightwards,
// beta >= 0) or its right end, and once at the strip's other end it stays
// there while the ground runs on under it. Its place on the ground, in arm
// lengths from the strip's left end as the run began, and where the strip
// shows it: `scroll`, the ground's shift, is what the strip has run on.
function followed(c, beta) {
  const ground = c.moving.x + (beta < 0 ? track : 0);
  const shown = Math.min(Math.max(ground, 0), track);
  return { ground, shown, scroll: ground - shown };
}
const stripX = (ground, scroll) => trackLeft + pixel(ground - scroll);

// What a clock's numbers say: its own time to the nearest tenth, and its
// ticks as that time counts them: a tick (2 L/c, 20 tenths) is counted when
// the time shown reaches it, so "t = 2.0" comes with its tick. The text and
// the ticks are made from the whole number of tenths that tells whether
// they changed.
function shownReading(clock) {
  const tenths = Math.round(clock.ownTime * 10);
  return { tenths, ticks: Math.floor(tenths / 20), time: (tenths / 10).toFixed(1) };
}

// What the picture and its numbers show at (t, beta): `picture` changes
// whenever the picture's pixels may, `key` when the picture or a number does.
function shownAt(t, beta) {
  const c = twoClocksAt(t, beta, Infinity);
  const rest = shownReading(c.rest), moving = shownReading(c.moving), f = followed(c, beta);
  // The moving pulse's way begins and turns with the half ticks.
  const picture = [beta, Math.floor(c.runTime / lorentzFactor(beta)), pulseRow(c.rest.height),
                   trackLeft + pixel(f.shown), pixel(f.scroll), pulseRow(c.moving.height)].join();
  return {
    clocks: c, rest, moving, followed: f,
    picture,
    key: [picture, rest.tenths, moving.tenths].join(),
  };
}

function fill(pixels, x, y, w, h, index) {
  for (let row = Math.max(y, 0); row < Math.min(y + h, height); row++)
    for (let col = Math.max(x, 0); col < Math.min(x + w, width); col++) pixels[row * width + col] = index;
}

// Both ends included, one pixel a step along the longer axis; only the
// columns from `left` to `right` drawn.
function line(pixels, x0, y0, x1, y1, index, left = 0, right = width - 1) {
  const dx = Math.abs(x1 - x0), dy = -Math.abs(y1 - y0);
  const sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  let err = dx + dy;
  for (;;) {
    if (x0 >= left && y0 >= 0 && x0 <= right && y0 < height) pixels[y0 * width + x0] = index;
    if (x0 === x1 && y0 === y1) return;
    const e2 = 2 * err;
    if (e2 >= dy) { err += dy; x0 += sx; }
    if (e2 <= dx) { err += dx; y0 += sy; }
  }
}

function drawClock(pixels, x, plate, rail) {
  fill(pixels, x - plateHalf, mirrorY - pulseHalf - 3, 2 * plateHalf + 1, 3, plate);
  fill(pixels, x - plateHalf, baseY + pulseHalf + 1, 2 * plateHalf + 1, 3, plate);
  line(pixels, x - plateHalf, mirrorY - pulseHalf, x - plateHalf, baseY + pulseHalf, rail);
  line(pixels, x + plateHalf, mirrorY - pulseHalf, x + plateHalf, baseY + pulseHalf, rail);
}

// The picture at (t, beta) into `pixels`, width x height, cleared first:
// each palette index as `paint` maps it.
function drawInto(pixels, t, beta, paint) {
  pixels.fill(paint[colour.black]);
  const c = twoClocksAt(t, beta, Infinity), f = followed(c, beta);
  const movingX = stripX(f.ground, f.scroll), movingPulse = pulseRow(c.moving.height);
  const ground = paint[colour.darkGrey], way = paint[colour.brown];
  line(pixels, restX - plateHalf - 8, groundY, restX + plateHalf + 8, groundY, ground);
  line(pixels, stripLeft, groundY, stripRight, groundY, ground);
  // The ground's marks, a strip's length apart, run with it.
  for (let k = Math.ceil((f.scroll - 1) / track); k * track <= f.scroll + track + 1; k++) {
    const x = stripX(k * track, f.scroll);
    if (x >= stripLeft && x <= stripRight) line(pixels, x, groundY - 2, x, groundY + 2, ground);
  }

  // The ways of the pulses: straight up and down at rest; from the base to
  // the mirror and back as the moving clock moves on, longer by gamma.
  line(pixels, restX, mirrorY, restX, baseY, way);
  const gamma = lorentzFactor(beta), offset = beta < 0 ? track : 0;
  const halfTicks = Math.floor(c.runTime / gamma), first = Math.max(0, halfTicks - trailHalfTicks);
  let fromX = 0, fromY = 0;
  for (let k = first; k <= halfTicks; k++) {
    const toX = stripX(lightClockAt(k * gamma, beta).x + offset, f.scroll), toY = k % 2 ? mirrorY : baseY;
    if (k > first) line(pixels, fromX, fromY, toX, toY, way, stripLeft, stripRight);
    fromX = toX;
    fromY = toY;
  }
  line(pixels, fromX, fromY, movingX, movingPulse, way, stripLeft, stripRight);

  drawClock(pixels, restX, paint[colour.white], paint[colour.darkGrey]);
  drawClock(pixels, movingX, paint[colour.lightCyan], paint[colour.cyan]);
  for (const [x, y] of [[restX, pulseRow(c.rest.height)], [movingX, movingPulse]])
    fill(pixels, x - pulseHalf, y - pulseHalf, 2 * pulseHalf + 1, 2 * pulseHalf + 1, paint[colour.yellow]);
}

// The canvas's RGBA bytes as 32-bit words (the browser's are little-endian),
// and the picture at (t, beta) into the words of a width x height RGBA image.
const vgaWords = Uint32Array.from(vga, ([r, g, b]) => (0xFF000000 | (b << 16) | (g << 8) | r) >>> 0);
// The words of 16 CSS colours "#rrggbb" (a palette the program paints in).
const wordsOf = (colours) => Uint32Array.from(colours, (c) => {
  const v = parseInt(c.slice(1), 16);
  return (0xFF000000 | ((v & 0xFF) << 16) | (v & 0xFF00) | (v >> 16)) >>> 0;
});
function paintInto(words, t, beta, paint = vgaWords) {
  drawInto(words, t, beta, paint);
}

export { lorentzFactor, lightClockAt, restartPeriod, twoClocksAt, followed, paintInto, shownAt, width, height, arm, track,
         vga, wordsOf };
