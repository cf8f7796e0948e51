const MOST_BYTES = 64 * 2 ** 20;

const bytesOf = ({ bitmap }) => (bitmap ? bitmap.width * bitmap.height * 4 : 0);

/** Decoded pictures: those on show, and as many of the latest others as fit the budget. */
export class Pictures {
  #byAge = new Map();

  /** A picture whose `decoding` is a promise until its `bitmap` is there. One that is damaged gets none. */
  get(id, webp) {
    const picture = this.#byAge.get(id) ?? decode(webp);
    this.#byAge.delete(id);
    this.#byAge.set(id, picture);
    return picture;
  }

  trim(onShow) {
    let bytes = 0;
    for (const picture of this.#byAge.values()) bytes += bytesOf(picture);
    for (const [id, picture] of this.#byAge) {
      if (bytes <= MOST_BYTES || onShow.has(picture)) return;
      bytes -= bytesOf(picture);
      picture.bitmap?.close();
      this.#byAge.delete(id);
    }
  }
}

function decode(webp) {
  const picture = { bitmap: null };
  picture.decoding = createImageBitmap(new Blob([webp], { type: 'image/webp' }))
    .then((bitmap) => (picture.bitmap = bitmap))
    .catch(() => console.warn('Room Brellik: a picture cannot be decoded'))
    .finally(() => (picture.decoding = null));
  return picture;
}
