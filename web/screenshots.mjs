// Takes the README's pictures of the page: a phone in portrait and in
// landscape, the same phone upright with the browser zoomed to 200 % (half
// as many CSS pixels, twice the density) scrolled to the flow at the screen's foot (the header
// fills the first screen), a desktop, and the phone with the entry for a typed
// value open (a headless browser has no keypad to show), and the phone with
// the proposal for 300 m3/h at 99 % and 100 Pa.
//   node web/screenshots.mjs PAGE OUT_DIR   (make screenshot-web)
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { launchBrowser } from '../tests/web/browser.mjs';

const [pagePath, outDir] = process.argv.slice(2);
if (!pagePath || !outDir) throw new Error('usage: screenshots.mjs PAGE OUT_DIR');
const shots = [
  ['web-phone-portrait.png', { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true }],
  ['web-phone-landscape.png', { width: 844, height: 390, deviceScaleFactor: 2, isMobile: true, hasTouch: true }],
  ['web-phone-zoom-200.png', { width: 195, height: 422, deviceScaleFactor: 4, isMobile: true, hasTouch: true }, scrolledTo('Label13')],
  ['web-desktop.png', { width: 1920, height: 1080, deviceScaleFactor: 1 }],
  ['web-phone-entry.png', { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true }, openEntry],
  ['web-phone-proposal.png', { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true }, proposeFlow('300')],
];
// Extra sizes to look at, not for the README: SHOTS="568x280 600x296".
for (const size of (process.env.SHOTS ?? '').split(' ').filter(Boolean)) {
  const [width, height] = size.split('x').map(Number);
  shots.push([`proposal-${size}.png`, { width, height, deviceScaleFactor: 2, isMobile: true, hasTouch: true }, proposeFlow('300')]);
}

// The page scrolled so that the element `id` stands at the screen's foot.
function scrolledTo(id) {
  return (page) => page.evaluate((i) => document.getElementById(i).scrollIntoView({ block: 'end' }), id);
}

// The pressure's entry, opened by a tap on its read-out, with a text it does not take.
async function openEntry(page) {
  const r = await page.evaluate(() => document.getElementById('Label4').getBoundingClientRect().toJSON());
  await page.touchscreen.tap(r.x + r.width / 2, r.y + r.height / 2);
  await page.waitForFunction(() => window.tessaro.entry.isOpen);
  await page.keyboard.type('900');
  await page.keyboard.press('Enter');
}
// The target flow typed over the flow read-out, opened by a tap on it.
function proposeFlow(typed) {
  return async (page) => {
    const r = await page.evaluate(() => document.getElementById('Label9').getBoundingClientRect().toJSON());
    await page.touchscreen.tap(r.x + r.width / 2, r.y + r.height / 2);
    await page.waitForFunction(() => window.tessaro.entry.isOpen);
    await page.keyboard.type(typed);
    await page.keyboard.press('Enter');
  };
}
const browser = await launchBrowser();
try {
  for (const [file, viewport, then] of shots) {
    const page = await browser.newPage();
    await page.setViewport(viewport);
    await page.goto(pathToFileURL(resolve(pagePath)).href);
    await page.waitForFunction(() => window.tessaro?.ready === true);
    await page.evaluate(() => document.activeElement?.blur());
    await then?.(page);
    await page.screenshot({ path: join(outDir, file) });
    console.log(join(outDir, file));
    await page.close();
  }
} finally {
  await browser.close();
}
