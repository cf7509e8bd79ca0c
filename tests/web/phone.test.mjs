// The page on phones: touch as the main input, the canvas at every phone's shape and
// after a rotation, the faces a language fetches on first use, the pictures and music
// fetched when the game first wants them, and offline play from the service worker's copy.
import assert from 'node:assert/strict';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { openBrowser, root, waitForState } from './browser.mjs';

const shots = join(root, 'build/web-shots');
const served = [];
let session;
before(async () => { session = await openBrowser({ onRequest: (path) => served.push(path) }); });
after(async () => { await session?.close(); });

const smallPhone = { width: 360, height: 740, deviceScaleFactor: 3 };

// A tab of a phone's shape with touch, in a context of its own (a cold cache and empty
// storage) unless one is given.
async function openPhone(url, viewport = smallPhone, context = null) {
  const owner = context || (await session.browser.createBrowserContext());
  const page = await owner.newPage();
  await page.setViewport({ ...viewport, isMobile: true, hasTouch: true });
  page.consoleLines = [];
  page.on('console', (message) => page.consoleLines.push(`${message.type()}: ${message.text()}`));
  page.on('pageerror', (error) => page.consoleLines.push(`pageerror: ${error.message}`));
  await page.goto(url, { waitUntil: 'load' });
  page.ownContext = context ? null : owner;
  return page;
}

async function closePhone(page) {
  if (page.ownContext) await page.ownContext.close();
  else await page.close();
}

// The module's functions are called only once it runs (before, they are not bound yet).
function touchable(page, timeout = 120000) {
  return page.waitForFunction(() => window.quorvel?.state === 'running' && window.Module._quorvel_page_touchable() === 1,
                              { timeout, polling: 100 });
}

// A finger pressed at from, moved to to in steps a frame apart, and lifted.
async function flick(page, from, to, steps = 6) {
  const client = await page.createCDPSession();
  const point = (p) => [{ x: p.x, y: p.y, id: 1 }];
  await client.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point(from) });
  for (let i = 1; i <= steps; ++i) {
    const at = { x: from.x + ((to.x - from.x) * i) / steps, y: from.y + ((to.y - from.y) * i) / steps };
    await page.evaluate(() => new Promise(requestAnimationFrame));
    await client.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: point(at) });
  }
  await client.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await client.detach();
}

// The late resources (pictures and music) the page's file system holds: those that came.
const arrived = (page) => page.evaluate(() => Object.keys(window.quorvelFiles.resources)
  .filter((file) => window.Module.FS.analyzePath(`/assets/${file}`).exists));
// A served late resource's file under the resources folder ("/files/Images/a.0123456789ab.png").
const resourceOf = (path) => path.slice('/files/'.length).replace(/\.[0-9a-f]{12}(\.[a-z0-9]+)$/, '$1');
const tapCentre = async (page) => {
  const at = await page.evaluate(() => {
    const canvas = document.getElementById('canvas').getBoundingClientRect();
    return { x: canvas.left + canvas.width / 2, y: canvas.top + canvas.height / 2 };
  });
  await page.touchscreen.tap(at.x, at.y);
};

// The network off for the tab and for the context's service worker, whose own fetches
// the tab's emulation does not reach.
async function goOffline(page, context) {
  await page.setOfflineMode(true);
  for (const target of context.targets().filter((t) => t.type() === 'service_worker')) {
    const worker = await target.createCDPSession();
    await worker.send('Network.enable');
    await worker.send('Network.emulateNetworkConditions', { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  }
}

const chatScroll = (page) => page.evaluate(() => window.Module._quorvel_page_chat_scroll());
const seconds = (s) => new Promise((done) => setTimeout(done, s * 1000));

test('the first start fetches the faces of its language and no other', { timeout: 600000 }, async () => {
  const cases = [
    { lang: 'en', faces: [] },
    { lang: 'th', faces: ['NotoSansThai-Bold'] },
    { lang: 'ja', faces: ['NotoSansCJK-Bold'] },
  ];
  for (const { lang, faces } of cases) {
    served.length = 0;
    const page = await openPhone(`${session.base}?lang=${lang}`);
    await touchable(page).catch((error) => assert.fail(`${lang}: ${error.message}\n${page.consoleLines.join('\n')}`));
    const fetched = served.filter((path) => path.startsWith('/faces/')).map((path) => path.split('/')[2].split('.')[0]);
    assert.deepEqual(fetched.sort(), faces, `${lang}: ${served.join(' ')}`);
    await closePhone(page);
  }
});

test('pictures and music come when the game first wants them, and the rest follows in the background', { timeout: 600000 }, async () => {
  // The first start brings none of them; the first chapter's pictures and music come
  // when the player's touch leads there, and nothing else (the background fetch is off).
  served.length = 0;
  let page = await openPhone(`${session.base}?lang=en&prefetch=off`);
  await touchable(page);
  assert.deepEqual(served.filter((path) => path.startsWith('/files/')), [], 'the first start fetches no late resource');
  await tapCentre(page);
  await page.waitForFunction(() => {
    const came = Object.keys(window.quorvelFiles.resources).filter((file) => window.Module.FS.analyzePath(`/assets/${file}`).exists);
    return came.some((file) => file.endsWith('.png')) && came.some((file) => file.endsWith('.ogg'));
  }, { timeout: 60000, polling: 200 })
    .catch((error) => assert.fail(`${error.message}\n${served.join(' ')}\n${page.consoleLines.join('\n')}`));
  await seconds(2);
  const fetched = served.filter((path) => path.startsWith('/files/')).map(resourceOf);
  assert.deepEqual([...new Set(fetched)], fetched, 'each fetched once');
  const came = await arrived(page);
  for (const file of fetched) assert.ok(came.includes(file), `${file} was fetched and is in the game's resources`);
  const all = await page.evaluate(() => Object.keys(window.quorvelFiles.resources).length);
  assert.ok(fetched.length < all / 4, `only what the first chapter wants: ${fetched}`);
  assert.equal(await page.evaluate(() => window.quorvel.state), 'running');
  await closePhone(page);

  // Once the loading screen has taken its touch, the page fetches every other one while
  // the player reads, one at a time.
  page = await openPhone(`${session.base}?lang=en`);
  await touchable(page);
  await page.waitForFunction(() => Object.keys(window.quorvelFiles.resources)
    .every((file) => window.Module.FS.analyzePath(`/assets/${file}`).exists), { timeout: 300000, polling: 500 });
  await closePhone(page);
});

test('a tap on an answer picks it and a flick scrolls the chat with inertia', { timeout: 300000 }, async () => {
  const page = await openPhone(`${session.base}?lang=en&dev-show=chat&frames=2400`);
  assert.equal((await waitForState(page, ['frame', 'error'])).state, 'frame', page.consoleLines.join('\n'));
  const choice = await page.evaluate(() => window.quorvel.node());
  await page.evaluate(() => window.quorvel.play());
  await seconds(1);

  // The chat scrolls back under a finger drawn down, and glides on after it lifts.
  const chat = await page.evaluate(() => window.quorvel.locate('Answer01'));
  assert.ok(chat, 'the answers are on the canvas');
  const start = await chatScroll(page);
  await flick(page, { x: 180, y: 200 }, { x: 180, y: 450 });
  const released = await chatScroll(page);
  await seconds(0.3);
  const glided = await chatScroll(page);
  assert.notEqual(released, start, 'the drag moved the chat');
  assert.notEqual(glided, released, 'the chat glides on after the finger lifts');

  // The chat follows the new message to the end again; a tap on the answer picks it.
  await seconds(3);
  const at = await page.evaluate(() => window.quorvel.locate('Answer01'));
  await page.touchscreen.tap(at.x, at.y);
  await page.waitForFunction((from) => window.quorvel.node() !== from, { timeout: 60000 }, choice);
  await closePhone(page);
});

test('a slider dragged by a finger stores the setting', { timeout: 300000 }, async () => {
  const page = await openPhone(`${session.base}?lang=en&dev-show=settings`);
  await page.waitForFunction(() => window.quorvel?.state === 'running' && window.quorvel.locate('Handle'), { timeout: 120000, polling: 200 });
  await seconds(1);
  const handle = await page.evaluate(() => window.quorvel.locate('Handle'));
  await flick(page, handle, { x: handle.x - 120, y: handle.y }, 8);
  await seconds(0.5);
  const moved = await page.evaluate(() => window.quorvel.locate('Handle'));
  assert.ok(moved.x < handle.x - 60, `the handle followed the finger: ${handle.x} → ${moved.x}`);
  // The settings are written to the page's storage; a reload reads the new volume.
  await seconds(6);
  const stored = await page.evaluate(() => {
    const found = [];
    const walk = (folder) => {
      for (const name of window.Module.FS.readdir(folder)) {
        if (name === '.' || name === '..') continue;
        const path = `${folder}/${name}`;
        if (window.Module.FS.isDir(window.Module.FS.stat(path).mode)) walk(path);
        else found.push(new TextDecoder('latin1').decode(window.Module.FS.readFile(path)));
      }
    };
    walk('/persistent/config');
    return found.join('\n');
  });
  assert.match(stored, /BGMVolume/, 'the music volume is in the stored settings');
  await closePhone(page);
});

test('the canvas fills each phone and tablet at its pixel ratio and follows a rotation', { timeout: 600000 }, async () => {
  mkdirSync(shots, { recursive: true });
  const devices = [
    { name: 'small-phone', width: 360, height: 740, deviceScaleFactor: 3 },
    { name: 'large-phone', width: 430, height: 932, deviceScaleFactor: 3 },
    { name: 'tablet', width: 820, height: 1180, deviceScaleFactor: 2 },
  ];
  const canvasOf = (page) => page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const box = canvas.getBoundingClientRect();
    return { width: canvas.width, height: canvas.height, cssWidth: box.width, cssHeight: box.height,
             pageWidth: document.documentElement.scrollWidth, pageHeight: document.documentElement.scrollHeight };
  });
  for (const device of devices) {
    const page = await openPhone(`${session.base}?lang=en&dev-show=chat`, device);
    await page.waitForFunction(() => window.quorvel?.state === 'error' || (window.quorvel?.state === 'running' && window.quorvel.locate('Answer01')),
                               { timeout: 120000, polling: 200 });
    for (const landscape of [false, true]) {
      const viewport = landscape ? { ...device, width: device.height, height: device.width } : device;
      await page.setViewport({ ...viewport, isMobile: true, hasTouch: true });
      await seconds(1);
      const canvas = await canvasOf(page);
      const label = `${device.name} ${landscape ? 'landscape' : 'portrait'}`;
      // The canvas is its laid-out size at the device's ratio, inside the page (no scroll bars).
      assert.equal(canvas.width, Math.round(canvas.cssWidth * device.deviceScaleFactor), label);
      assert.equal(canvas.height, Math.round(canvas.cssHeight * device.deviceScaleFactor), label);
      assert.equal(canvas.cssHeight, viewport.height, label);
      assert.ok(canvas.cssWidth <= viewport.width, label);
      assert.ok(canvas.pageWidth <= viewport.width && canvas.pageHeight <= viewport.height, `${label}: nothing scrolls`);
      // The layout follows: the answer stays on the canvas.
      const answer = await page.evaluate(() => window.quorvel.locate('Answer01'));
      assert.ok(answer, label);
      const box = await page.evaluate(() => document.getElementById('canvas').getBoundingClientRect().toJSON());
      assert.ok(answer.x > box.left && answer.x < box.right && answer.y > box.top && answer.y < box.bottom, label);
      writeFileSync(join(shots, `${device.name}-${landscape ? 'landscape' : 'portrait'}.png`),
                    await page.screenshot({ type: 'png' }));
    }
    await closePhone(page);
  }
});

test('after one visit the game starts offline and continues the saved conversation', { timeout: 600000 }, async () => {
  const context = await session.browser.createBrowserContext();
  // Without the background fetch: what is kept offline is what the game wanted.
  const url = `${session.base}?lang=en&dev-show=chat&prefetch=off`;
  let page = await openPhone(url, smallPhone, context);
  await page.waitForFunction(() => window.quorvel?.state === 'running' && window.quorvel.locate('Answer01'),
                           { timeout: 120000, polling: 200 });
  const node = await page.evaluate(() => window.quorvel.node());
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
  await seconds(6);
  const seen = await arrived(page);
  assert.ok(seen.length > 0, 'the chat fetched its pictures');
  await goOffline(page, context);
  await page.reload({ waitUntil: 'load' });
  // The reload without the showcase: the game resumes where the save left it, with the
  // pictures it had seen; those it never fetched (the background fetch asks for them)
  // fail, are told on the page and are asked for later.
  await page.goto(`${session.base}?lang=en&log`, { waitUntil: 'load' });
  await touchable(page);
  await page.waitForFunction(() => /could not be downloaded/.test(document.getElementById('progress-label').textContent),
                             { timeout: 60000, polling: 100 });
  await tapCentre(page);
  await page.waitForFunction((saved) => window.quorvel.node() === saved && window.quorvel.locate('Answer01'),
                             { timeout: 120000, polling: 200 }, node);
  await seconds(3);
  const offline = await arrived(page);
  assert.ok(offline.length > 0, 'pictures came from the offline copy');
  for (const file of offline) assert.ok(seen.includes(file), `${file} came offline without being seen before`);
  const failed = page.consoleLines.filter((line) => /Cannot fetch resource/.test(line));
  for (const file of seen) {
    if (!offline.includes(file)) continue;
    assert.ok(!failed.some((line) => line.includes(file)), `${file} was seen, yet failed offline`);
  }
  assert.ok(!page.consoleLines.some((line) => line.startsWith('pageerror')), page.consoleLines.join('\n'));
  await context.close();
});

test("the browser's back closes the popup as the back key does and stays on the page", { timeout: 300000 }, async () => {
  const page = await openPhone(`${session.base}?lang=en&dev-show=popup`);
  await page.waitForFunction(() => window.quorvel?.state === 'running' && window.quorvel.locate('UIPopupMessage_TwoButton'),
                             { timeout: 120000, polling: 200 });
  // The popup takes the back key once it has opened.
  await seconds(2);
  const url = page.url();
  await page.evaluate(() => history.back());
  await page.waitForFunction(() => !window.quorvel.locate('UIPopupMessage_TwoButton'), { timeout: 30000 });
  // A second back, with nothing open, still leaves the player on the page.
  await page.evaluate(() => history.back());
  await seconds(1);
  assert.equal(page.url(), url);
  assert.equal(await page.evaluate(() => window.quorvel.state), 'running');
  await closePhone(page);
});
