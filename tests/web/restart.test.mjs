// An engine that dies under a check is restarted and the check repeated once,
// saying so; where it dies again the check fails, saying that too: WebKitGTK,
// whose web process the fixture kills as a loaded machine once did.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { dirname, join } from 'node:path';
import { describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';

const fixture = join(dirname(fileURLToPath(import.meta.url)), 'fixtures', 'engine-dies.mjs');
const run = (dies) => {
  // A file of its own, run directly: node's runner runs no file from inside a test.
  const env = { ...process.env, DIES: dies };
  delete env.NODE_TEST_CONTEXT;
  const r = spawnSync(process.execPath, ['--test-reporter=tap', fixture], {
    env,
    encoding: 'utf8',
    timeout: 240000,
  });
  return { status: r.status, said: r.stdout + r.stderr };
};

describe('an engine that dies under a check', () => {
  test('is restarted and the check repeated once, which then passes, saying so', () => {
    const { status, said } = run('once');
    assert.match(said, /engine restarted: .*died|engine restarted: .*crashed/);
    assert.match(said, /restarted it to repeat the check once/);
    assert.equal(status, 0, said);
  });

  test('fails the check where it dies again in the repeat', () => {
    const { status, said } = run('always');
    assert.match(said, /again, in the repeat of this check/);
    assert.notEqual(status, 0, said);
  });
});
