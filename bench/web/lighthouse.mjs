// Lighthouse on the installable site served from 127.0.0.1, with its mobile
// preset (a mid-range phone, throttled) in Debian's chromium. Prints each
// category's score and every audit that failed; exits non-zero where
// performance is below 95.
//   node bench/web/lighthouse.mjs SITE_DIR   (make bench-web)
import { resolve } from 'node:path';
import lighthouse from 'lighthouse';
import { launchBrowser } from '../../tests/web/browser.mjs';
import { serveFolder } from '../../tests/web/static-server.mjs';

if (!process.argv[2]) throw new Error('usage: lighthouse.mjs SITE_DIR (make bench-web)');
const siteDir = resolve(process.argv[2]);
const performanceTarget = 95;

const server = await serveFolder(siteDir);
const browser = await launchBrowser();
try {
  const page = await browser.newPage();
  const result = await lighthouse(server.url, { output: 'json', logLevel: 'error' }, undefined, page);
  const { lhr } = result;
  console.log(`Lighthouse ${lhr.lighthouseVersion}, ${lhr.configSettings.formFactor} preset, ${lhr.environment.hostUserAgent}`);
  console.log(`site: ${siteDir} at ${server.url}`);
  // Lighthouse's own measure of the machine's speed: its simulated phone is 4 times slower than what it measured.
  console.log(`machine's benchmark index: ${Math.round(lhr.environment.benchmarkIndex)}`);
  for (const category of Object.values(lhr.categories)) {
    console.log(`${category.title.padEnd(18)}${String(Math.round(category.score * 100)).padStart(4)}`);
  }
  console.log('failed audits:');
  for (const category of Object.values(lhr.categories)) {
    for (const ref of category.auditRefs) {
      const audit = lhr.audits[ref.id];
      if (audit.score === null || audit.score >= 0.9 || audit.scoreDisplayMode === 'informative') continue;
      const shown = audit.displayValue ? ` (${audit.displayValue})` : '';
      console.log(`  ${category.title}: ${audit.id}, ${audit.title}${shown}`);
    }
  }
  for (const id of ['first-contentful-paint', 'largest-contentful-paint', 'total-blocking-time', 'cumulative-layout-shift', 'speed-index']) {
    console.log(`${lhr.audits[id].title.padEnd(28)}${lhr.audits[id].displayValue}`);
  }
  const met = lhr.categories.performance.score * 100 >= performanceTarget;
  console.log(met ? 'performance target met' : 'TARGET MISSED');
  if (!met) process.exitCode = 1;
} finally {
  await browser.close();
  await server.close();
}
