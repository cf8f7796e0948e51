// Joins the game, which is WebAssembly, to the browser, and gives it its ticks.
import { Audio } from './audio.js';
import { Files } from './files.js';
import { Input } from './input.js';
import { closeCurtain, openCurtain } from './messages.js';
import { Screen } from './screen.js';
import { Storage } from './storage.js';
import { System } from './system.js';

// After a stall the game carries on from where it was, rather than racing to catch up.
const MOST_TICKS_A_FRAME = 15;

/** The page's icons wait for the first frame, which needs the network more. */
function showIcons() {
  for (const rel of ['icon', 'apple-touch-icon']) {
    document.head.append(Object.assign(document.createElement('link'), { rel, href: 'levels/icon.png' }));
  }
}

async function play() {
  const program = await loadBrellik();
  const screen = new Screen(document.querySelector('canvas'), program.stageWidth, program.stageHeight);
  const audio = new Audio();
  const storage = new Storage();
  const input = new Input(screen);
  const system = new System(input, () =>
    stop(storage.failing ? 'This browser could not save your game.' : 'Your game is saved.'));
  const game = new program.WebGame({ screen, audio, storage, system, files: new Files(screen.firstFrame) });
  let running = true;
  let lastTick = null;

  function stop(message) {
    running = false;
    input.disconnect();
    audio.stopAll();
    closeCurtain(message);
  }

  function frame(now) {
    if (!running) return;
    const tick = Math.round((now * program.ticksPerSecond) / 1000);
    const failure = game.advance(Math.min(tick - (lastTick ?? tick), MOST_TICKS_A_FRAME));
    lastTick = tick;
    if (failure) stop(`The game cannot start: ${failure}.`);
    requestAnimationFrame(frame);
  }

  screen.firstFrame.then(() => {
    performance.mark('first frame');
    if (running) openCurtain();
    showIcons();
  });
  // For tests/web, which plays by the game's own ticks and counts what is drawn.
  window.brellikProbe = () => ({ ...game.probe(), draws: screen.draws, busy: screen.busy });
  input.connect(game, () => audio.unlock());
  requestAnimationFrame(frame);
}

play().catch((problem) => {
  console.error(problem);
  closeCurtain('The game could not be loaded.');
});
