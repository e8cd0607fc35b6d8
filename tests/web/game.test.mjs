// The game in headless Chromium: it draws what the desktop draws, takes clicks and keys, keeps
// its data across a reload and talks HTTP through the page's fetch.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { deflateSync } from 'node:zlib';
import { join } from 'node:path';
import { GamePage, comparePictures, desktopPicture, startBrowser, until } from './harness.mjs';

// The same frame on both sides: fixed seed and clock, the picture size of the page, and frames of
// the headless length (--fixed-step) so frame N shows the same state.
const sameFrame = ['--seed', '7', '--now', '2025-03-01T12:00:00', '--size', '540x960'];
// WebGL's blending and filtering differ from SDL's software renderer by a few levels on edges and
// scaled pictures: a pixel counts as different past 8 levels in a channel, and at most 0.5 % of the
// pixels may. ZV_WEB_PICTURES=FOLDER keeps both pictures of each frame.
const tolerance = { level: 8, share: 0.005 };

let session;
before(async () => { session = await startBrowser(); });
after(async () => { await session?.close(); });

function query(options) {
  const parts = [];
  for (let i = 0; i < options.length; ++i) {
    const key = options[i].replace(/^--/, '');
    const value = options[i + 1] !== undefined && !options[i + 1].startsWith('--') ? options[++i] : '';
    parts.push(value === '' ? key : `${key}=${encodeURIComponent(value)}`);
  }
  return parts.join('&');
}

describe('the page draws the frames the desktop draws', () => {
  const frames = [
    { name: 'the start-up screen', options: ['--scene', 'Boot', '--frames', '30'] },
    { name: 'the main menu', options: ['--scene', 'SampleScene', '--frames', '120'] },
  ];
  for (const { name, options } of frames) {
    test(name, async (t) => {
      const picture = '/tmp/frame.png';
      const game = await GamePage.open(session, query([...options, ...sameFrame, '--fixed-step', '--screenshot', picture]));
      try {
        await until(async () => (await game.readFile(picture)) !== null || 'not yet', `${name}'s picture`);
        const browserPicture = await game.readFile(picture);
        const reference = desktopPicture([...options, ...sameFrame]);
        if (process.env.ZV_WEB_PICTURES) {
          writeFileSync(join(process.env.ZV_WEB_PICTURES, `${options[1]}-browser.png`), Buffer.from(browserPicture));
          writeFileSync(join(process.env.ZV_WEB_PICTURES, `${options[1]}-desktop.png`), reference);
        }
        const result = await comparePictures(game.page, browserPicture, reference, tolerance.level);
        assert.equal(result.sizeMismatch, undefined, result.sizeMismatch);
        t.diagnostic(`${(result.share * 100).toFixed(3)} % of the pixels past ${tolerance.level} levels, largest difference ${result.largest}`);
        assert.ok(result.share <= tolerance.share,
          `${(result.share * 100).toFixed(2)} % of the pixels differ by more than ${tolerance.level} (largest ${result.largest})`);
      } finally {
        await game.close();
      }
    });
  }
});

describe('a new player', () => {
  // The whole boot chain in the page (start-up screens, loading, the menu scene with the profile
  // made and loaded before it is asked for), then the first start by touch: a nickname typed on the
  // page's keyboard, the first case opened and its prize shown, the main menu with the nickname,
  // today's reward over it, the age question; after a reload the menu comes at once.
  test('enters a nickname, opens the first case and keeps both across a reload', async () => {
    const game = await GamePage.open(session);
    try {
      await game.waitFor('expect-scene SampleScene', 60000);
      await game.waitFor('expect-profile IsLoaded true', 30000);
      await game.waitFor('expect-active addNickname', 30000);
      await game.expect('expect-inactive mainMenu');
      await game.tap('inputName');
      await game.typeInField('Зорбик');
      await game.waitFor('expect-value inputName Зорбик', 5000);
      await game.waitFor('expect-interactable SetName', 5000);
      await game.tap('SetName');
      await game.waitFor('expect-active firstBrawler', 10000);
      await game.expect('expect-profile Nickname Зорбик');
      await game.expect('expect-profile Authorization 2');
      await game.tap('firstBrawler/Open');
      await game.waitFor('expect-active dropBrawler', 15000);
      await game.expect('expect-text PrizeName Амогус');
      await game.waitFor('expect-interactable firstBrawler/Open', 15000);
      await game.tap('firstBrawler/Open');
      await game.waitFor('expect-active mainMenu', 10000);
      await game.waitFor('expect-text menuNickname Зорбик', 10000);
      await game.tap('Day1/ClickButton');  // today's reward: the calendar opens over the menu
      await game.waitFor('expect-inactive dailyRewardPanel', 10000);
      await game.tap('Age(1)');
      await game.waitFor('expect-inactive AgeRestriction', 5000);
      await game.tap('AcceptNotification');  // the news of the new case
      await game.waitFor('expect-inactive _popupUI', 5000);
      assert.ok(!game.log.some((l) => l.includes('The profile has not loaded')), game.log.join('\n'));
      await game.savedInStorage('game_user_data.json', (text) => JSON.parse(text).Nickname === 'Зорбик', 'the saved nickname');
      await game.reload('');
      await game.waitFor('expect-scene SampleScene', 60000);
      await game.waitFor('expect-active mainMenu', 30000);
      await game.expect('expect-inactive addNickname');
      await game.waitFor('expect-text menuNickname Зорбик', 10000);
    } finally {
      await game.close();
    }
  });
});

describe('input', () => {
  test('a click opens the shop; Esc and the back button close it', async () => {
    const game = await GamePage.openRegistered(session);
    try {
      for (const close of ['key', 'button']) {
        const open = await game.pointOf('OpenShop');
        await game.page.mouse.click(open.x, open.y);
        await game.waitFor('expect-active shop', 5000);
        await game.expect('expect-inactive mainMenu');
        if (close === 'key') {
          await game.page.keyboard.press('Escape');
        } else {
          const back = await game.pointOf('ClosedShop');
          await game.page.touchscreen.tap(back.x, back.y);  // a finger, as on a phone
        }
        await game.waitFor('expect-active mainMenu', 5000);
        await game.expect('expect-inactive shop');
      }
    } finally {
      await game.close();
    }
  });
});

describe('text entry', () => {
  // A phone's keyboard types into the page's hidden text box, which has the focus with the field.
  test('a tapped text field takes what the keyboard types, and Backspace', async () => {
    const game = await GamePage.open(session, 'scene=Gallery');
    try {
      await game.tap('PlayerName');
      await game.typeInField('Зорб7');
      await game.waitFor('expect-value PlayerName Зорб7', 5000);
      await game.page.keyboard.press('Backspace');
      await game.waitFor('expect-value PlayerName Зорб', 5000);
    } finally {
      await game.close();
    }
  });
});

describe('a mini-game', () => {
  // A phone plays the jumping game with its fingers and by tilting: taps from the main menu into
  // the game, past its help and through a pause, then the phone tilted hard right (the page's
  // motion events) runs the character off its platform to the game over, and a tap goes home.
  test('the jumping game played by touch and tilt to its game over, and home', async (t) => {
    const game = await GamePage.openRegistered(session);
    try {
      await game.tap('OpenEvents');
      await game.tap('ChooseMiniGamesFunc(0)');
      await game.tap('Play');
      await game.waitFor('expect-scene ZorbJump', 30000);
      await game.tap('CloseInfoMenu');
      await game.waitFor('expect-inactive _infoPanel', 5000);
      await game.tap('PauseButtonOn');
      await game.waitFor('expect-active _pauseMenu', 5000);
      await game.tap('PauseMenuContinueGame');
      await game.waitFor('expect-inactive _pauseMenu', 5000);
      await game.page.waitForTimeout(1500);  // bouncing in place: frames of play for the figure below
      t.diagnostic(`main thread per frame while playing: ${(await game.frameMs()).toFixed(2)} ms`);
      await game.expect('expect-active Jumper');
      // Held against the field's edge the character can bounce for ever on a platform that
      // reaches it (the layout is not seeded here), so the phone is tilted the other way every
      // few seconds, as a player would, until he falls out of the view and the play is over.
      let over = false;
      for (const side of [1, -1, 1, -1, 1, -1]) {
        await game.startMotion({ x: -0.4 * 9.81 * side, y: 0.9 * 9.81, z: 0 });
        over = await game.waitFor('expect-inactive Jumper', 8000).then(() => true, () => false);
        if (over) break;
      }
      assert.ok(over, 'the character was still playing after six tilts');
      await game.stopMotion();
      await game.tap('MainMenuButton(true)', 30000);  // the game-over screen's home button
      await game.waitFor('expect-scene SampleScene', 30000);
      await game.waitFor('expect-active mainMenu', 10000);
    } finally {
      await game.close();
    }
  });
  // The flyer is played by tapping the field: every tap kicks it up; left alone it falls to the
  // ground and the play ends.
  test('the flying game played by taps to its game over, and home', async () => {
    const game = await GamePage.openRegistered(session);
    try {
      await game.tap('OpenEvents');
      await game.tap('ChooseMiniGamesFunc(3)');
      await game.tap('Play');
      await game.waitFor('expect-scene VimoBird', 30000);
      await game.tap('CloseInfoMenu');
      await game.waitFor('expect-active bird', 5000);
      const box = await game.page.evaluate(() => {
        const r = Module.canvas.getBoundingClientRect();
        return { x: r.left + r.width / 2, y: r.top + r.height * 0.6 };
      });
      for (let i = 0; i < 3; ++i) {
        await game.page.touchscreen.tap(box.x, box.y);
        await game.page.waitForTimeout(300);
      }
      await game.waitFor('expect-active _deathMenuReward', 30000);
      await game.tap('MainMenuButton(true)', 30000);
      await game.waitFor('expect-scene SampleScene', 30000);
      await game.waitFor('expect-active mainMenu', 10000);
    } finally {
      await game.close();
    }
  });
});

describe('the calendar', () => {
  // A page has no network time (no UDP): the calendar falls back to the device's clock, which the
  // test sets (the page's Date) to a morning and then to the next morning.
  test('runs on the device clock: today\'s reward, and tomorrow\'s a day later', async () => {
    const morning = new Date('2025-03-10T09:10:00+03:00');
    const game = await GamePage.openRegistered(session, {
      collectToday: false, beforeLoad: (page) => page.clock.setFixedTime(morning) });
    try {
      await game.waitFor('expect-active dailyRewardPanel', 30000);
      assert.ok(game.log.some((l) => l.includes('используется локальное время')), game.log.join('\n'));
      await game.expect('expect-not-interactable Day2/ClickButton');
      await game.tap('Day1/ClickButton');
      await game.waitFor('expect-inactive dailyRewardPanel', 5000);
      await game.expect('expect-profile NoAdsTickets 1');
      await game.page.clock.setFixedTime(new Date(morning.getTime() + 24 * 3600 * 1000));
      await game.expect('load-scene SampleScene');
      await game.waitFor('expect-active dailyRewardPanel', 30000);
      await game.expect('expect-active Day1/ClickButton/Checkmark');
      await game.waitFor('expect-interactable Day2/ClickButton', 5000);
    } finally {
      await game.close();
    }
  });
});

describe('storage', () => {
  test('the profile survives a reload of the page', async () => {
    const game = await GamePage.open(session, 'scene=SampleScene');
    try {
      await game.waitFor('expect-profile IsLoaded true');
      await game.expect('set-profile Gems 321');
      await game.expect('app-pause');  // the game saves when it goes to the background
      await game.expect('app-resume');
      await game.savedInStorage('game_user_data.json', (text) => JSON.parse(text).Gems === 321, 'the saved profile');
      await game.reload('scene=SampleScene');
      await game.waitFor('expect-profile IsLoaded true');
      await game.expect('expect-profile Gems 321');
    } finally {
      await game.close();
    }
  });
});

describe('HTTP through the page', () => {
  // A collector of the test's own on 127.0.0.1 (another origin than the page: it allows it).
  async function startCollector() {
    const batches = [];
    const collector = { batches, redirected: 0 };
    const server = createServer((request, response) => {
      response.setHeader('Access-Control-Allow-Origin', '*');
      response.setHeader('Access-Control-Allow-Headers', 'Content-Type, X-Api-Key');
      response.setHeader('Cross-Origin-Resource-Policy', 'cross-origin');
      if (request.method === 'OPTIONS') return response.writeHead(204).end();
      if (request.url === '/moved') return response.writeHead(307, { Location: '/elsewhere' }).end();
      if (request.url === '/elsewhere') ++collector.redirected;
      let body = '';
      request.on('data', (chunk) => { body += chunk; });
      request.on('end', () => {
        batches.push({ key: request.headers['x-api-key'], body: JSON.parse(body) });
        response.writeHead(200, { 'Content-Type': 'application/json' }).end('{}');
      });
    });
    await new Promise((done) => server.listen(0, '127.0.0.1', done));
    const base = `http://127.0.0.1:${server.address().port}`;
    return Object.assign(collector, {
      url: `${base}/collect`,
      redirectUrl: `${base}/moved`,
      close: () => new Promise((d) => server.close(d)),
    });
  }

  test('events reach a collector on 127.0.0.1; a redirect away from it is refused', async () => {
    const collector = await startCollector();
    try {
      const game = await GamePage.open(session, `scene=SampleScene&ZV_ANALYTICS_URL=${encodeURIComponent(collector.url)}`);
      try {
        await until(() => collector.batches.length > 0 || 'no batch', 'a batch of events at the collector');
        const events = collector.batches.flatMap((b) => b.body.events);
        assert.ok(events.some((e) => e.type === 'activation'), JSON.stringify(events).slice(0, 300));
        assert.ok(collector.batches.every((b) => b.key), 'every batch carries the application key');
      } finally {
        await game.close();
      }
      // The application key goes to the configured address only: a redirect elsewhere is refused.
      const refused = await GamePage.open(session, `scene=SampleScene&ZV_ANALYTICS_URL=${encodeURIComponent(collector.redirectUrl)}`);
      try {
        await until(() => refused.log.some((l) => l.includes('The collector did not take') && l.includes('refused'))
          || refused.log.join('\n'), 'the refused redirect', 15000);
        assert.equal(collector.redirected, 0, 'the browser followed the redirect');
      } finally {
        await refused.close();
      }
    } finally {
      await collector.close();
    }
  });
});

describe('picture downloads through the page', () => {
  // A 3 × 2 RGBA PNG made here (8-bit, unfiltered rows).
  function png(width, height) {
    const crcTable = Array.from({ length: 256 }, (_, n) => {
      let c = n;
      for (let k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320 ^ (c >>> 1) : c >>> 1;
      return c >>> 0;
    });
    const crc = (bytes) => {
      let c = 0xFFFFFFFF;
      for (const b of bytes) c = crcTable[(c ^ b) & 0xFF] ^ (c >>> 8);
      return (c ^ 0xFFFFFFFF) >>> 0;
    };
    const chunk = (type, data) => {
      const body = Buffer.concat([Buffer.from(type, 'ascii'), data]);
      const out = Buffer.alloc(12 + data.length);
      out.writeUInt32BE(data.length, 0);
      body.copy(out, 4);
      out.writeUInt32BE(crc(body), 8 + data.length);
      return out;
    };
    const header = Buffer.alloc(13);
    header.writeUInt32BE(width, 0);
    header.writeUInt32BE(height, 4);
    header.set([8, 6, 0, 0, 0], 8);
    const rows = Buffer.alloc(height * (1 + width * 4), 0x7F);
    for (let y = 0; y < height; ++y) rows[y * (1 + width * 4)] = 0;
    return Buffer.concat([Buffer.from([0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A]), chunk('IHDR', header),
      chunk('IDAT', deflateSync(rows)), chunk('IEND', Buffer.alloc(0))]);
  }

  test('a picture from a server on 127.0.0.1 arrives; refused addresses and answers say why', async () => {
    const server = createServer((request, response) => {
      const headers = { 'Access-Control-Allow-Origin': '*' };
      if (request.url === '/zorb.png') return response.writeHead(200, { ...headers, 'Content-Type': 'image/png' }).end(png(3, 2));
      if (request.url === '/big.png') {  // chunked: no length to refuse it by before it streams
        response.writeHead(200, { ...headers, 'Content-Type': 'image/png' });
        response.write(png(3, 2).subarray(0, 16));
        return response.end(Buffer.alloc(4000));
      }
      if (request.url === '/page.png') return response.writeHead(200, { ...headers, 'Content-Type': 'text/html' }).end('<html></html>');
      return response.writeHead(404, headers).end();
    });
    await new Promise((done) => server.listen(0, '127.0.0.1', done));
    const base = `http://127.0.0.1:${server.address().port}`;
    const game = await GamePage.open(session, 'scene=SampleScene');
    try {
      const cases = [
        { url: `${base}/zorb.png`, log: '/zorb.png: 3x2 picture' },
        { url: 'ftp://127.0.0.1/zorb.png', log: 'refused: UnsupportedAddress' },
        { url: `${base}/page.png`, log: 'refused: NotAPicture' },
        { url: `${base}/missing.png`, log: 'refused: HttpStatus' },
        { url: `${base}/big.png`, maxBytes: 1000, log: 'refused: TooLarge' },
      ];
      for (const c of cases) {
        game.log = [];
        await game.page.evaluate(({ url, maxBytes }) => Module.ccall('zv_probe_download', null, ['string', 'number'], [url, maxBytes]),
          { url: c.url, maxBytes: c.maxBytes ?? 0 });
        await until(() => game.log.some((l) => l.includes('[PictureDownloader::DownloadAsync]') && l.includes(c.log))
          || game.log.filter((l) => l.includes('PictureDownloader')).join('\n') || 'nothing logged', c.url, 15000);
      }
    } finally {
      await game.close();
      await new Promise((done) => server.close(done));
    }
  });
});
