import { Pictures } from './pictures.js';

// The artwork is baked at twice the stage's size, so a finer canvas would only cost time.
const MOST_PIXELS_A_UNIT = 2.5;

/**
 * The stage on a canvas that fills its parent, stretched to its shape as the game asks, and turned when that is
 * upright.
 */
export class Screen {
  /** Whether a frame is waiting for its pictures; the one before stays up meanwhile. */
  busy = false;
  /** How many times the canvas has been painted. */
  draws = 0;
  #onFrame;
  firstFrame = new Promise((resolve) => (this.#onFrame = resolve));
  #canvas;
  #context;
  #width;
  #height;
  #pictures = new Pictures();
  #next = [];
  #shown = [];

  constructor(canvas, width, height) {
    this.#canvas = canvas;
    this.#context = canvas.getContext('2d', { alpha: false });
    this.#width = width;
    this.#height = height;
    this.#fit();
    new ResizeObserver(() => this.#fit()).observe(canvas.parentElement);
    canvas.addEventListener('contextrestored', () => this.#draw());
  }

  toStage(clientX, clientY) {
    const box = this.#canvas.getBoundingClientRect();
    const across = (clientX - box.left) / box.width;
    const down = (clientY - box.top) / box.height;
    const [x, y] = this.#canvas.classList.contains('turned') ? [down, 1 - across] : [across, down];
    return [x * this.#width, y * this.#height];
  }

  /** Adds a sprite to the next frame. */
  add(id, webp, source, matrix, alpha, clip, glow) {
    this.#next.push({ picture: this.#pictures.get(id, webp), source, matrix, alpha, clip, glow });
  }

  async present() {
    const sprites = this.#next.splice(0);
    const pictures = new Set(sprites.map((sprite) => sprite.picture));
    const decodings = [...pictures].map((picture) => picture.decoding).filter(Boolean);
    if (decodings.length > 0) {
      this.busy = true;
      await Promise.all(decodings);
      this.busy = false;
    }
    this.#shown = sprites;
    this.#draw();
    this.#pictures.trim(pictures);
    this.#onFrame();
  }

  #fit() {
    const canvas = this.#canvas;
    const { clientWidth, clientHeight } = canvas.parentElement;
    const turned = canvas.classList.toggle('turned', clientHeight > clientWidth);
    const [long, short] = turned ? [clientHeight, clientWidth] : [clientWidth, clientHeight];
    canvas.style.width = `${long}px`;
    canvas.style.height = `${short}px`;
    canvas.width = Math.round(Math.min(long * devicePixelRatio, this.#width * MOST_PIXELS_A_UNIT));
    canvas.height = Math.round(Math.min(short * devicePixelRatio, this.#height * MOST_PIXELS_A_UNIT));
    this.#draw();
  }

  #draw() {
    this.draws++;
    this.#context.fillRect(0, 0, this.#canvas.width, this.#canvas.height);
    for (const sprite of this.#shown) if (sprite.picture.bitmap) this.#drawSprite(sprite);
  }

  #drawSprite({ picture, source, matrix, alpha, clip, glow }) {
    const context = this.#context;
    const scale = this.#canvas.width / this.#width;
    context.save();
    context.scale(scale, this.#canvas.height / this.#height);
    context.globalAlpha = alpha;
    if (clip) {
      context.beginPath();
      context.rect(...clip);
      context.clip();
    }
    if (glow) {
      // The picture is drawn off the canvas, and only its shadow falls on it.
      const aside = 3 * this.#width;
      context.translate(-aside, 0);
      context.shadowOffsetX = aside * scale;
      context.shadowBlur = (glow.blur / 2) * scale;
      context.shadowColor = `#${glow.colour.toString(16).padStart(6, '0')}`;
    }
    context.transform(...matrix);
    for (let coat = 0; coat < (glow?.strength ?? 1); coat++) context.drawImage(picture.bitmap, ...source, ...source);
    context.restore();
  }
}
