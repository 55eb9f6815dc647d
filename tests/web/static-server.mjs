// A static web server on 127.0.0.1 for a folder, as any static host serves
// the site: a folder's index.html for the folder, a file's type by its name,
// text compressed for a browser that accepts it.
import { readFile } from 'node:fs/promises';
import { createServer } from 'node:http';
import { gzipSync } from 'node:zlib';
import { extname, join, normalize, resolve, sep } from 'node:path';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
  '.wasm': 'application/wasm',
};

// Resolves to { url, close(), serve(folder), asked } once it listens on a
// free port: `serve` puts another folder in the first one's place, as a new
// build copied over the old one; `asked` lists the paths requested. `headers`
// go with every file, such as a host's cache headers.
export function serveFolder(folder, { headers = {} } = {}) {
  let root = resolve(folder);
  const asked = [];
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    asked.push(path);
    const file = normalize(join(root, path.endsWith('/') ? `${path}index.html` : path));
    try {
      if (!file.startsWith(root + sep)) throw new Error('outside the folder');
      const body = await readFile(file);
      const type = types[extname(file)] ?? 'application/octet-stream';
      const compress = !type.startsWith('image/') && /\bgzip\b/.test(request.headers['accept-encoding'] ?? '');
      response.writeHead(200, { 'Content-Type': type, ...headers, ...(compress && { 'Content-Encoding': 'gzip' }) });
      response.end(compress ? gzipSync(body) : body);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((done) => {
    server.listen(0, '127.0.0.1', () =>
      done({
        url: `http://127.0.0.1:${server.address().port}/`,
        asked,
        serve: (next) => {
          root = resolve(next);
        },
        close: () =>
          new Promise((closed) => {
            server.closeAllConnections();
            server.close(closed);
          }),
      }),
    );
  });
}
