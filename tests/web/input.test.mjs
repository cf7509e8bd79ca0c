// The page takes a player's input through the browser: a click on an answer picks it,
// and Escape is the back key.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { openBrowser, openPage, runDesktop, waitForState } from './browser.mjs';

let session;
before(async () => { session = await openBrowser(); });
after(async () => { await session?.close(); });

// The nodes a desktop run passes between its answer to the choice and the next answer,
// screen or end.
function nodesAfterAnswer(policy, choice) {
  const lines = runDesktop(['--lang', 'en', '--autoplay', policy, '--until', 'ending']).stdout.split('\n');
  const at = lines.findIndex((line) => line.startsWith(`${choice} `));
  assert.ok(at >= 0 && lines[at + 1]?.startsWith('> answer'), `the ${policy} answers pass the choice ${choice}`);
  const nodes = new Set();
  for (const line of lines.slice(at + 2)) {
    if (line.startsWith('>') || line.startsWith('==') || line.startsWith('--')) break;
    const node = Number.parseInt(line, 10);
    if (!Number.isNaN(node)) nodes.add(node);
  }
  return nodes;
}

test('a click on an answer picks it', { timeout: 300000 }, async () => {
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
    const [picked, other] = [nodesAfterAnswer(answer === 1 ? 'first' : 'second', choice),
                             nodesAfterAnswer(answer === 1 ? 'second' : 'first', choice)];
    assert.ok(picked.has(node) && !other.has(node), `node ${node} after answer ${answer}`);
    await page.close();
  }
});

test('Escape closes the popup as the back key does', { timeout: 300000 }, async () => {
  // The checkpoint question over the game scene, whose back key closes it.
  const page = await openPage(session.browser, `${session.base}?lang=en&dev-show=checkpoint-popup&frames=900`);
  assert.equal((await waitForState(page, ['frame', 'error'])).state, 'frame', page.consoleLines.join('\n'));
  assert.ok(await page.evaluate(() => window.quorvel.locate('UIPopupMessage_TwoButton')), 'the popup is open');
  await page.evaluate(() => window.quorvel.play());
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => !window.quorvel.locate('UIPopupMessage_TwoButton'), { timeout: 30000 });
});

test('a page opened to play starts with its sound and draws its first frame', { timeout: 120000 }, async () => {
  const page = await openPage(session.browser, `${session.base}?lang=en`);
  assert.equal((await waitForState(page, ['running', 'error'])).state, 'running', page.consoleLines.join('\n'));
  await page.waitForFunction(() => window.quorvel.firstFrameMs !== undefined, { timeout: 30000 });
  await new Promise((done) => setTimeout(done, 2000));
  const errors = page.consoleLines.filter((line) => line.startsWith('pageerror'));
  assert.deepEqual(errors, []);
  assert.equal(await page.evaluate(() => window.quorvel.state), 'running');
  await page.close();
});
