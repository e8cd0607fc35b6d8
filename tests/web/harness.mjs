// What the browser tests share: the page served on 127.0.0.1, Debian's Chromium driven headless by
// playwright-core, and the game's own probe (one automation command at a time, between frames).
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { chromium } from 'playwright-core';
import { serve } from '../../scripts/web-serve.mjs';

const root = resolve(import.meta.dirname, '../..');
export const pageFolder = process.env.ZV_WEB_PAGE ?? join(root, 'build/web/app');
export const timeZone = process.env.TZ || 'Europe/Moscow';
export const desktopGame = process.env.ZV_DESKTOP_GAME ?? join(root, 'build/web-reference/app/zorbvimo');

// Chromium from a setting, else from PATH; never a browser of playwright's own.
function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    const found = spawnSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).stdout.trim();
    if (found) return found;
  }
  throw new Error('no chromium on PATH (set CHROMIUM to its path)');
}

export async function startBrowser() {
  const server = await serve(pageFolder);
  const browser = await chromium.launch({
    executablePath: findChromium(),
    // Without the background-networking switches Chromium tries hosts this machine cannot reach.
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
  });
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    browser,
    async close() {
      await browser.close();
      await new Promise((done) => server.close(done));
    },
  };
}

// Polls `check` (which returns true or a text saying what is missing) until it holds.
export async function until(check, what, timeoutMs = 30000) {
  const deadline = Date.now() + timeoutMs;
  let last;
  for (;;) {
    last = await check();
    if (last === true) return;
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}: ${last}`);
    await new Promise((r) => setTimeout(r, 20));
  }
}

// One page of the game in a fresh profile (its own IndexedDB), with the log collected.
export class GamePage {
  // `beforeLoad(page)` runs before the page loads (to set its clock, say).
  static async open(session, query = '', { viewport = { width: 540, height: 960 }, context, beforeLoad } = {}) {
    // The page's clock runs in the time zone the desktop reference pictures are drawn in.
    const ctx = context ?? await session.browser.newContext({ viewport, hasTouch: true, timezoneId: timeZone });
    const game = new GamePage(ctx, await ctx.newPage(), session.url);
    if (beforeLoad) await beforeLoad(game.page);
    await game.load(query);
    return game;
  }

  // A registered player of an older version (nickname entered, age question answered, the new case
  // seen), kept in the preference store and taken over by the profile when the menu scene starts:
  // the boot chain runs from the first frame, and the keys are set while the start-up screen shows.
  // The calendar opens over the menu until today's reward is taken: a tap takes it, unless
  // `collectToday` is false.
  static async openRegistered(session, { collectToday = true, ...options } = {}) {
    const game = await GamePage.open(session, '', options);
    for (const line of ['set-pref-string Nickname Вимо', 'set-pref-int Autorization 2', 'set-pref-int Age 1',
      'set-pref-int New_case_space 1'])
      await game.expect(line);
    await game.waitFor('expect-scene SampleScene', 60000);
    if (!collectToday) return game;
    await game.tap('Day1/ClickButton', 30000);
    await game.waitFor('expect-inactive dailyRewardPanel', 10000);
    await game.waitFor('expect-active mainMenu', 30000);
    return game;
  }

  constructor(context, page, url) {
    this.context = context;
    this.page = page;
    this.url = url;
    this.log = [];
    page.on('console', (m) => this.log.push(m.text()));
    page.on('pageerror', (e) => this.log.push(`page error: ${e.message}`));
  }

  async load(query) {
    this.loadedAt = Date.now();
    await this.page.goto(this.url + (query ? `?${query}` : ''));
    await until(async () => (await this.frames()) > 0 || 'no frame yet', 'the first frame', 60000);
    this.firstFrameMs = Date.now() - this.loadedAt;
  }

  async reload(query) {
    this.log = [];
    await this.load(query);
  }

  frames() {
    return this.page.evaluate(() => (typeof Module !== 'undefined' && Module.calledRun && Module._zv_probe_frames
      ? Module._zv_probe_frames() : 0));
  }

  // Runs one automation command (README) in the game; '' when it passed, else why not.
  run(line) {
    return this.page.evaluate((l) => Module.ccall('zv_probe_run', 'string', ['string'], [l]), line);
  }

  async expect(line) {
    const failure = await this.run(line);
    if (failure !== '') throw new Error(`${line}: ${failure}`);
  }

  waitFor(line, timeoutMs) {
    return until(async () => (await this.run(line)) || true, line, timeoutMs);
  }

  // Where a finger touches the element NAME, in CSS pixels of the page.
  async pointOf(name) {
    return this.page.evaluate((n) => {
      const answer = Module.ccall('zv_probe_point', 'string', ['string'], [n]);
      const [x, y] = answer.split(' ').map(Number);
      if (Number.isNaN(x)) throw new Error(`${n}: ${answer}`);
      const canvas = Module.canvas;
      const box = canvas.getBoundingClientRect();
      return { x: box.left + x * box.width / canvas.width, y: box.top + y * box.height / canvas.height };
    }, name);
  }

  // Taps the element NAME with a finger once it can be touched (shown, uncovered, on the screen).
  async tap(name, timeoutMs = 15000) {
    let point;
    await until(async () => {
      try {
        point = await this.pointOf(name);
        return true;
      } catch (error) {
        return error.message;
      }
    }, `${name} to be touchable`, timeoutMs);
    await this.page.touchscreen.tap(point.x, point.y);
  }

  // Types on the page's keyboard once the page's hidden text box has the focus (with a game field).
  async typeInField(text) {
    await until(() => this.page.evaluate(() => document.activeElement?.id === 'textBox') || 'the text box has no focus',
      'the text box to take the focus', 5000);
    await this.page.keyboard.type(text);
  }

  // What a phone's accelerometer would report (DeviceMotionEvent: m/s², the reaction to gravity),
  // sent every `everyMs` until `stopMotion`; SDL takes no part, the page's own handler does.
  async startMotion({ x, y, z }, everyMs = 50) {
    await this.page.evaluate(({ x, y, z, everyMs }) => {
      clearInterval(window.zvMotionTimer);
      const send = () => window.dispatchEvent(new DeviceMotionEvent('devicemotion',
        { accelerationIncludingGravity: { x, y, z }, interval: everyMs }));
      send();
      window.zvMotionTimer = setInterval(send, everyMs);
    }, { x, y, z, everyMs });
  }

  stopMotion() {
    return this.page.evaluate(() => clearInterval(window.zvMotionTimer));
  }

  frameMs() {
    return this.page.evaluate(() => Module._zv_probe_frame_ms());
  }

  // Resolves once the file NAME of the data folder satisfies `check` (given its text) and every
  // change to the folder is in IndexedDB.
  async savedInStorage(name, check, what) {
    await until(() => this.page.evaluate(({ n, source }) => {
      const path = `${Module.zvStorage.folder}/${n}`;
      if (!Module.FS.analyzePath(path).exists) return `no ${n}`;
      const text = Module.FS.readFile(path, { encoding: 'utf8' }).replace(/^\uFEFF/, '');
      return new Function('text', source)(text) || `${n} not yet as expected`;
    }, { n: name, source: `return (${check.toString()})(text);` }), what);
    await until(() => this.page.evaluate(() => Module.zvStorage.idle() || 'writing'), 'the data folder in IndexedDB');
  }

  readFile(path) {
    return this.page.evaluate((p) => {
      if (!Module.FS.analyzePath(p).exists) return null;
      return Array.from(Module.FS.readFile(p));
    }, path);
  }

  close() {
    return this.context.close();
  }
}

// The desktop game's software picture of the frame that the same options give headless.
export function desktopPicture(options) {
  const data = mkdtempSync(join(tmpdir(), 'zv-web-reference-'));
  try {
    const file = join(data, 'frame.png');
    execFileSync(desktopGame, ['--headless', '--data-dir', data, ...options, '--screenshot', file], {
      env: { ...process.env, TZ: timeZone, SDL_VIDEODRIVER: 'offscreen', SDL_AUDIODRIVER: 'dummy' },
      stdio: ['ignore', 'ignore', 'pipe'],
    });
    return readFileSync(file);
  } finally {
    rmSync(data, { recursive: true, force: true });
  }
}

// Compares two PNG pictures of the same size in the page (the browser decodes them): how many
// pixels differ in some channel by more than `tolerance` (0–255), and the largest difference.
export async function comparePictures(page, a, b, tolerance) {
  return page.evaluate(async ({ a, b, tolerance }) => {
    const pixels = async (bytes) => {
      const bitmap = await createImageBitmap(new Blob([new Uint8Array(bytes)], { type: 'image/png' }));
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = canvas.getContext('2d');
      context.drawImage(bitmap, 0, 0);
      return { width: bitmap.width, height: bitmap.height, data: context.getImageData(0, 0, bitmap.width, bitmap.height).data };
    };
    const [p, q] = [await pixels(a), await pixels(b)];
    if (p.width !== q.width || p.height !== q.height)
      return { sizeMismatch: `${p.width}x${p.height} against ${q.width}x${q.height}` };
    let differing = 0;
    let largest = 0;
    for (let i = 0; i < p.data.length; i += 4) {
      let worst = 0;
      for (let c = 0; c < 3; ++c) worst = Math.max(worst, Math.abs(p.data[i + c] - q.data[i + c]));
      largest = Math.max(largest, worst);
      if (worst > tolerance) ++differing;
    }
    return { share: differing / (p.width * p.height), largest };
  }, { a: Array.from(a), b: Array.from(b), tolerance });
}
