// Figures of the browser build (not a test): download size, page load to the first frame and to
// the main menu in headless Chromium, and the main thread's cost of a frame of the idle menu and
// of the jumping game.
//   node tests/web/figures.mjs            (after scripts/web --build-only)
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { GamePage, pageFolder, startBrowser } from './harness.mjs';

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const kb = (bytes) => `${(bytes / 1024).toFixed(0)} KiB`;

let raw = 0;
let packed = 0;
for (const file of ['zorbvimo.wasm', 'zorbvimo.js', 'zorbvimo.worker.js', 'zorbvimo.data', 'index.html']) {
  const bytes = readFileSync(join(pageFolder, file));
  const gz = gzipSync(bytes, { level: 9 }).length;
  raw += bytes.length;
  packed += gz;
  console.log(`${file}: ${kb(bytes.length)} (gzipped ${kb(gz)})`);
}
console.log(`download: ${kb(raw)} (gzipped ${kb(packed)})`);

const session = await startBrowser();
try {
  const firstFrame = [];
  const nicknamePanel = [];
  const mainMenu = [];
  const idleFrame = [];
  const jumpFrame = [];
  for (let run = 0; run < 3; ++run) {
    // A new player, through the whole boot chain to the menu scene's nickname panel.
    const newPlayer = await GamePage.open(session);
    firstFrame.push(newPlayer.firstFrameMs);
    await newPlayer.waitFor('expect-active addNickname', 60000);
    nicknamePanel.push(Date.now() - newPlayer.loadedAt);
    await newPlayer.close();
    // A registered player, through the same chain to the main menu.
    const game = await GamePage.openRegistered(session);
    mainMenu.push(Date.now() - game.loadedAt);
    await game.page.waitForTimeout(3000);  // the menu idles; the average covers about a second
    idleFrame.push(await game.frameMs());
    await game.tap('OpenEvents');
    await game.tap('ChooseMiniGamesFunc(0)');
    await game.tap('Play');
    await game.waitFor('expect-scene ZorbJump', 30000);
    await game.tap('CloseInfoMenu');
    await game.page.waitForTimeout(3000);  // bouncing in place on the first platforms
    jumpFrame.push(await game.frameMs());
    await game.close();
  }
  console.log(`page load to first frame: ${median(firstFrame)} ms (runs: ${firstFrame.join(', ')})`);
  console.log(`page load to a new player's nickname panel: ${median(nicknamePanel)} ms (runs: ${nicknamePanel.join(', ')})`);
  console.log(`page load to a registered player's main menu: ${median(mainMenu)} ms (runs: ${mainMenu.join(', ')})`);
  const ms = (values) => `${median(values).toFixed(2)} ms (runs: ${values.map((v) => v.toFixed(2)).join(', ')})`;
  console.log(`idle main menu, main thread per frame: ${ms(idleFrame)}`);
  console.log(`jumping game, main thread per frame: ${ms(jumpFrame)}`);
} finally {
  await session.close();
}
