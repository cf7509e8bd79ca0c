// Shared pieces of the page's tests: the page served on a free loopback port, the
// system's Chromium started headless and driven over its DevTools protocol, and the
// desktop executable run headless for the same runs.
import { spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { delimiter, dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';
import { serve } from '../../scripts/web/serve.mjs';

export const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
export const pageFolder = process.env.QUORVEL_WEB_PAGE || join(root, 'build/web');
export const game = process.env.QUORVEL_GAME || join(root, 'build/asan/app/quorvel');
export const dataDir = process.env.QUORVEL_DATA_DIR || join(root, 'build/release/data');

// The browser: QUORVEL_CHROMIUM, else chromium on PATH.
function findChromium() {
  if (process.env.QUORVEL_CHROMIUM) return process.env.QUORVEL_CHROMIUM;
  for (const folder of (process.env.PATH || '').split(delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const candidate = join(folder, name);
      if (existsSync(candidate)) return candidate;
    }
  }
  throw new Error('no chromium on PATH (install it with scripts/install-deps.sh, or set QUORVEL_CHROMIUM)');
}

// A served page and a browser, shut down by close(). options.onRequest(path, bytes)
// hears each file the server sends.
export async function openBrowser(options = {}) {
  const server = await serve(pageFolder, 0, options);
  const profile = mkdtempSync(join(tmpdir(), 'quorvel-chromium-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', '--force-color-profile=srgb', `--user-data-dir=${profile}`];
  // Chromium refuses to start as root with its sandbox; users are never root.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: findChromium(), headless: true, args, userDataDir: profile });
  const base = `http://127.0.0.1:${server.address().port}/`;
  return {
    browser,
    base,
    async close() {
      await browser.close();
      await new Promise((done) => server.close(done));
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// A new tab at the phone's reference size: 540 × 980 at 2 device pixels a pixel, so the
// canvas has the 1080 × 1960 pixels of the desktop's headless screen.
export async function openPage(browser, url) {
  const page = await browser.newPage();
  await page.setViewport({ width: 540, height: 980, deviceScaleFactor: 2 });
  const console = [];
  page.on('console', (message) => console.push(`${message.type()}: ${message.text()}`));
  page.on('pageerror', (error) => console.push(`pageerror: ${error.message}`));
  page.consoleLines = console;
  await page.goto(url, { waitUntil: 'load' });
  return page;
}

// Waits until the page reports one of the states ("running", "frame", "finished", "error").
export async function waitForState(page, states, timeout = 180000) {
  await page.waitForFunction((wanted) => window.quorvel && wanted.includes(window.quorvel.state), { timeout, polling: 100 },
                             states);
  return page.evaluate(() => ({ state: window.quorvel.state, exitCode: window.quorvel.exitCode }));
}

export function transcriptOf(page) {
  return page.evaluate(() => document.getElementById('transcript').textContent);
}

// The desktop executable's headless run with the arguments: its standard output and exit
// code. Unless the arguments name folders, the run has fresh ones, as a new page has an
// empty storage (a run that is not an autoplay run would use the player's own).
export function runDesktop(args) {
  const fresh = args.includes('--save-dir') ? null : mkdtempSync(join(tmpdir(), 'quorvel-desktop-'));
  const folders = fresh ? ['--save-dir', join(fresh, 'save'), '--config-dir', join(fresh, 'config'),
                           '--state-dir', join(fresh, 'state')] : [];
  try {
    const run = spawnSync(game, ['--headless', '--data-dir', dataDir, ...folders, ...args],
                          { encoding: 'utf8', timeout: 300000 });
    if (run.error) throw run.error;
    return { stdout: run.stdout, code: run.status };
  } finally {
    if (fresh) rmSync(fresh, { recursive: true, force: true });
  }
}
