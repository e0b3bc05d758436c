// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The model of the moment on the page's screen (moment.js shows it): the
// frames of a cycle and their times, the time as the view tells it, and
// the marks to jump to. Free of the page, so that node can test it.
//
// The program's time loop runs a rest-frame time in world units, single
// precision: frame 0 at -gammaLength (the emission), each next frame
// timeStep on, while at most gammaLength. The view tells it in arm lengths:
// seen from the rest frame t = time / unitLength, from -gamma to gamma; seen
// from the moving frame, whose own time every ray shares there,
// t' = time / gammaLength, from -1 to 1.

// Running, the time shown changes at most this often (milliseconds).
const followMilliseconds = 250;

// The times of a cycle's frames, frame k at [k], as the program adds them
// (each sum rounded to single precision).
function frameTimes(gammaLength, timeStep) {
  const times = [];
  if (!(timeStep > 0)) return times;
  for (let t = -gammaLength; t <= gammaLength; t = Math.fround(t + timeStep)) times.push(t);
  return times;
}

// A loop time as the view tells it, and back.
function shownTime(time, unitLength, gammaLength, fromMoving) {
  return time / (fromMoving ? gammaLength : unitLength);
}
function loopTime(shown, unitLength, gammaLength, fromMoving) {
  return shown * (fromMoving ? gammaLength : unitLength);
}

// The marks, in the view's time (units of the arm's length): the emission,
// the view's time 0, the first and the last reflection as the view sees
// them (the reflections' rest-frame times are beta x for x from -gamma L to
// gamma L; seen from the moving frame all at its time 0) and the light back
// in the centre. gamma is the cycle's own, gammaLength / unitLength.
const markNames = ["emission", "zero", "firstReflection", "lastReflection", "back"];
function cycleMarks(beta, unitLength, gammaLength, fromMoving) {
  if (fromMoving) return { emission: -1, zero: 0, firstReflection: 0, lastReflection: 0, back: 1 };
  const gamma = gammaLength / unitLength, spread = Math.abs(beta) * gamma;
  return { emission: -gamma, zero: 0, firstReflection: -spread, lastReflection: spread, back: gamma };
}

// The frame whose time is nearest `time`; ties go to the earlier one.
function frameNearest(times, time) {
  let best = 0;
  for (let k = 1; k < times.length; k++) {
    if (Math.abs(times[k] - time) < Math.abs(times[best] - time)) best = k;
  }
  return best;
}

// The screen's own number format: a point, a plus sign on positive values, no "-0".
function timeText(value, decimals) {
  const rounded = Math.abs(value) < 0.5 * 10 ** -decimals ? 0 : value;
  return (rounded > 0 ? "+" : "") + rounded.toFixed(decimals);
}

// The view's name for its time.
const timeName = (fromMoving) => (fromMoving ? "t'" : "t");

export { followMilliseconds, frameTimes, shownTime, loopTime, markNames, cycleMarks, frameNearest, timeText, timeName };
