// The page takes a player's input through the browser: a click on an answer picks it,
// and Escape is the back key.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { openBrowser, openPage, runDesktop, waitForState } from './browser.mjs';

let session;
before(async () => { session = await openBrowser(); });
after(async () => { await session?.close(); });

// The nodes a run passes between its first answer and the choice after it.
function nodesAfterFirstAnswer(policy) {
  const lines = runDesktop(['--lang', 'en', '--autoplay', policy, '--until', 'ending']).stdout.split('\n');
  const first = lines.findIndex((line) => line.startsWith('> answer'));
  const nodes = new Set();
  for (const line of lines.slice(first + 1)) {
    if (line.startsWith('> answer')) break;
    const node = Number.parseInt(line, 10);
    if (!Number.isNaN(node)) nodes.add(node);
  }
  return nodes;
}

test('a click on an answer picks it', { timeout: 300000 }, async () => {
  const firstBranch = nodesAfterFirstAnswer('first');
  const secondBranch = nodesAfterFirstAnswer('second');
  for (const answer of [1, 2]) {
    const page = await openPage(session.browser, `${session.base}?lang=en&dev-show=chat&frames=2400`);
    assert.equal((await waitForState(page, ['frame', 'error'])).state, 'frame', page.consoleLines.join('\n'));
    const choice = await page.evaluate(() => window.quorvel.node());
    await page.evaluate(() => window.quorvel.play());
    const at = await page.evaluate((name) => window.quorvel.locate(name), `Answer0${answer}`);
    assert.ok(at, `the answer button ${answer} is on the canvas`);
    await page.mouse.click(at.x, at.y);
    await page.waitForFunction((from) => window.quorvel.node() !== from, { timeout: 60000 }, choice);
    const node = await page.evaluate(() => window.quorvel.node());
    const [picked, other] = answer === 1 ? [firstBranch, secondBranch] : [secondBranch, firstBranch];
    assert.ok(picked.has(node) && !other.has(node), `node ${node} after answer ${answer}`);
    await page.close();
  }
});

test('Escape closes the popup as the back key does', { timeout: 300000 }, async () => {
  const page = await openPage(session.browser, `${session.base}?lang=en&dev-show=popup&frames=400`);
  assert.equal((await waitForState(page, ['frame', 'error'])).state, 'frame', page.consoleLines.join('\n'));
  assert.ok(await page.evaluate(() => window.quorvel.locate('UIPopupMessage_TwoButton')), 'the popup is open');
  await page.evaluate(() => window.quorvel.play());
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => !window.quorvel.locate('UIPopupMessage_TwoButton'), { timeout: 30000 });
});
