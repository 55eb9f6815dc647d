// WebKitGTK: Debian's WebKitWebDriver on a free port starts its MiniBrowser
// in automation mode on a virtual X server of the tests' own; all are stopped
// with the engine. Driven over W3C WebDriver with node's fetch. WebKitGTK
// takes its device pixel ratio from GDK_SCALE when it starts: one driver and
// browser for each ratio a test asks for.
import { spawn } from 'node:child_process';
import { existsSync, mkdtempSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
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

// Keys by their W3C WebDriver code points.
const keyCodes = {
  Tab: '\uE004',
  Shift: '\uE008',
  PageUp: '\uE00E',
  PageDown: '\uE00F',
  End: '\uE010',
  Home: '\uE011',
  ArrowLeft: '\uE012',
  ArrowUp: '\uE013',
  ArrowRight: '\uE014',
  ArrowDown: '\uE015',
  Enter: '\uE007',
  Escape: '\uE00C',
};
const elementKey = 'element-6066-11e4-a52e-4f735466cecf';

// A virtual X server on the first free display from :90 upwards; the server
// itself reports through -displayfd once it listens. Never :0, which a
// desktop may own.
async function startXvfb() {
  for (let n = 90; n < 190; ++n) {
    // Room for a phone's window at three device pixels per pixel.
    const server = spawn('Xvfb', [`:${n}`, '-displayfd', '3', '-screen', '0', '4096x3072x24', '-nolisten', 'tcp'], {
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
    async close() {
      try {
        for (const browser of browsers.values()) await (await browser).close();
      } finally {
        stopServer();
        process.removeListener('exit', stopServer);
      }
    },
  };
}

async function startMiniBrowser(display, ratio) {
  const port = await freePort();
  const driver = spawn(driverPath, [`--port=${port}`, '--host=127.0.0.1'], {
    env: { ...process.env, DISPLAY: display, GDK_SCALE: String(ratio) },
    stdio: 'ignore',
  });
  const stop = () => driver.kill();
  process.once('exit', stop);
  const base = `http://127.0.0.1:${port}`;
  async function call(method, path, body) {
    const response = await fetch(base + path, {
      method,
      headers: { 'content-type': 'application/json' },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const json = await response.json();
    if (!response.ok) throw new Error(`WebDriver ${method} ${path}: ${json.value?.error} ${json.value?.message ?? ''}`);
    return json.value;
  }
  for (let i = 0; ; ++i) {
    try {
      if ((await call('GET', '/status')).ready) break;
    } catch (e) {
      if (i > 200) throw new Error(`WebKitWebDriver did not answer: ${e.message}`);
    }
    await new Promise((r) => setTimeout(r, 50));
  }
  const { sessionId } = await call('POST', '/session', {
    capabilities: {
      alwaysMatch: { 'webkitgtk:browserOptions': { binary: miniBrowserPath(), args: ['--automation'] } },
    },
  });
  const session = (method, path, body) => call(method, `/session/${sessionId}${path}`, body);
  await session('POST', '/timeouts', { script: 120000, pageLoad: 60000 });

  // The window's frame around the page; MiniBrowser's window is no narrower
  // than its toolbar, so narrower viewports are shown in a frame of exactly
  // that size at the window's top left.
  const probe = () => session('POST', '/execute/sync', { script: 'return [innerWidth, innerHeight, outerWidth, outerHeight]', args: [] });
  const [iw, ih, ow, oh] = await probe();
  const chrome = { width: ow - iw, height: oh - ih };
  await session('POST', '/window/rect', { width: 100, height: 600 });
  const [narrowest] = await probe();
  const frameDir = mkdtempSync(join(tmpdir(), 'tessaro-webkit-'));

  let inFrame = false;
  const frameElement = async () => session('POST', '/element', { using: 'css selector', value: 'iframe' });
  async function showAt(url, viewport) {
    const framed = viewport.width < narrowest;
    await session('POST', '/window/rect', {
      width: Math.max(viewport.width, narrowest) + chrome.width,
      height: viewport.height + chrome.height,
    });
    if (inFrame) await session('POST', '/frame', { id: null });
    inFrame = framed;
    if (!framed) {
      if (url) await session('POST', '/url', { url });
      return;
    }
    const wrapper = join(frameDir, 'frame.html');
    writeFileSync(
      wrapper,
      `<!doctype html><style>html,body{margin:0}iframe{display:block;border:0}</style><iframe width="${viewport.width}" height="${viewport.height}" src="${url}"></iframe>`,
    );
    await session('POST', '/url', { url: pathToFileURL(wrapper).href });
    const frame = await frameElement();
    await session('POST', '/frame', { id: frame });
    await session('POST', '/execute/sync', { script: 'window.focus(); return true', args: [] });
  }

  async function evaluate(fn, ...args) {
    const script = `const done = arguments[arguments.length - 1];
      Promise.resolve().then(() => (${fn})(...${JSON.stringify(args)}))
        .then((value) => done({ value: value === undefined ? null : value }), (e) => done({ error: String((e && e.stack) || e) }));`;
    const result = await session('POST', '/execute/async', { script, args: [] });
    if (result.error) throw new Error(result.error);
    return result.value;
  }

  const actions = (list) => session('POST', '/actions', { actions: list });
  const keyAction = (key, shift) => {
    const code = keyCodes[key] ?? key;
    const steps = [{ type: 'keyDown', value: code }, { type: 'keyUp', value: code }];
    return shift
      ? [{ type: 'keyDown', value: keyCodes.Shift }, ...steps, { type: 'keyUp', value: keyCodes.Shift }]
      : steps;
  };
  const move = (x, y) => ({ type: 'pointerMove', origin: 'viewport', x: Math.round(x), y: Math.round(y), duration: 0 });

  return {
    async open(url, viewport) {
      await showAt(url, viewport);
      return {
        requests: null,
        errors: null,
        evaluate,
        press: (key, { shift = false } = {}) => actions([{ type: 'key', id: 'keyboard', actions: keyAction(key, shift) }]),
        pointer(kind) {
          const source = (steps) => actions([{ type: 'pointer', id: kind, parameters: { pointerType: kind }, actions: steps }]);
          return {
            down: (x, y) => source([move(x, y), { type: 'pointerDown', button: 0 }]),
            move: (x, y) => source([move(x, y)]),
            up: async () => {
              await source([{ type: 'pointerUp', button: 0 }]);
              await session('DELETE', '/actions');
            },
          };
        },
        async screenshot(clip) {
          const shot = decodePng(Buffer.from(await session('GET', '/screenshot'), 'base64'));
          return clip ? clipShot(shot, clip, ratio) : shot;
        },
        async setViewport(v) {
          if ((v.deviceScaleFactor ?? 1) !== ratio) throw new Error('WebKitGTK keeps the device pixel ratio it started with');
          if (!inFrame) {
            if (v.width < narrowest) throw new Error(`MiniBrowser's window is no narrower than ${narrowest} pixels`);
            await session('POST', '/window/rect', { width: v.width + chrome.width, height: v.height + chrome.height });
            return;
          }
          // Resized in place, keeping the page's state.
          await session('POST', '/frame', { id: null });
          await session('POST', '/window/rect', {
            width: Math.max(v.width, narrowest) + chrome.width,
            height: v.height + chrome.height,
          });
          await session('POST', '/execute/sync', {
            script: 'const f = document.querySelector("iframe"); f.width = arguments[0]; f.height = arguments[1]; return true',
            args: [v.width, v.height],
          });
          await session('POST', '/frame', { id: await frameElement() });
        },
        close: async () => {
          if (inFrame) await session('POST', '/frame', { id: null });
          inFrame = false;
          await session('POST', '/url', { url: 'about:blank' });
        },
      };
    },
    async close() {
      try {
        await session('DELETE', '');
      } finally {
        stop();
        process.removeListener('exit', stop);
        rmSync(frameDir, { recursive: true, force: true });
      }
    },
  };
}
