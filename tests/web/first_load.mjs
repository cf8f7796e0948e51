// Prints what a phone fetches before the game's first frame, for scripts/bench: every request that the page
// began before then, by the size of its body as it came (a static host need not compress it).
import { openBrowser } from './phone.mjs';

const LIMIT_MB = 1.5;

const browser = await openBrowser();
try {
  const requests = [];
  const phone = await browser.newPhone({ width: 844, height: 390, pixelRatio: 3, stores: {} }, (page) => {
    page.on('requestfinished', (request) => requests.push(request));
  });
  const firstFrame = await phone.page.waitForFunction(() => {
    const [mark] = performance.getEntriesByName('first frame');
    return mark && performance.timeOrigin + mark.startTime;
  }, null, { timeout: 60_000 });
  const before = await firstFrame.jsonValue();
  // Those begun before the first frame and still on their way count as well.
  await phone.page.waitForLoadState('networkidle');
  let bytes = 0;
  for (const request of requests) {
    if (request.timing().startTime <= before) bytes += (await request.sizes()).responseBodySize;
  }
  const megabytes = bytes / 1e6;
  console.log(`${'fetched before the first frame, on a phone'.padEnd(48)} ${megabytes.toFixed(2).padStart(7)} MB   ` +
    `at most ${LIMIT_MB}${megabytes > LIMIT_MB ? '  MISSED' : ''}`);
  if (phone.errors.length) throw new Error(`the console has errors: ${phone.errors.join('; ')}`);
} finally {
  await browser.close();
}
