// The page's settings and its end as a player meets them: the language list reads in
// every language's own letters before those languages' faces were fetched, and
// quitting from the lobby leaves a closing screen that starts the game again.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { openBrowser, openPage } from './browser.mjs';

const served = [];
let session;
before(async () => { session = await openBrowser({ onRequest: (path) => served.push(path) }); });
after(async () => { await session?.close(); });

const seconds = (s) => new Promise((done) => setTimeout(done, s * 1000));

function shown(page, name, timeout = 120000) {
  return page.waitForFunction((wanted) => window.quorvel?.state === 'running' && window.quorvel.locate(wanted),
                              { timeout, polling: 200 }, name);
}

test("the language list names each language in its own letters before that language's face arrives",
     { timeout: 300000 }, async () => {
  served.length = 0;
  const context = await session.browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 540, height: 980, deviceScaleFactor: 2 });
  await page.goto(`${session.base}?lang=en&dev-show=settings`, { waitUntil: 'load' });
  await shown(page, 'Dropdown');
  await seconds(1);
  const dropdown = await page.evaluate(() => window.quorvel.locate('Dropdown'));
  await page.mouse.click(dropdown.x, dropdown.y);
  await shown(page, 'Dropdown List');
  await seconds(1);
  // The options of the languages whose faces the first start leaves out.
  const options = [[1, '日本語'], [2, '한국어'], [3, '中文(简体)'], [4, '中文(繁體)'], [11, 'ภาษาไทย']];
  for (const [index, name] of options) {
    assert.ok(await page.evaluate((item) => window.quorvel.locate(item), `Item ${index}: ${name}`), `${name} is in the list`);
  }
  assert.deepEqual(await page.evaluate(() => window.quorvel.undrawable()), [], 'every text on screen has its letters');
  assert.deepEqual(served.filter((path) => path.startsWith('/faces/')), [], 'no language face was fetched');
  await context.close();
});

test('quitting from the lobby leaves a closing screen whose click starts the game again', { timeout: 300000 }, async () => {
  const page = await openPage(session.browser, `${session.base}?lang=en&dev-show=lobby`);
  await shown(page, 'Button_Setting');
  await seconds(2);
  // The browser's back is the lobby's back key: it asks whether to quit.
  await page.evaluate(() => history.back());
  await shown(page, 'UIPopupMessage_TwoButton', 30000);
  await seconds(1);
  const quit = await page.evaluate(() => window.quorvel.locate('Button_01'));
  await page.mouse.click(quit.x, quit.y);
  await page.waitForSelector('#closed', { visible: true, timeout: 30000 });
  assert.equal(await page.evaluate(() => window.quorvel.state), 'finished');
  assert.equal(await page.$eval('#closed', (closed) => closed.textContent), 'Click to continue');
  // The page's own history entry is let go: the next back leaves for where the player came from.
  await page.waitForFunction(() => history.state?.quorvel !== 'game', { timeout: 10000 });
  await Promise.all([page.waitForNavigation({ waitUntil: 'load' }), page.click('#closed')]);
  await page.waitForFunction(() => window.quorvel?.state === 'running', { timeout: 120000, polling: 200 });
  assert.equal(await page.$('#closed'), null);
  await page.close();
});
