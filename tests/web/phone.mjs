// The phone version in Chromium, as a phone: a browser with touch, its page and a way to play the game in it.
import { execFileSync } from 'node:child_process';
import { mkdirSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { serve } from './serve.mjs';

const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
export const SITE = process.env.BRELLIK_SITE ?? join(ROOT, 'build/web');
export const SHOTS = process.env.BRELLIK_SHOTS ?? join(ROOT, 'build/web-shots');
const STAGE = { width: 800, height: 480 };
const LONGEST_WAIT_MS = 30_000;

/** The chromium on PATH, or the one that CHROMIUM names. */
function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  try {
    return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
  } catch {
    throw new Error('Chromium is not on PATH: install it (Debian: chromium) or set CHROMIUM');
  }
}

/** Chromium with nothing of its own that goes to the network, and the site served under a sub-path. */
export async function openBrowser() {
  const browser = await chromium.launch({
    executablePath: chromiumPath(),
    args: ['--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
      '--autoplay-policy=user-gesture-required'],
  });
  const site = await serve(SITE);
  return {
    address: site.address,
    newPhone: (options, watch) => newPhone(browser, site.address, options, watch),
    close: async () => {
      await browser.close();
      await site.close();
    },
  };
}

/**
 * A page on a phone of that size, held as it says, with the stores it names to start from, and with a share sheet
 * or not. `before` runs in the page ahead of the game, for instance to take storage away; `watch` is given the
 * page before it loads.
 */
async function newPhone(browser, address, { width, height, pixelRatio, stores = {}, before = null, shareSheet = false },
  watch = null) {
  const context = await browser.newContext({
    viewport: { width, height }, deviceScaleFactor: pixelRatio, isMobile: true, hasTouch: true,
  });
  // A phone's share sheet, which keeps what it is given; without one, sharing goes to the clipboard.
  if (shareSheet) {
    await context.addInitScript(() => {
      window.shared = [];
      navigator.share = async ({ text }) => void window.shared.push(text);
    });
  } else {
    await context.addInitScript(() => delete Navigator.prototype.share);
    await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  }
  // The game and its pages ask nothing of any other host; should they, the console says so.
  await context.route((url) => url.hostname !== '127.0.0.1', (route) => route.abort('blockedbyclient'));
  // Only the first load finds the stores empty; a reload keeps what the game wrote.
  await context.addInitScript((seeds) => {
    try {
      for (const [name, text] of Object.entries(seeds)) {
        if (localStorage.getItem(`brellik/${name}`) === null) localStorage.setItem(`brellik/${name}`, text);
      }
    } catch {
      // A browser that refuses storage starts with none.
    }
    // Every message that the page shows under the stage, as it shows it.
    window.notices = [];
    addEventListener('DOMContentLoaded', () => {
      const notice = document.querySelector('#notice');
      new MutationObserver(() => notice.hidden || window.notices.push(notice.textContent))
        .observe(notice, { attributes: true, attributeFilter: ['hidden'] });
    });
  }, stores);
  if (before) await context.addInitScript(before);
  const page = await context.newPage();
  watch?.(page);
  const phone = new Phone(page, `${width}x${height}`);
  await page.goto(address);
  return phone;
}

export class Phone {
  errors = [];
  warnings = [];
  #page;
  #canvas = null;

  constructor(page, name) {
    this.#page = page;
    this.name = name;
    page.on('console', (message) => {
      if (message.type() === 'error') this.errors.push(message.text());
      if (message.type() === 'warning') this.warnings.push(message.text());
    });
    page.on('pageerror', (error) => this.errors.push(`${error.name}: ${error.message}`));
    page.on('load', () => (this.#canvas = null));
  }

  get page() {
    return this.#page;
  }

  /** What the game shows and how far it has run; null before it runs. */
  probe() {
    return this.#page.evaluate(() => window.brellikProbe?.() ?? null);
  }

  /** Waits until the game has run `ticks` since it started and shows that page and view. */
  async waitFor(ticks, { page, view }) {
    try {
      const handle = await this.#page.waitForFunction(
        ([least, want]) => {
          const now = window.brellikProbe?.();
          return now && now.ticks >= least && now.page === want.page && now.view === want.view && now;
        },
        [ticks, { page, view }], { timeout: LONGEST_WAIT_MS, polling: 'raf' });
      return await handle.jsonValue();
    } catch (problem) {
      const now = await this.probe().catch(() => null);
      throw new Error(`${this.name}: waited for page ${page}, view ${view} at tick ${ticks}; ` +
        `on show is ${JSON.stringify(now)}: ${problem.message.split('\n')[0]}`);
    }
  }

  /** Where a point of the stage is on the page, whether the stage is turned or not. */
  async toPage(x, y) {
    this.#canvas ??= await this.#page.evaluate(() => {
      const canvas = document.querySelector('canvas');
      const { left, top, width, height } = canvas.getBoundingClientRect();
      return { left, top, width, height, turned: canvas.classList.contains('turned') };
    });
    const { left, top, width, height, turned } = this.#canvas;
    const [across, down] = turned ? [1 - y / STAGE.height, x / STAGE.width] : [x / STAGE.width, y / STAGE.height];
    return { x: left + across * width, y: top + down * height };
  }

  /** A real touch of one finger. */
  async tap(x, y) {
    const at = await this.toPage(x, y);
    await this.#page.touchscreen.tap(at.x, at.y);
  }

  /** The same tap, while a second finger comes down elsewhere, moves and lifts: the game must not notice it. */
  async tapWithASecondFinger(x, y) {
    const first = { ...(await this.toPage(x, y)), id: 1 };
    const second = { ...(await this.toPage(STAGE.width - x, STAGE.height - y)), id: 2 };
    const cdp = await this.#page.context().newCDPSession(this.#page);
    const touch = (type, touchPoints) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
    await touch('touchStart', [first]);
    await touch('touchStart', [first, second]);
    await touch('touchMove', [first, { ...second, x: second.x + 30, y: second.y + 10 }]);
    await touch('touchEnd', [first]);
    await touch('touchEnd', []);
    await cdp.detach();
  }

  /** That a page that the game opened is its own page of the level folder, in a tab of its own. */
  async checkOpened(tab, link) {
    await tab.waitForLoadState();
    const url = tab.url();
    const title = await tab.title();
    await tab.close();
    if (!url.endsWith(`/levels/${link}`) || !title) throw new Error(`${this.name}: the game opened ${url} for ${link}`);
  }

  /** That the text went to the share sheet, or where there is none to the clipboard. */
  async checkShared(text) {
    try {
      await this.#page.waitForFunction(
        async (want) => (window.shared ? window.shared.includes(want) : (await navigator.clipboard.readText()) === want),
        text, { timeout: 5000 });
    } catch {
      throw new Error(`${this.name}: "${text}" was not shared`);
    }
  }

  /** The browser's back gesture. */
  back() {
    return this.#page.evaluate(() => history.back());
  }

  /** Waits for the pictures of what is on show, then takes the page as the player sees it. */
  async shot(name) {
    await this.#page.waitForFunction(() => window.brellikProbe?.().busy === false, null, { polling: 'raf' });
    await this.#page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
    mkdirSync(SHOTS, { recursive: true });
    await this.#page.screenshot({ path: join(SHOTS, `${this.name}-${name}.png`) });
  }

  /** The messages shown under the stage so far. */
  notices() {
    return this.#page.evaluate(() => window.notices);
  }

  /** The page's own message over the stage, or null while the game is on show. */
  curtain() {
    return this.#page.evaluate(() => {
      const curtain = document.querySelector('#curtain');
      return curtain.hidden ? null : curtain.querySelector('p').textContent;
    });
  }
}

/** The taps of level 10's route, as tests/web/route_taps prints them. */
export function routeTaps() {
  const program = process.env.ROUTE_TAPS ?? join(ROOT, 'build/route_taps');
  const lines = execFileSync(program, { encoding: 'utf8', maxBuffer: 64 << 20 }).trim().split('\n').map(JSON.parse);
  return { stores: lines[0].stores, events: lines.slice(1) };
}

/**
 * Plays the events on the phone, each after as many of the game's ticks as it followed the one before, and
 * checks before each that the game shows what it showed when they were recorded. `onEvent` may look first, and
 * returns true when it has done the event itself.
 */
export async function play(phone, events, onEvent = async () => {}) {
  let last = 0;
  for (const [index, event] of events.entries()) {
    const now = await phone.waitFor(last + event.ticks, event).catch((problem) => {
      throw new Error(`at event ${index} of the route, after ${JSON.stringify(events[index - 1])}: ${problem.message}`);
    });
    if (event.shot) await phone.shot(event.shot);
    const done = await onEvent(event, index, now);
    if (event.restart) {
      await phone.page.reload();
      last = 0;
      continue;
    }
    if (!done && event.back) await phone.back();
    if (!done && event.tap) {
      const opening = event.link && phone.page.context().waitForEvent('page');
      await phone.tap(...event.tap);
      if (opening) await phone.checkOpened(await opening, event.link);
      if (event.share) await phone.checkShared(event.share);
    }
    // The next one counts from when this one had arrived, and a touch takes the browser a few frames.
    last = (await phone.probe()).ticks;
  }
}
