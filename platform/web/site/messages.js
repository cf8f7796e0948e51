// What the page itself says, outside the stage.

const NOTICE_MS = 6000;
const curtain = document.querySelector('#curtain');

export function openCurtain() {
  curtain.hidden = true;
}

/** Covers the stage with a message and a button that starts the game again. */
export function closeCurtain(message) {
  curtain.querySelector('p').textContent = message;
  Object.assign(curtain.querySelector('button'), { hidden: false, onclick: () => location.reload() });
  curtain.hidden = false;
}

export function showNotice(message) {
  const notice = Object.assign(document.querySelector('#notice'), { textContent: message, hidden: false });
  setTimeout(() => (notice.hidden = true), NOTICE_MS);
}
