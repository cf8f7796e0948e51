// The phone version played by touch in Chromium: level 10 from the intro to its exit and the quit, with its hint
// page opened in a tab of its own and a message shared on the way, on two sizes of phone and upright; a level that loads slowly or not
// at all; and storage that refuses or is full. Pictures of the pages go to build/web-shots.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { rmSync } from 'node:fs';
import { SHOTS, openBrowser, play, routeTaps } from './phone.mjs';

const LANDSCAPE = [
  { width: 844, height: 390, pixelRatio: 3, shareSheet: true },
  { width: 640, height: 360, pixelRatio: 2, shareSheet: false },
];
const STILL_TICKS = 60;
const CANNOT_SAVE = 'This browser cannot save your game. You can still play on.';

let browser;
let route;
before(async () => {
  rmSync(SHOTS, { recursive: true, force: true });
  route = routeTaps();
  browser = await openBrowser();
});
after(() => browser?.close());

/** The events before the first that shows this. */
const upTo = (shot) => route.events.slice(0, route.events.findIndex((event) => event.shot === shot));
/** The back gesture on level select, and a tap on Quit. */
const quitting = () => route.events.slice(-2);

function assertNoErrors(phone) {
  for (const warning of new Set(phone.warnings)) console.log(`${phone.name} warns: ${warning}`);
  assert.deepEqual(phone.errors, [], `${phone.name}: the console has errors`);
}

describe('the whole game on phones held sideways', { concurrency: true }, () => {
for (const size of LANDSCAPE) {
  test(`level 10 from the intro to its exit, by touch on a phone of ${size.width} x ${size.height}`, async () => {
    const phone = await browser.newPhone({ ...size, stores: route.stores });
    let secondFingerTried = false;
    let stillDraws = null;
    await play(phone, route.events, async (event, index, now) => {
      const next = route.events[index + 1];
      if (event.shot === 'strip') {
        // A view on which nothing moves is not drawn again.
        const before = now.draws;
        const later = await phone.waitFor(now.ticks + STILL_TICKS, event);
        stillDraws = later.draws - before;
      }
      if (!secondFingerTried && event.tap && event.view?.startsWith('main') && next?.view !== event.view) {
        // The tap that leaves this view, with a second finger on the glass: only the first one counts.
        await phone.tapWithASecondFinger(...event.tap);
        secondFingerTried = true;
        return true;
      }
      return false;
    });
    assert.ok(secondFingerTried, 'no view was left by a tap');
    assert.equal(stillDraws, 0, 'a still view is drawn again');
    assert.equal(await phone.curtain(), 'Your game is saved.');
    assertNoErrors(phone);
    await phone.page.context().close();
  });
}
});

test('held upright, the stage is turned and a touch still finds what it touches', async () => {
  const phone = await browser.newPhone({ width: 390, height: 844, pixelRatio: 3, stores: route.stores });
  const events = upTo('close-up');
  await play(phone, events);
  await phone.waitFor(0, { page: 'game', view: 'zoom3' });
  await phone.shot('close-up');
  assertNoErrors(phone);
  await phone.page.context().close();
});

test('a level is fetched behind the loading animation, and one that cannot be had is the loader\'s error', async () => {
  const toLevelSelect = upTo('level-select');
  const { shot, ...pickLevel10 } = route.events[toLevelSelect.length];
  let arrive;
  const held = new Promise((resolve) => (arrive = resolve));
  const answers = [
    ['loading', async (request) => held.then(() => request.continue())],
    ['missing', (request) => request.fulfill({ status: 404 })],
  ];
  for (const [name, answer] of answers) {
    const phone = await browser.newPhone({ ...LANDSCAPE[0], stores: route.stores });
    await phone.page.route('**/levels/Room-Brellik-10.pack', answer);
    await play(phone, [...toLevelSelect, pickLevel10]);
    // The shell's game page, with no room on it yet.
    await phone.waitFor(STILL_TICKS, { page: 'game', view: null });
    await phone.shot(name);
    if (name === 'loading') {
      arrive();
      await phone.waitFor(0, { page: 'game', view: 'start' });
      assertNoErrors(phone);
    } else {
      // The browser's own word on the failed request is the only one.
      assert.equal(phone.errors.length, 1);
      assert.match(phone.errors[0], /404/);
    }
    await phone.page.context().close();
  }
});

const STORAGE_FAULTS = [
  {
    name: 'refuses',
    before: () => Object.defineProperty(window, 'localStorage', {
      get: () => {
        throw new DOMException('The user denied permission to access the storage.', 'SecurityError');
      },
    }),
    // With no store, level 10 is not open: the game is played to level select, then quit.
    stores: {},
    events: () => [...upTo('level-select'), ...quitting()],
    saved: 'This browser could not save your game.',
  },
  {
    name: 'is full',
    before: () => {
      Storage.prototype.setItem = () => {
        throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
      };
    },
    // Into level 10 and along its route as far as the reload, which would find no game to continue.
    stores: undefined,
    events: () => upTo('pause'),
    saved: null,
  },
];

for (const fault of STORAGE_FAULTS) {
  test(`when storage ${fault.name}, the game plays on and says once that it cannot save`, async () => {
    const stores = fault.stores ?? route.stores;
    const phone = await browser.newPhone({ ...LANDSCAPE[0], stores, before: fault.before });
    await play(phone, fault.events().map(({ shot, ...event }) => event));
    assert.deepEqual(await phone.notices(), [CANNOT_SAVE]);
    if (fault.saved) assert.equal(await phone.curtain(), fault.saved);
    assertNoErrors(phone);
    await phone.page.context().close();
  });
}
