export const LEVEL_FOLDER = 'levels/';

/**
 * Fetches the files of the level folder. The first is what the first frame is made of; whatever is asked for
 * after it waits until that frame is up, so that a slow network brings the first frame as soon as it can.
 */
export class Files {
  #turn = Promise.resolve();
  #firstFrame;

  constructor(firstFrame) {
    this.#firstFrame = firstFrame;
  }

  async fetch(name, lent) {
    // What the game lends lives only for this call, and the answer comes later.
    const delivery = lent.clone();
    const turn = this.#turn;
    this.#turn = this.#firstFrame;
    await turn;
    const content = await fetch(LEVEL_FOLDER + name)
      .then((response) => (response.ok ? response.arrayBuffer() : null))
      .catch(() => null);
    if (content) delivery.arrive(content);
    else delivery.fail();
    delivery.delete();
  }
}
