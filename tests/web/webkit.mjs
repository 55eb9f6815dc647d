// WebKitGTK: Debian's WebKitWebDriver on a free port starts its MiniBrowser
// in automation mode on a virtual X server of the tests' own; all are stopped
// with the engine. Driven over W3C WebDriver by selenium-webdriver. WebKitGTK
// takes its device pixel ratio from GDK_SCALE when it starts: one driver and
// browser for each ratio a test asks for.
import { spawn } from 'node:child_process';
import { closeSync, existsSync, mkdtempSync, openSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { By, Capabilities, Key, Origin, WebDriver } from 'selenium-webdriver';
import { Executor, HttpClient } from 'selenium-webdriver/http/index.js';
import { waitForServer } from 'selenium-webdriver/http/util.js';
import { Pointer } from 'selenium-webdriver/lib/input.js';
import { clipShot, decodePng } from './png.mjs';

const driverPath = process.env.WEBKIT_WEBDRIVER ?? '/usr/bin/WebKitWebDriver';

// MiniBrowser sits in the multiarch library directory of libwebkit2gtk.
function miniBrowserPath() {
  if (process.env.WEBKIT_MINIBROWSER) return process.env.WEBKIT_MINIBROWSER;
  for (const dir of ['/usr/lib', ...readdirSync('/usr/lib').map((d) => join('/usr/lib', d))]) {
    for (const api of ['webkit2gtk-4.1', 'webkitgtk-6.0', 'webkit2gtk-4.0']) {
      const path = join(dir, api, 'MiniBrowser');
      if (existsSync(path)) return path;
    }
  }
  throw new Error('no MiniBrowser of WebKitGTK: install webkit2gtk-driver');
}

// The keys the tests name as the DOM does, as WebDriver sends them.
const keys = {
  Tab: Key.TAB,
  Shift: Key.SHIFT,
  PageUp: Key.PAGE_UP,
  PageDown: Key.PAGE_DOWN,
  End: Key.END,
  Home: Key.HOME,
  ArrowLeft: Key.ARROW_LEFT,
  ArrowUp: Key.ARROW_UP,
  ArrowRight: Key.ARROW_RIGHT,
  ArrowDown: Key.ARROW_DOWN,
  Enter: Key.ENTER,
  Escape: Key.ESCAPE,
};

// A virtual X server on the first free display from :90 upwards; the server
// itself reports through -displayfd once it listens. Never :0, which a
// desktop may own.
async function startXvfb() {
  for (let n = 90; n < 190; ++n) {
    // Room for a phone's window at three device pixels per pixel.
    const server = spawn('Xvfb', [`:${n}`, '-displayfd', '3', '-screen', '0', '4096x3072x24', '-nolisten', 'tcp', '-noreset'], {
      stdio: ['ignore', 'ignore', 'ignore', 'pipe'],
    });
    const display = await new Promise((resolve) => {
      let said = '';
      server.stdio[3].on('data', (d) => {
        said += d;
        if (said.includes('\n')) resolve(`:${said.trim()}`);
      });
      server.on('exit', () => resolve(null));
      server.on('error', () => resolve(null));
    });
    if (display) return { display, server };
  }
  throw new Error('no free X display for Xvfb');
}

const freePort = () =>
  new Promise((resolve, reject) => {
    const s = createServer();
    s.on('error', reject);
    s.listen(0, '127.0.0.1', () => {
      const { port } = s.address();
      s.close(() => resolve(port));
    });
  });

export async function launchWebKit(label) {
  const { display, server } = await startXvfb();
  const browsers = new Map(); // by device pixel ratio
  const stopServer = () => server.kill();
  process.once('exit', stopServer);
  return {
    label,
    async open(url, viewport) {
      const ratio = viewport.deviceScaleFactor ?? 1;
      if (!Number.isInteger(ratio)) throw new Error(`WebKitGTK runs at whole device pixel ratios only, not ${ratio}`);
      if (!browsers.has(ratio)) browsers.set(ratio, startMiniBrowser(display, ratio));
      return (await browsers.get(ratio)).open(url, viewport);
    },
    // What died: a browser that did not start, a web process or driver that ended, the X server.
    async died(error) {
      for (const started of browsers.values()) {
        let browser;
        try {
          browser = await started;
        } catch (e) {
          return `its browser did not start (${String(e.message).split('\n')[0]})`;
        }
        const why = await browser.died(error);
        if (why) return why;
      }
      return server.exitCode !== null || server.signalCode !== null ? 'its virtual X server ended' : null;
    },
    async close() {
      try {
        for (const browser of browsers.values()) await (await browser.catch(() => null))?.close();
      } finally {
        stopServer();
        process.removeListener('exit', stopServer);
      }
    },
  };
}

async function startMiniBrowser(display, ratio) {
  const port = await freePort();
  // What the driver, MiniBrowser and WebKit's processes say, kept for when one of them dies.
  const logDir = mkdtempSync(join(tmpdir(), 'tessaro-webkit-log-'));
  const logPath = join(logDir, 'driver.log');
  const log = openSync(logPath, 'a');
  const service = spawn(driverPath, [`--port=${port}`, '--host=127.0.0.1'], {
    env: { ...process.env, DISPLAY: display, GDK_SCALE: String(ratio) },
    stdio: ['ignore', log, log],
  });
  closeSync(log);
  const stop = () => service.kill();
  process.once('exit', stop);
  const base = `http://127.0.0.1:${port}`;
  await waitForServer(base, 10000);
  const driver = await WebDriver.createSession(
    new Executor(new HttpClient(base)),
    new Capabilities({ 'webkitgtk:browserOptions': { binary: miniBrowserPath(), args: ['--automation'] } }),
  );
  await driver.manage().setTimeouts({ script: 120000, pageLoad: 60000 });
  const setSize = (width, height) => driver.manage().window().setRect({ width, height });

  // The window's frame around the page; MiniBrowser's window is no narrower
  // than its toolbar, so narrower viewports are shown in a frame of exactly
  // that size at the window's top left.
  const probe = () => driver.executeScript('return [innerWidth, innerHeight, outerWidth, outerHeight]');
  const [iw, ih, ow, oh] = await probe();
  const chrome = { width: ow - iw, height: oh - ih };
  await setSize(100, 600);
  const [narrowest] = await probe();
  const frameDir = mkdtempSync(join(tmpdir(), 'tessaro-webkit-'));

  let inFrame = false;
  const intoFrame = async () => driver.switchTo().frame(await driver.findElement(By.css('iframe')));
  async function showAt(url, viewport) {
    const framed = viewport.width < narrowest;
    await setSize(Math.max(viewport.width, narrowest) + chrome.width, viewport.height + chrome.height);
    if (inFrame) await driver.switchTo().defaultContent();
    inFrame = framed;
    if (!framed) {
      if (url) await driver.get(url);
      return;
    }
    const wrapper = join(frameDir, 'frame.html');
    writeFileSync(
      wrapper,
      `<!doctype html><style>html,body{margin:0}iframe{display:block;border:0}</style><iframe width="${viewport.width}" height="${viewport.height}" src="${url}"></iframe>`,
    );
    await driver.get(pathToFileURL(wrapper).href);
    await intoFrame();
    await driver.executeScript('window.focus(); return true');
  }

  async function evaluate(fn, ...args) {
    const script = `const done = arguments[arguments.length - 1];
      Promise.resolve().then(() => (${fn})(...${JSON.stringify(args)}))
        .then((value) => done({ value: value === undefined ? null : value }), (e) => done({ error: String((e && e.stack) || e) }));`;
    const result = await driver.executeAsyncScript(script);
    if (result.error) throw new Error(result.error);
    return result.value;
  }

  // One action sequence at a time; each device keeps its state (a held key or button) between them.
  const keyboard = driver.actions({ async: true }).keyboard();
  const pointers = { mouse: new Pointer('mouse', Pointer.Type.MOUSE), touch: new Pointer('touch', Pointer.Type.TOUCH) };
  const perform = (device, ...steps) => driver.actions({ async: true }).insert(device, ...steps).perform();
  const keySteps = (key, shift) => {
    const code = keys[key] ?? key;
    const steps = [keyboard.keyDown(code), keyboard.keyUp(code)];
    return shift ? [keyboard.keyDown(Key.SHIFT), ...steps, keyboard.keyUp(Key.SHIFT)] : steps;
  };
  const moveTo = (device, x, y) => device.move({ origin: Origin.VIEWPORT, x: Math.round(x), y: Math.round(y), duration: 0 });

  return {
    async open(url, viewport) {
      await showAt(url, viewport);
      return {
        requests: null,
        errors: null,
        evaluate,
        press: (key, { shift = false } = {}) => perform(keyboard, ...keySteps(key, shift)),
        pointer(kind) {
          const device = pointers[kind];
          return {
            down: (x, y) => perform(device, moveTo(device, x, y), device.press()),
            move: (x, y) => perform(device, moveTo(device, x, y)),
            up: async () => {
              await perform(device, device.release());
              await driver.actions().clear();
            },
          };
        },
        async screenshot(clip) {
          const shot = decodePng(Buffer.from(await driver.takeScreenshot(), 'base64'));
          return clip ? clipShot(shot, clip, ratio) : shot;
        },
        async setViewport(v) {
          if ((v.deviceScaleFactor ?? 1) !== ratio) throw new Error('WebKitGTK keeps the device pixel ratio it started with');
          if (!inFrame) {
            if (v.width < narrowest) throw new Error(`MiniBrowser's window is no narrower than ${narrowest} pixels`);
            await setSize(v.width + chrome.width, v.height + chrome.height);
            return;
          }
          // Resized in place, keeping the page's state.
          await driver.switchTo().defaultContent();
          await setSize(Math.max(v.width, narrowest) + chrome.width, v.height + chrome.height);
          await driver.executeScript(
            'const f = document.querySelector("iframe"); f.width = arguments[0]; f.height = arguments[1]; return true',
            v.width,
            v.height,
          );
          await intoFrame();
        },
        close: async () => {
          if (inFrame) await driver.switchTo().defaultContent();
          inFrame = false;
          await driver.get('about:blank');
        },
      };
    },
    // A driver that ended, or a session the driver dropped with its page's web process; the
    // driver's log goes to the test's output.
    async died(error) {
      let why = null;
      const lost = /session deleted|page crash|no such session|invalid session|ECONNREFUSED|ECONNRESET|socket hang up/i;
      if (service.exitCode !== null || service.signalCode !== null) {
        why = `WebKitWebDriver ended (${service.signalCode ?? `status ${service.exitCode}`})`;
      } else if (error?.name === 'NoSuchSessionError' || lost.test(error?.message ?? '')) {
        // The driver's word for a page whose web process ended.
        why = `its web process died (${String(error.message).split('\n')[0]})`;
      } else {
        try {
          await Promise.race([driver.executeScript('return 1'), new Promise((r) => setTimeout(r, 10000))]);
        } catch (e) {
          if (lost.test(e.message))
            why = `its web process died (${String(e.message).split('\n')[0]})`;
        }
      }
      if (why) {
        const said = readFileSync(logPath, 'utf8').trim().split('\n').slice(-20).join('\n');
        process.stderr.write(`WebKitWebDriver at device pixel ratio ${ratio} said:\n${said || '(nothing)'}\n`);
      }
      return why;
    },
    async close() {
      try {
        await driver.quit();
      } finally {
        stop();
        process.removeListener('exit', stop);
        rmSync(frameDir, { recursive: true, force: true });
        rmSync(logDir, { recursive: true, force: true });
      }
    },
  };
}
