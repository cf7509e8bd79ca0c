// Progress lives in the browser's storage: a run that keeps its saves in the page and a
// reload that reads on from them print what the desktop prints for the same two runs
// over one save folder, so the reload brought back the progress whole.
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { openBrowser, openPage, runDesktop, transcriptOf, waitForState } from './browser.mjs';

let session;
before(async () => { session = await openBrowser(); });
after(async () => { await session?.close(); });

test('a reload reads on from the progress the page saved', { timeout: 600000 }, async () => {
  const folder = mkdtempSync(join(tmpdir(), 'quorvel-web-saves-'));
  try {
    const kept = ['--save-dir', join(folder, 'save'), '--config-dir', join(folder, 'config'), '--state-dir', join(folder, 'state')];
    const first = runDesktop(['--lang', 'en', ...kept, '--autoplay', 'first', '--until', 'dream']);
    const second = runDesktop(['--lang', 'en', ...kept, '--autoplay', 'first', '--until', 'ending']);
    assert.equal(first.code, 0);

    const page = await openPage(session.browser, `${session.base}?lang=en&autoplay=first&until=dream&saves=page`);
    let result = await waitForState(page, ['finished', 'error']);
    assert.equal(result.state, 'finished', page.consoleLines.join('\n'));
    assert.deepEqual((await transcriptOf(page)).split('\n'), first.stdout.split('\n'));

    await page.goto(`${session.base}?lang=en&autoplay=first&until=ending&saves=page`, { waitUntil: 'load' });
    result = await waitForState(page, ['finished', 'error']);
    assert.equal(result.state, 'finished', page.consoleLines.join('\n'));
    assert.deepEqual((await transcriptOf(page)).split('\n'), second.stdout.split('\n'));
    assert.equal(result.exitCode, second.code);
    await page.close();
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
});
