// The settings' cloud buttons on the page, against quorvel-cloud on loopback: a page
// plays to some progress and uploads it, a fresh browser profile takes the first one's
// transfer code and downloads, and the seven save files arrive byte for byte; a service
// that does not allow the page's origin, or never answers, is a failure popup, not a wait.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createServer } from 'node:http';
import { createInterface } from 'node:readline';
import { after, before, test } from 'node:test';
import { openBrowser, root, waitForState } from './browser.mjs';

const service = process.env.QUORVEL_CLOUD_SERVICE || join(root, 'build/asan/tools/cloud/quorvel-cloud');
const shots = join(root, 'build/web-shots');
const seconds = (s) => new Promise((done) => setTimeout(done, s * 1000));

let session;
before(async () => { session = await openBrowser(); });
after(async () => { await session?.close(); });

// quorvel-cloud on a free loopback port with its database in a scratch folder; stop()
// ends it and removes the folder.
async function startService(origins) {
  const folder = mkdtempSync(join(tmpdir(), 'quorvel-web-cloud-'));
  const args = ['--port', '0', '--database', join(folder, 'cloud.db')];
  for (const origin of origins) args.push('--allow-origin', origin);
  const child = spawn(service, args, { stdio: ['ignore', 'pipe', 'pipe'] });
  const log = [];
  child.stderr.on('data', (chunk) => log.push(chunk.toString()));
  const lines = createInterface({ input: child.stdout });
  const url = await new Promise((resolve, reject) => {
    child.on('error', reject);
    child.on('exit', (code) => reject(new Error(`quorvel-cloud ended with ${code}: ${log.join('')}`)));
    lines.on('line', (line) => {
      const listening = /^listening on (\S+)$/.exec(line);
      if (listening) resolve(`http://${listening[1]}`);
    });
  });
  return {
    url,
    log,
    async stop() {
      child.removeAllListeners('exit');
      const ended = new Promise((done) => child.on('exit', done));
      child.kill('SIGTERM');
      await ended;
      rmSync(folder, { recursive: true, force: true });
    },
  };
}

// A tab in a browser context of its own (its own storage: a fresh profile), whose
// cloud.json names the service, as the desktop's configuration folder does.
async function openProfile(serviceUrl, settings = {}) {
  const context = await session.browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 540, height: 980, deviceScaleFactor: 2 });
  page.consoleLines = [];
  page.on('console', (message) => page.consoleLines.push(`${message.type()}: ${message.text()}`));
  page.on('pageerror', (error) => page.consoleLines.push(`pageerror: ${error.message}`));
  page.context = context;
  await page.goto(`${session.base}?frames=1`, { waitUntil: 'load' });
  assert.equal((await waitForState(page, ['frame', 'error'])).state, 'frame', page.consoleLines.join('\n'));
  await page.evaluate((cloud) => new Promise((done, fail) => {
    const fs = window.Module.FS;
    fs.mkdirTree('/persistent/config');
    fs.writeFile('/persistent/config/cloud.json', JSON.stringify(cloud));
    fs.syncfs(false, (error) => (error ? fail(error) : done()));
  }), { URL: serviceUrl, ...settings });
  return page;
}

async function shoot(page, name) {
  mkdirSync(shots, { recursive: true });
  writeFileSync(join(shots, `cloud-${name}.png`), await page.screenshot({ type: 'png' }));
}

// Waits for the first active object of the name to be on the canvas.
async function visible(page, name, timeout = 60000) {
  try {
    await page.waitForFunction((wanted) => {
      const at = window.quorvel?.state === 'running' && window.quorvel.locate(wanted);
      if (!at) return false;
      const box = document.getElementById('canvas').getBoundingClientRect();
      return at.x > box.left && at.x < box.right && at.y > box.top && at.y < box.bottom;
    }, { timeout, polling: 200 }, name);
  } catch (error) {
    await shoot(page, `missing-${name}`);
    throw new Error(`${name} is not on the canvas: ${error.message}\n${page.consoleLines.join('\n')}`);
  }
  return page.evaluate((wanted) => window.quorvel.locate(wanted), name);
}

// A player's click on the object, once it shows and the view under it has settled.
async function click(page, name) {
  await visible(page, name);
  await seconds(1);
  const at = await visible(page, name);
  await page.mouse.click(at.x, at.y);
}

// From a fresh start of the page to the settings with their cloud buttons: the lobby's
// settings window for a new player, the game's settings tab (after the chapter's
// prologue) for one with progress.
async function openSettings(page) {
  await page.goto(`${session.base}?lang=en`, { waitUntil: 'load' });
  await page.waitForFunction(() => window.quorvel?.state === 'running' && window.Module._quorvel_page_touchable() === 1,
                             { timeout: 120000, polling: 100 });
  const middle = await page.evaluate(() => {
    const box = document.getElementById('canvas').getBoundingClientRect();
    return { x: box.left + box.width / 2, y: box.top + box.height / 2 };
  });
  await page.mouse.click(middle.x, middle.y);
  await page.waitForFunction(() => window.quorvel.locate('Button_Setting') || window.quorvel.locate('UICanvas_Prologue'),
                             { timeout: 60000, polling: 200 });
  if (await page.evaluate(() => window.quorvel.locate('Button_Setting'))) {
    await click(page, 'Button_Setting');
  } else {
    await click(page, 'Continue');
    // The tab bar takes taps once the prologue has faded out.
    for (let tries = 0; tries < 5 && !(await page.evaluate(() => window.quorvel.locate('Button_Save'))); ++tries) {
      await click(page, 'Setting');
      await seconds(2);
    }
  }
  await visible(page, 'Button_Save');
}

// The text of the result popup the flow opened, and the popup closed with its OK.
async function resultOf(page, timeout = 60000) {
  await visible(page, 'UIPopupMessage_SingleButton', timeout);
  const message = await page.evaluate(() => window.quorvel.text('Message'));
  await click(page, 'Button_01');
  return message;
}

// The seven save files of the page's storage, by name.
function saveFiles(page) {
  return page.evaluate(() => {
    const fs = window.Module.FS;
    const files = {};
    for (const name of fs.readdir('/persistent/save')) {
      const path = `/persistent/save/${name}`;
      if (name.startsWith('.') || name.endsWith('.bak') || fs.isDir(fs.stat(path).mode)) continue;
      files[name] = Array.from(fs.readFile(path));
    }
    return files;
  });
}

test('progress uploaded from one profile downloads into a fresh one byte for byte', { timeout: 900000 }, async () => {
  const origin = session.base.replace(/\/$/, '');
  const cloud = await startService([origin]);
  let uploader, downloader;
  try {
    uploader = await openProfile(cloud.url);
    await uploader.goto(`${session.base}?lang=en&autoplay=first&until=dream&saves=page`, { waitUntil: 'load' });
    assert.equal((await waitForState(uploader, ['finished', 'error'])).state, 'finished', uploader.consoleLines.join('\n'));

    await openSettings(uploader);
    await click(uploader, 'Button_Save');
    const saved = await resultOf(uploader);
    assert.match(saved, /saved|Saved/, `${saved}\n${cloud.log.join('')}\n${uploader.consoleLines.join('\n')}`);
    await click(uploader, 'Button_ShowCode');
    await visible(uploader, 'UIPopupMessage_TwoButton');
    await click(uploader, 'Button_01');
    await seconds(1);
    const shown = await uploader.evaluate(() => window.quorvel.text('Message'));
    const code = /[0-9A-Z]{5}( [0-9A-Z]{5}){10}/.exec(shown)?.[0];
    assert.ok(code, `the transfer code is shown: ${shown}`);
    await click(uploader, 'Button_02');
    const uploaded = await saveFiles(uploader);
    assert.equal(Object.keys(uploaded).length, 7, Object.keys(uploaded).join(' '));

    downloader = await openProfile(cloud.url);
    await openSettings(downloader);
    assert.notDeepEqual(await saveFiles(downloader), uploaded, 'a fresh profile starts without the progress');
    await click(downloader, 'Button_EnterCode');
    await click(downloader, 'TransferCodeField');
    await downloader.keyboard.type(code);
    await click(downloader, 'Button_01');
    await resultOf(downloader);
    await click(downloader, 'Button_Load');
    await visible(downloader, 'UIPopupMessage_TwoButton');
    await click(downloader, 'Button_01');
    const loaded = await resultOf(downloader);
    assert.match(loaded, /loaded|Loaded/, `${loaded}\n${downloader.consoleLines.join('\n')}`);
    // The download restarts the game from the new progress, which is then in the storage.
    await downloader.waitForFunction(() => window.Module._quorvel_page_touchable() === 1, { timeout: 120000, polling: 200 });
    assert.deepEqual(await saveFiles(downloader), uploaded);
  } finally {
    await uploader?.context.close();
    await downloader?.context.close();
    await cloud.stop();
  }
});

// A service that answers the page's preflight and then never its request: the exchange
// ends at the time-out cloud.json sets.
async function startStallingService(origin) {
  const seen = [];
  const server = createServer((request, response) => {
    seen.push(request.method);
    if (request.method !== 'OPTIONS') return;
    response.writeHead(204, { 'Access-Control-Allow-Origin': origin, 'Access-Control-Allow-Methods': 'POST',
                              'Access-Control-Allow-Headers': 'Content-Type' });
    response.end();
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  return {
    url: `http://127.0.0.1:${server.address().port}`,
    seen,
    async stop() {
      server.closeAllConnections();
      await new Promise((done) => server.close(done));
    },
  };
}

test('a service the page cannot use is a failure popup, never a wait', { timeout: 600000 }, async () => {
  const origin = session.base.replace(/\/$/, '');
  const cases = [
    { name: 'an origin the service does not allow', start: () => startService(['https://elsewhere.example']),
      settings: {}, after: 0, within: 15000 },
    // The request itself went out and was waited for up to the time-out, no longer.
    { name: 'a service that never answers', start: () => startStallingService(origin),
      settings: { TimeoutMs: 3000 }, after: 2900, within: 15000, sent: 'POST' },
  ];
  for (const { name, start, settings, after: least, within, sent } of cases) {
    const cloud = await start();
    let page;
    try {
      page = await openProfile(cloud.url, settings);
      await openSettings(page);
      await click(page, 'Button_Save');
      const started = Date.now();
      const told = await resultOf(page, 30000);
      assert.match(told, /NETWORK_ERROR/, `${name}: ${told}`);
      const took = Date.now() - started;
      assert.ok(took >= least && took < within, `${name}: told in ${took} ms`);
      if (sent) assert.ok(cloud.seen.includes(sent), `${name}: the service heard ${cloud.seen.join(' ')}`);
    } finally {
      await page?.context.close();
      await cloud.stop();
    }
  }
});
