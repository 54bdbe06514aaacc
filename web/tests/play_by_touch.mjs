// Plays the browser build in Debian's chromium as a child on a tablet would, by touch alone: the menu, a
// picture filled in two colours, a two-finger pinch, a sticker dragged onto the shelf, a hidden page that
// saves, a reload that keeps the picture and the sticker, a turn to landscape, the photo download and a
// start with no network. Each step leaves a screenshot in SHOT_DIR; start and frame times are printed.
// Usage: node play_by_touch.mjs PAGE_DIR SHOT_DIR
import assert from "node:assert/strict";
import { accessSync, constants, mkdirSync, writeFileSync } from "node:fs";
import { delimiter, join } from "node:path";
import { chromium } from "playwright-core";
import { serve } from "../serve.mjs";

const [pageDir, shotDir] = process.argv.slice(2);
assert.ok(pageDir && shotDir, "usage: node play_by_touch.mjs PAGE_DIR SHOT_DIR");
mkdirSync(shotDir, { recursive: true });

const tablet = { width: 768, height: 1024 };
// Places on the portrait tablet's screen, in CSS pixels, read off the screenshots of each step.
const at = {
  play: [384, 580],
  firstPicture: [208, 245],
  red: [294, 630],
  blue: [474, 690],
  catBody: [345, 470],
  catHead: [350, 340],
  pictureCentre: [384, 400],
  toSticker: [341, 162],
  trayCat: [123, 938],
  shelf: [530, 440],
  camera: [638, 52],
};
const bodyArea = { x: 335, y: 460, width: 20, height: 20 };
const shelfArea = { x: 470, y: 400, width: 120, height: 60 };

function onPath(name) {
  for (const folder of (process.env.PATH ?? "").split(delimiter)) {
    try {
      accessSync(join(folder, name), constants.X_OK);
      return join(folder, name);
    } catch {}
  }
  throw new Error(`${name} is not on PATH (Debian's chromium package)`);
}

const server = await serve(pageDir, 0);
const url = `http://127.0.0.1:${server.address().port}/`;
// Chromium's sandbox cannot start as root.
const browser = await chromium.launch({
  executablePath: onPath("chromium"),
  args: process.getuid() === 0 ? ["--no-sandbox"] : [],
});
const context = await browser.newContext({
  viewport: tablet,
  deviceScaleFactor: 1,
  isMobile: true,
  hasTouch: true,
  acceptDownloads: true,
});
// Where the game's time goes: it runs in the slices between its sleeps (timers), and clears the canvas once
// for each frame it draws.
await context.addInitScript(() => {
  const meter = { busy: 0, drawn: 0 };
  const setTimer = window.setTimeout;
  window.setTimeout = function (callback, delay, ...rest) {
    const timed = (...args) => {
      const start = performance.now();
      try {
        callback(...args);
      } finally {
        meter.busy += performance.now() - start;
      }
    };
    return setTimer.call(window, typeof callback === "function" ? timed : callback, delay, ...rest);
  };
  for (const kind of [window.WebGLRenderingContext, window.WebGL2RenderingContext]) {
    const clear = kind.prototype.clear;
    kind.prototype.clear = function (...args) {
      meter.drawn += 1;
      return clear.apply(this, args);
    };
  }
  window.frameMeter = meter;
});
const page = await context.newPage();
const cdp = await context.newCDPSession(page);
const problems = [];
page.on("pageerror", (error) => problems.push(error.message));
page.on("console", (message) => {
  if (message.type() === "error") {
    problems.push(message.text());
  }
});

let step = 0;
async function shot(name) {
  step += 1;
  const file = join(shotDir, `${String(step).padStart(2, "0")}-${name}.png`);
  await page.screenshot({ path: file });
  return file;
}
const pause = (ms) => page.waitForTimeout(ms);
async function tap([x, y], settle = 500) {
  await page.touchscreen.tap(x, y);
  await pause(settle);
}
const touch = (type, points) =>
  cdp.send("Input.dispatchTouchEvent", { type, touchPoints: points.map(([x, y], id) => ({ x, y, id })) });
// Fingers put down at `from`, moved in small steps to `to` and lifted.
async function gesture(from, to, steps = 20) {
  await touch("touchStart", from);
  for (let i = 1; i <= steps; i += 1) {
    const t = i / steps;
    await touch("touchMove", from.map(([x, y], k) => [x + (to[k][0] - x) * t, y + (to[k][1] - y) * t]));
    await pause(30);
  }
  await touch("touchEnd", []);
  await pause(800);
}
// The mean colour of a part of the screen, [r, g, b].
async function colourOf(area) {
  const png = (await page.screenshot({ clip: area })).toString("base64");
  return page.evaluate(async (data) => {
    const bitmap = await createImageBitmap(await (await fetch(`data:image/png;base64,${data}`)).blob());
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context2d = canvas.getContext("2d");
    context2d.drawImage(bitmap, 0, 0);
    const pixels = context2d.getImageData(0, 0, bitmap.width, bitmap.height).data;
    const sum = [0, 0, 0];
    for (let i = 0; i < pixels.length; i += 4) {
      for (let c = 0; c < 3; c += 1) {
        sum[c] += pixels[i + c];
      }
    }
    return sum.map((s) => s / (pixels.length / 4));
  }, png);
}
const distance = (a, b) => Math.hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
async function started() {
  const begin = Date.now();
  await page.waitForFunction(() => window.Module && Module.startedAt, null, { timeout: 60000 });
  // The menu's first frames.
  await pause(1500);
  return Date.now() - begin;
}
async function savesKept() {
  return page.evaluate(
    () =>
      new Promise((done, failed) => {
        const opened = indexedDB.open("/data");
        opened.onerror = () => failed(opened.error);
        opened.onsuccess = () => {
          const request = opened.result.transaction("FILE_DATA").objectStore("FILE_DATA").getAllKeys();
          request.onsuccess = () => done(request.result.filter((key) => !key.endsWith("/data")));
        };
      }),
  );
}
async function openFirstPicture() {
  await tap(at.play, 1200);
  await shot("level-select");
  await tap(at.firstPicture, 1500);
}

const startMs = await page.goto(url).then(started);
await shot("menu");
await openFirstPicture();
await shot("picture");
const blank = await colourOf(bodyArea);

await tap(at.red, 300);
await tap(at.catBody);
await tap(at.blue, 300);
await tap(at.catHead);
const filled = await colourOf(bodyArea);
assert.ok(filled[0] > 180 && filled[1] < 100, `the tapped body is red, not ${filled}`);
await shot("filled");

const beforePinch = await colourOf({ x: 200, y: 250, width: 370, height: 300 });
const [cx, cy] = at.pictureCentre;
const meterBefore = await page.evaluate(() => ({ ...frameMeter, at: performance.now() }));
await gesture(
  [
    [cx - 50, cy],
    [cx + 50, cy],
  ],
  [
    [cx - 150, cy],
    [cx + 150, cy],
  ],
);
const meterAfter = await page.evaluate(() => ({ ...frameMeter, at: performance.now() }));
const zoomed = await colourOf({ x: 200, y: 250, width: 370, height: 300 });
assert.ok(distance(beforePinch, zoomed) > 10, "the pinch zoomed the picture");
await shot("pinched");

await tap(at.toSticker, 2500);
await shot("sticker-scene");
const emptyShelf = await colourOf(shelfArea);
await gesture([at.trayCat], [at.shelf], 30);
await pause(1000);
const stocked = await colourOf(shelfArea);
assert.ok(distance(emptyShelf, stocked) > 20, "the cat sits on the shelf");
await shot("sticker-on-shelf");

// Hidden: the page pauses and saves at once, without waiting for another frame.
const written = await page.evaluate(() => Module.savesWritten);
await page.evaluate(() => {
  Object.defineProperty(document, "visibilityState", { value: "hidden", configurable: true });
  document.dispatchEvent(new Event("visibilitychange"));
});
await page.waitForFunction((before) => Module.savesWritten > before, written, { timeout: 10000 });
const kept = await savesKept();
assert.ok(kept.length > 0, "IndexedDB holds the saves");
await page.evaluate(() => {
  Object.defineProperty(document, "visibilityState", { value: "visible", configurable: true });
  document.dispatchEvent(new Event("visibilitychange"));
});
await pause(500);


await page.reload();
await started();
await openFirstPicture();
const reloaded = await colourOf(bodyArea);
assert.ok(distance(reloaded, filled) < 12, `the picture kept its colours (${reloaded} against ${filled})`);
await shot("picture-after-reload");
await tap(at.toSticker, 2500);
const shelfAgain = await colourOf(shelfArea);
assert.ok(distance(shelfAgain, stocked) < distance(shelfAgain, emptyShelf), "the cat is still on the shelf");
await shot("sticker-after-reload");

await page.setViewportSize({ width: tablet.height, height: tablet.width });
await pause(1500);
const canvas = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
assert.deepEqual(canvas, [tablet.height, tablet.width], "the canvas follows the turn to landscape");
await shot("landscape");
await page.setViewportSize(tablet);
await pause(1500);

const download = page.waitForEvent("download", { timeout: 10000 });
await tap(at.camera, 1500);
const photo = await download.catch((error) => {
  throw new Error(`no photo was offered (${error.message}); the page said: ${problems.join(" | ")}`);
});
assert.match(photo.suggestedFilename(), /\.png$/);
const photoFile = join(shotDir, photo.suggestedFilename());
await photo.saveAs(photoFile);
await shot("photo-taken");

// No network: the service worker starts the game from what it kept, which it took from the browser's cache
// rather than fetching it again.
await page.evaluate(() => navigator.serviceWorker.ready);
assert.equal(server.requests.get("/mirabeck-coloring.data"), 2, "the data came once a visit, twice in all");
await new Promise((closed) => server.close(closed));
server.closeAllConnections();
await page.reload();
await started();
await shot("offline-start");

assert.deepEqual(problems, [], "the page reported no errors");
const drawn = meterAfter.drawn - meterBefore.drawn;
const perFrame = (meterAfter.busy - meterBefore.busy) / drawn;
const interval = (meterAfter.at - meterBefore.at) / drawn;
const report =
  `start ${startMs} ms to the running game; during the pinch ${drawn} frames drawn, one every ` +
  `${interval.toFixed(1)} ms, the game's work ${perFrame.toFixed(1)} ms a frame`;
writeFileSync(join(shotDir, "timings.txt"), report + "\n");
console.log(report);
await browser.close();
