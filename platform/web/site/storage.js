import { showNotice } from './messages.js';

// Other sites on the same host share localStorage.
const PREFIX = 'brellik/';

/** localStorage, which throws when the browser refuses it or it is full. */
export class Storage {
  failing = false;
  #warned = false;

  read(name) {
    try {
      return localStorage.getItem(PREFIX + name);
    } catch {
      return null;
    }
  }

  write(name, text) {
    try {
      localStorage.setItem(PREFIX + name, text);
      this.failing = false;
    } catch {
      if (!this.#warned) showNotice('This browser cannot save your game. You can still play on.');
      this.failing = this.#warned = true;
    }
    return !this.failing;
  }

  remove(name) {
    if (this.read(name) !== null) localStorage.removeItem(PREFIX + name);
  }

  setAside(name) {
    let number = 1;
    while (this.read(`${name}.damaged-${number}`) !== null) number++;
    const kept = `${name}.damaged-${number}`;
    if (!this.write(kept, this.read(name))) return null;
    this.remove(name);
    return kept;
  }
}
