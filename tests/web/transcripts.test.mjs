// The page plays the same story as the desktop build: an autoplay run's transcript on
// the page (its transcript element, fed by standard output as the console is) is the
// desktop's headless transcript of the same run, line for line, with the same result.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { openBrowser, openPage, runDesktop, transcriptOf, waitForState } from './browser.mjs';

let session;
before(async () => { session = await openBrowser(); });
after(async () => { await session?.close(); });

const runs = [
  { name: 'first answers to the ending', query: 'autoplay=first&until=ending', args: ['--autoplay', 'first', '--until', 'ending'] },
  { name: 'second answers to a death', query: 'autoplay=second&until=death', args: ['--autoplay', 'second', '--until', 'death'] },
  { name: 'random answers', query: 'autoplay=random%3A7', args: ['--autoplay', 'random:7'] },
];

for (const run of runs) {
  test(`autoplay transcript: ${run.name}`, { timeout: 600000 }, async () => {
    const desktop = runDesktop(['--lang', 'en', ...run.args]);
    assert.ok(desktop.stdout.split('\n').length > 20, 'the desktop run printed a transcript');
    const page = await openPage(session.browser, `${session.base}?lang=en&${run.query}`);
    const result = await waitForState(page, ['finished', 'error'], 480000);
    assert.equal(result.state, 'finished', page.consoleLines.join('\n'));
    assert.deepEqual((await transcriptOf(page)).split('\n'), desktop.stdout.split('\n'));
    assert.equal(result.exitCode, desktop.code);
    await page.close();
  });
}
