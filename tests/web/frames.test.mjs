// A frame on the page is the desktop's frame: the loading screen, the chat at a choice,
// a popup and two frames in the middle of an animation, captured from the browser at
// 1080 × 1960 device pixels, match the desktop's headless screenshots of the same frames
// pixel for pixel, with no tolerance. What makes
// that hold (docs/web.md): the same software renderer and the same Debian sources of the
// libraries; FreeType's rasteriser built for the page on the browser's SIMD in place of
// SSE2, so it flattens curves as on the desktop (built without it, glyph edges come out a
// step or two of a channel apart); the engine's own portable eases and scale maths in
// place of the C library's; and no fused multiply-add in either build.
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

// The number of pixels whose colour differs at all (ImageMagick's absolute error count).
function differingPixels(a, b, diff) {
  const run = spawnSync('compare', ['-alpha', 'off', '-metric', 'AE', a, b, diff], { encoding: 'utf8' });
  const count = Number.parseFloat(run.stderr.trim().split(/\s+/)[0]);
  if (Number.isNaN(count)) throw new Error(`compare failed: ${run.stderr}`);
  return count;
}

// Where and by how much the pixels differ, for the test's output.
function differences(a, b) {
  const pixels = (file) => spawnSync('convert', [file, '-alpha', 'off', 'txt:-'], { encoding: 'utf8', maxBuffer: 1 << 30 })
    .stdout.split('\n').slice(1);
  const left = pixels(a), right = pixels(b);
  const out = [];
  for (let i = 0; i < left.length && out.length < 20; ++i) {
    if (left[i] !== right[i]) out.push(`${left[i].split(' ')[0]} desktop ${left[i].split(/\s+/)[1]} page ${right[i].split(/\s+/)[1]}`);
  }
  return out;
}

const frames = [
  { name: 'loading-ready', frames: 400, show: '' },
  { name: 'chat-choice', frames: 2400, show: 'chat' },
  // The lobby in the middle of its fade and move in, and then at rest with the back
  // key's quit question open over it.
  { name: 'lobby-fading-in', frames: 400, show: 'popup' },
  { name: 'popup-two-buttons', frames: 600, show: 'popup' },
  // The history window half way through its growing in (an exponential ease): scaled
  // pictures and text at a size between two of the font's.
  { name: 'history-opening', frames: 520, show: 'history' },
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
    assert.equal(differing, 0, `${differing} pixels differ:\n${differences(desktopShot, pageShot).join('\n')}`);
    await page.close();
  });
}
