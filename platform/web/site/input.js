/** One finger, the back gesture and the page's visibility. */
export class Input {
  #screen;
  #connection = new AbortController();
  #finger = null;
  #waiting = [];

  constructor(screen) {
    this.#screen = screen;
  }

  /** Browsers open tabs and share sheets only as a finger lifts, so an action waits for that. */
  afterTouch(action) {
    if (this.#finger === null) action();
    else this.#waiting.push(action);
  }

  connect(game, onTouch) {
    const { signal } = this.#connection;
    const on = (type, handler) => addEventListener(type, handler, { signal, passive: false });
    const at = (event) => this.#screen.toStage(event.clientX, event.clientY);
    // The back gesture leaves the page unless there is an entry of ours in the history for it to take.
    const catchBack = () => signal.aborted || history.state?.playing || history.pushState({ playing: true }, '');

    on('pointerdown', (event) => {
      if (!event.isPrimary || event.button !== 0) return;
      this.#finger = event.pointerId;
      game.pointerDown(...at(event));
    });
    on('pointermove', (event) => {
      if (event.isPrimary) game.pointerMove(...at(event));
    });
    on('pointerup', (event) => {
      if (event.pointerId !== this.#finger) return;
      this.#finger = null;
      onTouch();
      catchBack();
      game.pointerUp(...at(event));
      for (const action of this.#waiting.splice(0)) action();
    });
    on('pointercancel', (event) => {
      if (event.pointerId !== this.#finger) return;
      this.#finger = null;
      this.#waiting = [];
      game.pointerCancel();
    });
    on('popstate', () => {
      game.backKey();
      catchBack();
    });
    // Older phone browsers let sound start only from a touch's own end.
    on('touchend', onTouch);
    on('visibilitychange', () => (document.hidden ? game.deactivate() : game.activate()));
    for (const type of ['contextmenu', 'gesturestart']) on(type, (event) => event.preventDefault());
  }

  disconnect() {
    this.#connection.abort();
  }
}
