// The page's first start as a phone downloads it: headless Chromium with a cold cache
// and empty storage, the page served on loopback (compressed, as a host should), timed
// from navigation until the loading screen takes its touch. Prints, for each language
// and connection, the bytes that arrived before then (what the network carried, so
// compressed), the files, and the seconds to the first frame and to the touch:
//
//   node bench/web/download.mjs [LANG ...]       (default: en th ja)
//
// The connections: loopback unthrottled, and a phone's slow link through the DevTools
// protocol's network emulation (1.6 Mbit/s down, 750 kbit/s up, 150 ms latency).
// QUORVEL_WEB_PAGE names the built page (default build/web).
import { openBrowser } from '../../tests/web/browser.mjs';

const languages = process.argv.slice(2).length ? process.argv.slice(2) : ['en', 'th', 'ja'];
const connections = [
  { name: 'loopback', conditions: null },
  { name: '1.6 Mbit/s, 150 ms', conditions: { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 } },
];

const session = await openBrowser();
const rows = [];
try {
  for (const connection of connections) {
    for (const lang of languages) {
      const context = await session.browser.createBrowserContext();
      const page = await context.newPage();
      await page.setViewport({ width: 360, height: 740, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
      const client = await page.createCDPSession();
      await client.send('Network.enable');
      await client.send('Network.setCacheDisabled', { cacheDisabled: false });
      if (connection.conditions) await client.send('Network.emulateNetworkConditions', connection.conditions);
      let bytes = 0, files = 0, faces = 0;
      client.on('Network.loadingFinished', (event) => { bytes += event.encodedDataLength; files += 1; });
      client.on('Network.responseReceived', (event) => { if (event.response.url.includes('/faces/')) faces += 1; });
      const start = Date.now();
      await page.goto(`${session.base}?lang=${lang}`, { waitUntil: 'domcontentloaded', timeout: 300000 });
      await page.waitForFunction(() => window.quorvel?.state === 'running' && window.Module._quorvel_page_touchable() === 1,
                                 { timeout: 600000, polling: 50 });
      const seconds = (Date.now() - start) / 1000;
      // The first frame comes once the module and the data package are in; from there the
      // splash and the loading screen run as on the desktop.
      const firstFrame = (await page.evaluate(() => window.quorvel.firstFrameMs)) / 1000;
      rows.push({ connection: connection.name, lang, megabytes: +(bytes / 1e6).toFixed(2), files, faces,
                  firstFrame: +firstFrame.toFixed(2), seconds: +seconds.toFixed(2) });
      await client.detach();
      await context.close();
    }
  }
} finally {
  await session.close();
}
console.log('connection            lang  MB before touchable  files  face files  seconds to first frame  seconds to touchable');
for (const row of rows) {
  console.log(`${row.connection.padEnd(22)}${row.lang.padEnd(6)}${String(row.megabytes).padStart(19)}${String(row.files).padStart(7)}` +
              `${String(row.faces).padStart(12)}${String(row.firstFrame).padStart(24)}${String(row.seconds).padStart(22)}`);
}
console.log(JSON.stringify(rows));
