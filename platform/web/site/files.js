export const LEVEL_FOLDER = 'levels/';

export class Files {
  async fetch(name, delivery) {
    const content = await fetch(LEVEL_FOLDER + name)
      .then((response) => (response.ok ? response.arrayBuffer() : null))
      .catch(() => null);
    if (content) delivery.arrive(content);
    else delivery.fail();
    delivery.delete();
  }
}
