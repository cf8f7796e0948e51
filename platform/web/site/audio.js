/**
 * WebAudio. A channel runs by the clock from the moment it is played, and is heard once its sound is decoded
 * and the first touch has unlocked the speakers.
 */
export class Audio {
  #context = new AudioContext();
  #packages = new Map();
  #channels = new Map();
  #lastChannel = 0;

  constructor() {
    this.#context.onstatechange = () => this.#soundChannels();
  }

  unlock() {
    if (this.#context.state !== 'running') this.#context.resume();
  }

  prepare(packageKey, name, mp3) {
    const sound = { packageKey, buffer: null };
    if (!this.#packages.has(packageKey)) this.#packages.set(packageKey, new Map());
    this.#packages.get(packageKey).set(name, sound);
    this.#context.decodeAudioData(mp3.slice().buffer).then(
      (buffer) => {
        sound.buffer = buffer;
        this.#soundChannels();
      },
      () => console.warn(`Room Brellik: the sound ${name} cannot be decoded`));
  }

  release(packageKey) {
    this.#packages.delete(packageKey);
    for (const [id, { sound }] of this.#channels) if (sound.packageKey === packageKey) this.stop(id);
  }

  play(packageKey, name, volume, startMs, loops) {
    const sound = this.#packages.get(packageKey)?.get(name);
    if (!sound) return 0;
    this.#channels.set(++this.#lastChannel, { sound, volume, loops, origin: performance.now() - startMs });
    this.#soundChannels();
    return this.#lastChannel;
  }

  positionMs(id) {
    if (id === 0) return 0;
    const channel = this.#channels.get(id);
    if (!channel) return null;
    const elapsed = performance.now() - channel.origin;
    const length = (channel.sound.buffer?.duration ?? Infinity) * 1000;
    return channel.loops || elapsed < length ? elapsed % length : null;
  }

  stop(id) {
    this.#channels.get(id)?.source?.stop();
    this.#channels.delete(id);
  }

  stopAll() {
    for (const id of this.#channels.keys()) this.stop(id);
  }

  /** Starts every channel that was waiting and can now be heard. */
  #soundChannels() {
    if (this.#context.state !== 'running') return;
    for (const [id, channel] of this.#channels) {
      if (channel.source || !channel.sound.buffer) continue;
      const position = this.positionMs(id);
      if (position === null) {
        this.stop(id);
        continue;
      }
      const source = new AudioBufferSourceNode(this.#context, { buffer: channel.sound.buffer, loop: channel.loops });
      source.connect(new GainNode(this.#context, { gain: channel.volume })).connect(this.#context.destination);
      source.onended = () => this.#channels.delete(id);
      source.start(0, position / 1000);
      channel.source = source;
    }
  }
}
