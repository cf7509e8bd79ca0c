// Progress lives in the browser's storage. A run that keeps its saves in the page and a
// reload that reads on from them print what the desktop prints for the same two runs over
// one save folder, also when the storage was full for a while; the storage only ever holds
// a state the save had between two commits, however slowly it writes; and a page stopped
// at any write of the chapter's end reads back the save from before it or after it, whole.
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { openBrowser, runDesktop, transcriptOf, waitForState } from './browser.mjs';
import { storageProbe } from './storageProbe.mjs';

const firstChapter = 'lang=en&autoplay=first&until=dream&saves=page';
const toTheEnding = 'lang=en&autoplay=first&until=ending&saves=page';
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

let session;
before(async () => { session = await openBrowser(); });
after(async () => { await session?.close(); });

// A page of its own (a fresh context: empty storage, no service worker) at the phone's
// reference size, with the probe in it; the probe's reports, in order, in page.reports.
async function openProbed(context, options) {
  const page = await context.newPage();
  await page.setViewport({ width: 540, height: 980, deviceScaleFactor: 2 });
  await page.setBypassServiceWorker(true);
  page.reports = [];
  page.consoleLines = [];
  page.on('console', (message) => {
    const line = message.text();
    const report = /^probe (\w+) (.*)$/.exec(line);
    if (report) page.reports.push({ kind: report[1], value: report[2] });
    else page.consoleLines.push(`${message.type()}: ${line}`);
  });
  page.on('pageerror', (error) => page.consoleLines.push(`pageerror: ${error.message}`));
  page.cdp = await page.createCDPSession();
  page.probe = await page.evaluateOnNewDocument(storageProbe, options);
  return page;
}

const reported = (page, kind) => page.reports.filter((r) => r.kind === kind).map((r) => r.value);

async function until(condition, what, timeout = 180000) {
  for (const start = Date.now(); !condition(); await sleep(50)) {
    if (Date.now() - start > timeout) throw new Error(`gave up waiting for ${what}`);
  }
}

// What a page opened after this one would read: the storage, read from a page of the
// same origin that runs no game (the manifest, shown as text).
async function storedAfterwards(context) {
  const reader = await openProbed(context, {});
  await reader.goto(`${session.base}manifest.webmanifest`, { waitUntil: 'load' });
  const digest = await reader.evaluate(() => window.storageProbe.storedDigest());
  await reader.close();
  return digest;
}

test('a reload reads on from the progress the page saved, also after the storage was full', { timeout: 900000 },
     async (t) => {
  const folder = mkdtempSync(join(tmpdir(), 'quorvel-web-saves-'));
  const kept = ['--save-dir', join(folder, 'save'), '--config-dir', join(folder, 'config'), '--state-dir', join(folder, 'state')];
  const first = runDesktop(['--lang', 'en', ...kept, '--autoplay', 'first', '--until', 'dream']);
  const second = runDesktop(['--lang', 'en', ...kept, '--autoplay', 'first', '--until', 'ending']);
  rmSync(folder, { recursive: true, force: true });
  assert.equal(first.code, 0);

  for (const row of [
    { name: 'the storage takes every write', full: false },
    // Every write is refused as a full quota refuses it, until the save problem was shown.
    { name: 'the storage is full until the save problem was shown', full: true },
  ]) {
    await t.test(row.name, async () => {
      const context = await session.browser.createBrowserContext();
      try {
        const page = await openProbed(context, { full: row.full ? 'until-told' : undefined });
        await page.goto(`${session.base}?${firstChapter}`, { waitUntil: 'load' });
        let result = await waitForState(page, ['finished', 'error']);
        assert.equal(result.state, 'finished', page.consoleLines.join('\n'));
        const lines = (await transcriptOf(page)).split('\n');
        const messages = lines.filter((line) => line.startsWith('== message: '));
        // Told once, however many writes failed; and the run played on as on the desktop.
        assert.equal(messages.length, row.full ? 1 : 0, lines.join('\n'));
        if (row.full) assert.ok(reported(page, 'stored').length > 1, 'the storage was written after the limit was lifted');
        assert.deepEqual(lines.filter((line) => !messages.includes(line)), first.stdout.split('\n'));
        // Nothing was lost: the storage holds the save folder as the run left it.
        assert.equal(await page.evaluate(() => window.storageProbe.storedDigest()),
                     await page.evaluate(() => window.storageProbe.digest(window.storageProbe.memory())));

        // The reload meets a storage that takes every write.
        await page.removeScriptToEvaluateOnNewDocument(page.probe.identifier);
        await page.evaluateOnNewDocument(storageProbe, {});
        await page.goto(`${session.base}?${toTheEnding}`, { waitUntil: 'load' });
        result = await waitForState(page, ['finished', 'error']);
        assert.equal(result.state, 'finished', page.consoleLines.join('\n'));
        assert.deepEqual((await transcriptOf(page)).split('\n'), second.stdout.split('\n'));
        assert.equal(result.exitCode, second.code);
      } finally {
        await context.close();
      }
    });
  }
});

test('a slow storage only ever holds a state the save had between two commits', { timeout: 600000 }, async () => {
  const context = await session.browser.createBrowserContext();
  try {
    const page = await openProbed(context, { delayMs: 40 });
    await page.goto(`${session.base}?${toTheEnding}`, { waitUntil: 'load' });
    const result = await waitForState(page, ['finished', 'error']);
    assert.equal(result.state, 'finished', page.consoleLines.join('\n'));
    const states = new Set([await page.evaluate(() => window.storageProbe.digest({})), ...reported(page, 'state')]);
    const stored = [...reported(page, 'stored'), await storedAfterwards(context)];
    assert.ok(stored.length > 2, 'the run wrote the storage a few times');
    for (const [i, held] of stored.entries()) {
      assert.ok(states.has(held), `write ${i + 1} found the storage holding a mix of states: ${held}`);
    }
  } finally {
    await context.close();
  }
});

describe('a page stopped during the chapter\'s end reads back the save from before or after it', () => {
  // Runs the first chapter to its end, stops the page where asked, crashes it, and
  // reads what a page opened next would find.
  async function stopAt(stop) {
    const context = await session.browser.createBrowserContext();
    try {
      const page = await openProbed(context, { stop });
      await page.goto(`${session.base}?${firstChapter}`, { waitUntil: 'load' });
      await until(() => reported(page, 'stopped').length > 0, `the stop ${JSON.stringify(stop)}`);
      const crashed = new Promise((done) => page.once('error', done));
      page.cdp.send('Page.crash').catch(() => {});
      await Promise.race([crashed, sleep(10000)]);
      const restored = await storedAfterwards(context);
      const stateReports = [];
      for (const r of page.reports) {
        if (r.kind === 'stopped') break;
        if (r.kind === 'state') stateReports.push(r.value);
      }
      return {
        restored,
        states: stateReports,
        before: reported(page, 'before')[0],
        after: reported(page, 'after')[0],
        operations: Number(reported(page, 'operations')[0]),
        requests: Number(reported(page, 'requests')[0]),
      };
    } finally {
      await context.close();
    }
  }

  let whole;
  test('once its write is applied: after', { timeout: 300000 }, async () => {
    whole = await stopAt({ at: 'written' });
    assert.notEqual(whole.before, whole.after, 'the chapter\'s end changed the save');
    assert.equal(whole.restored, whole.after);
  });

  test('at each file of the commit and each request of its write: before', { timeout: 1800000 }, async (t) => {
    assert.ok(whole && whole.operations > 2 && whole.requests > 1, 'the chapter\'s end was seen whole');
    const stops = [];
    for (let k = 1; k <= whole.operations; ++k) stops.push({ at: 'file', k });
    for (let k = 0; k < whole.requests; ++k) stops.push({ at: 'request', k });
    for (const stop of stops) {
      await t.test(`${stop.at} ${stop.k}`, async () => {
        const run = await stopAt(stop);
        // Stopped inside the commit, the page never wrote it: the storage holds one of the
        // states the save had before. Stopped inside the write, it holds what it held then.
        if (stop.at === 'file') assert.ok(run.states.includes(run.restored), `not a state before the commit: ${run.restored}`);
        else assert.equal(run.restored, run.before);
      });
    }
  });
});

// A file's time in the storage has whole milliseconds: a file replaced again within the
// millisecond of the last write keeps the time the storage already holds for it.
test('a file replaced within the millisecond of the last write is written again', { timeout: 300000 }, async () => {
  const context = await session.browser.createBrowserContext();
  try {
    const page = await openProbed(context, {});
    await page.goto(`${session.base}?lang=en&frames=1`, { waitUntil: 'load' });
    assert.equal((await waitForState(page, ['frame', 'error'])).state, 'frame', page.consoleLines.join('\n'));
    const held = await page.evaluate(async () => {
      const FS = window.Module.FS;
      const path = '/persistent/save/same-millisecond';
      try { FS.mkdir('/persistent/save'); } catch (exists) { /* the game made it */ }
      // The same time for both versions, and not before the write that follows the first.
      const at = Date.now() + 60000;
      const write = (text) => new Promise((done, fail) => {
        FS.writeFile(path, text);
        FS.utime(path, at, at);
        FS.syncfs(false, (error) => (error ? fail(error) : done()));
      });
      await write('first');
      await write('second');
      return (await window.storageProbe.stored())['same-millisecond'];
    });
    assert.equal(held, 'second');
  } finally {
    await context.close();
  }
});
