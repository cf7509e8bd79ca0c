// A frame on the page is the desktop's frame: the loading screen, the chat at a choice
// and a popup, captured from the browser at 1080 × 1960 device pixels, match the desktop's
// headless screenshots of the same frames pixel for pixel.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { openBrowser, openPage, runDesktop, waitForState } from './browser.mjs';

let session;
let folder;
before(async () => {
  session = await openBrowser();
  folder = mkdtempSync(join(tmpdir(), 'quorvel-web-frames-'));
});
after(async () => {
  await session?.close();
  if (folder) rmSync(folder, { recursive: true, force: true });
});

// The number of pixels whose colour differs (ImageMagick's absolute error count).
function differingPixels(a, b, diff) {
  const run = spawnSync('compare', ['-alpha', 'off', '-metric', 'AE', a, b, diff], { encoding: 'utf8' });
  const count = Number.parseFloat(run.stderr.trim().split(/\s+/)[0]);
  if (Number.isNaN(count)) throw new Error(`compare failed: ${run.stderr}`);
  return count;
}

const frames = [
  { name: 'loading-ready', frames: 400, show: '' },
  { name: 'chat-choice', frames: 2400, show: 'chat' },
  { name: 'popup-two-buttons', frames: 400, show: 'popup' },
];

for (const shot of frames) {
  test(`frame ${shot.name} is the desktop's`, { timeout: 300000 }, async () => {
    const desktopShot = join(folder, `${shot.name}-desktop.png`);
    const pageShot = join(folder, `${shot.name}-page.png`);
    const show = shot.show ? ['--dev-show', shot.show] : [];
    const desktop = runDesktop(['--lang', 'en', ...show, '--frames', String(shot.frames), '--screenshot', desktopShot]);
    assert.equal(desktop.code, 0);
    const query = `?lang=en&frames=${shot.frames}${shot.show ? `&dev-show=${shot.show}` : ''}`;
    const page = await openPage(session.browser, session.base + query);
    const result = await waitForState(page, ['frame', 'error', 'finished']);
    assert.equal(result.state, 'frame', page.consoleLines.join('\n'));
    writeFileSync(pageShot, await page.screenshot({ type: 'png' }));
    const differing = differingPixels(desktopShot, pageShot, join(folder, `${shot.name}-diff.png`));
    assert.equal(differing, 0, `${differing} pixels differ (${pageShot} against ${desktopShot})`);
    await page.close();
  });
}
