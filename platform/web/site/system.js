import { LEVEL_FOLDER } from './files.js';

export class System {
  #input;

  constructor(input, quit) {
    this.#input = input;
    this.quit = quit;
  }

  open(address) {
    this.#input.afterTouch(() => window.open(address, '_blank', 'noopener'));
  }

  openOwnPage(name) {
    this.open(LEVEL_FOLDER + name);
  }

  share(text) {
    this.#input.afterTouch(() => {
      const sharing = navigator.share ? navigator.share({ text }) : navigator.clipboard?.writeText(text);
      sharing?.catch((problem) => this.report(`nothing was shared: ${problem.message}`));
    });
  }

  report(problem) {
    console.warn(`Room Brellik: ${problem}`);
  }

  dayOfMonth() {
    return new Date().getDate();
  }

  randomSeed() {
    return Math.floor(Math.random() * 2 ** 32);
  }
}
