// The notices on screen where the page cannot run, as seen in the page: their
// words, colour, font, how far their words sit off the window's centre, and
// whether they cover the whole window. Runs in the page (evaluate it).
export function noticesShown() {
  return [...document.querySelectorAll('.notice')]
    .filter((e) => getComputedStyle(e).display !== 'none')
    .map((e) => {
      const words = e.querySelector('p').getBoundingClientRect();
      const box = e.getBoundingClientRect();
      const style = getComputedStyle(e);
      return {
        text: e.textContent.trim(),
        background: style.backgroundColor,
        font: style.fontFamily.split(',')[0].replace(/["']/g, ''),
        offCentre: [
          Math.abs(words.left + words.width / 2 - innerWidth / 2),
          Math.abs(words.top + words.height / 2 - innerHeight / 2),
        ],
        covers: [box.width === innerWidth, box.height === innerHeight],
      };
    });
}
