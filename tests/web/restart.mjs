// A check that runs once more on a freshly started engine where the engine itself died under it:
// a browser's process that ends or whose page's process crashes when the machine is loaded, which
// says nothing of the page. The repeat is said in the test's output; a second death, or any other
// failure, fails the check.
//
//   const test = restartingTest({ label, died, restart })
//     died(error)  what of the engine died, judged by it and the check's error, or null
//     restart()  closes what is left of it and starts a new one
import { readFileSync } from 'node:fs';
import { test as nodeTest } from 'node:test';

const firstLine = (error) => String(error?.message ?? error).split('\n')[0];

// How many processes the kernel has killed for want of memory since it started, where it says.
function oomKills() {
  try {
    return Number(/^oom_kill (\d+)$/m.exec(readFileSync('/proc/vmstat', 'utf8'))?.[1] ?? NaN);
  } catch {
    return NaN;
  }
}
// Whether the kernel killed processes for memory during a check, said beside a death.
const memoryNote = (before) => {
  const killed = oomKills() - before;
  return killed > 0 ? `; the kernel killed ${killed} processes for want of memory meanwhile` : '';
};

export function restartingTest(engine) {
  return (name, ...rest) => {
    const fn = rest.pop();
    return nodeTest(name, rest[0] ?? {}, async (t) => {
      let kills = oomKills();
      try {
        return await fn(t);
      } catch (error) {
        const died = await engine.died(error);
        if (!died) throw error;
        const note = `${engine.label}: ${died}, during this check ("${firstLine(error)}")${memoryNote(kills)}; restarted it to repeat the check once`;
        t.diagnostic(note);
        process.stderr.write(`engine restarted: ${note}\n`);
        await engine.restart();
        kills = oomKills();
      }
      try {
        return await fn(t);
      } catch (error) {
        const died = await engine.died(error);
        if (!died) throw error;
        throw new Error(`${engine.label}: ${died} again, in the repeat of this check${memoryNote(kills)}`, { cause: error });
      }
    });
  };
}

// Closes an engine that may be half dead, giving up after a while so a hung one cannot hold the
// restart.
export async function closeQuietly(engine) {
  await Promise.race([Promise.resolve(engine?.close()).catch(() => {}), new Promise((r) => setTimeout(r, 15000))]);
}
