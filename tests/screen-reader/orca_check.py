#!/usr/bin/env python3
# What Orca says, in German, while the window or the page is used with keys
# only. Runs inside run.sh's session bus and accessibility bus on its own
# virtual X server; starts speech-dispatcher (its speech goes to a file, never
# to a sound card), a window manager, Orca with a home of its own, and the
# program or a browser, presses keys with xdotool and reads each answer from
# Orca's debug log.
# Usage: orca_check.py window PROGRAM | chromium PAGE [WIDTHxHEIGHT] | firefox PAGE [WIDTHxHEIGHT]
# (the browser window's size: a desktop's unless given, a phone's for the
# arrangement for the hand)
import os
import pty
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import tty

mode, target = sys.argv[1], os.path.abspath(sys.argv[2])
width, height = (sys.argv[3] if len(sys.argv) > 3 else '1100x750').split('x')
home = tempfile.mkdtemp(prefix='tessaro-orca-')
log = os.path.join(home, 'orca.log')
spoken_file = os.path.join(home, 'spoken.txt')
german = {'LANG': 'de_DE.UTF-8', 'LC_ALL': 'de_DE.UTF-8', 'LANGUAGE': 'de'}
env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=f'{home}/.config', XDG_DATA_HOME=f'{home}/.local/share',
           XDG_CACHE_HOME=f'{home}/.cache', GSETTINGS_BACKEND='memory', **german)
started = []  # what this check started, stopped in reverse order


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w', encoding='utf-8') as f:
        f.write(text)


def start(args, **kwargs):
    p = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, **kwargs)
    started.append(p)
    return p


def stop_all():
    for p in reversed(started):
        if p.poll() is None:
            p.send_signal(signal.SIGTERM)
            try:
                p.wait(10)
            except subprocess.TimeoutExpired:
                p.kill()
                p.wait()


def wait_for(predicate, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if predicate():
            return True
        time.sleep(0.1)
    return predicate()


def log_text():
    try:
        with open(log, encoding='utf-8', errors='replace') as f:
            return f.read()
    except FileNotFoundError:
        return ''


def debug_file():
    """A terminal for Orca to write its debug log to, copied into `log`: Orca
    never flushes the file it is given, and a terminal is written line by line."""
    master, slave = pty.openpty()
    tty.setraw(slave)

    def copy():
        with open(log, 'ab') as out:
            while True:
                try:
                    data = os.read(master, 65536)
                except OSError:
                    return
                if not data:
                    return
                out.write(data)
                out.flush()

    threading.Thread(target=copy, daemon=True).start()
    return os.ttyname(slave)


def heard():
    """Every utterance Orca has sent to speech so far, in order."""
    return re.findall(r"^\S+ - SPEECH OUTPUT: '(.*?)'", log_text(), re.M)


# Speech through speech-dispatcher's generic module into a file; libao's null
# driver is the audio output the module insists on opening.
speechd = f'{home}/.config/speech-dispatcher'
write(f'{speechd}/speechd.conf', f'''CommunicationMethod "unix_socket"
SocketPath "default"
DisableAutoSpawn
AudioOutputMethod "libao"
AddModule "file" "sd_generic" "file.conf"
DefaultModule file
DefaultLanguage "de"
LogDir "{home}"
''')
write(f'{speechd}/modules/file.conf', '''GenericExecuteSynth "printf '%s\\\\n' \\'$DATA\\' >> ''' + spoken_file + '''"
AddVoice "de" "MALE1" "de"
GenericLanguage "de" "de" "utf-8"
''')
write(f'{home}/.libao', 'default_driver=null\n')
# Orca as a German user has it, reading a page out once it has loaded (its
# default), without echoing the keys pressed.
write(f'{home}/.local/share/orca/user-settings.conf', '''{
  "general": {"enableKeyEcho": false, "sayAllOnLoad": true, "pageSummaryOnLoad": true, "enableTutorialMessages": false},
  "profiles": {"default": {"profile": ["Default", "default"], "pronunciations": {}, "keybindings": {}}},
  "pronunciations": {},
  "keybindings": {}
}
''')

transcript = []  # (keys, what was said)
failures = []


def press(keys, expected, absent=(), settle=1.5, timeout=8):
    """Presses `keys` (xdotool key names, or ('type', text)) and waits until
    every pattern of `expected` has been heard since, then a moment longer for
    what follows. Returns what was said."""
    before = len(heard())
    if isinstance(keys, tuple):
        subprocess.run(['xdotool', 'type', '--delay', '150', keys[1]], check=True)
        name = f'"{keys[1]}"'
    else:
        subprocess.run(['xdotool', 'key', keys], check=True)
        name = keys
    said = lambda: heard()[before:]
    done = wait_for(lambda: all(any(re.search(e, s) for s in said()) for e in expected), timeout)
    time.sleep(settle)
    result = said()
    transcript.append((name, result))
    if not done:
        failures.append(f'{name}: expected {expected}, heard {result}')
    for a in absent:
        if any(re.search(a, s) for s in result):
            failures.append(f'{name}: heard {a!r}, which does not belong here: {result}')
    return result


def check(condition, message):
    if not condition:
        failures.append(message)


def main():
    start(['speech-dispatcher', '-s', '-t', '0', '-C', speechd], env=env)
    socket = f'{os.environ["XDG_RUNTIME_DIR"]}/speech-dispatcher/speechd.sock'
    if not wait_for(lambda: os.path.exists(socket), 20):
        print('speech-dispatcher did not start:', open(f'{home}/speech-dispatcher.log').read()[-2000:])
        return 1
    start(['openbox', '--sm-disable'], env=dict(os.environ, HOME=home))
    orca = start(['orca', '--debug', f'--debug-file={debug_file()}'], env=env)
    if not wait_for(lambda: 'ORCA: Starting registry' in log_text() or orca.poll() is not None, 60):
        print('Orca did not start; its log ends:', log_text()[-3000:])
        return 1
    if orca.poll() is not None:
        print('Orca ended at its start; its log ends:', log_text()[-3000:])
        return 1
    time.sleep(1)

    url = f'file://{target}'
    if mode == 'window':
        start([target], env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON='1', QT_QPA_PLATFORM='xcb'))
    elif mode == 'chromium':
        profile = tempfile.mkdtemp(dir=home)
        # Its interface is in English only here: no offer to translate the German page.
        write(f'{profile}/Default/Preferences', '{"translate": {"enabled": false}}')
        start(['chromium', '--no-sandbox', '--force-renderer-accessibility', '--no-first-run', '--test-type',
               '--disable-gpu', '--disable-quic', '--disable-background-networking', '--disable-component-update',
               '--disable-sync', '--disable-features=Translate', '--lang=de-DE', f'--user-data-dir={profile}',
               '--window-position=0,0', f'--window-size={width},{height}', url], env=env)
    else:
        profile = tempfile.mkdtemp(dir=home)
        start(['firefox-esr', '--new-instance', '--no-remote', '--profile', profile, '--width', width,
               '--height', height, url], env=dict(env, GNOME_ACCESSIBILITY='1', MOZ_CRASHREPORTER_DISABLE='1'))

    # The start: the fan-level slider at 99 %, in the mode that takes its keys,
    # by its name and value.
    start_heard = lambda: heard()[1:]
    if not wait_for(lambda: any(s.startswith('99 Prozent') or ' 99 Prozent' in s for s in start_heard()), 60):
        failures.append(f'start: no "99 Prozent" heard: {start_heard()}')
    time.sleep(3)
    said = start_heard()
    transcript.append(('(start)', said))
    if mode == 'window':
        check(any(re.fullmatch(r'Lüfterstufe in Prozent Schieber 99 Prozent\.?', s) for s in said),
              f'start: the slider\'s name, role and value: {said}')
    else:
        check('Fokus-Modus' in said, f'start: the page is not in focus mode: {said}')
        check(not any('Stöbern-Modus' in s for s in said), f'start: browse mode: {said}')
        check(any(re.fullmatch(r'Lüfterstufe in Prozent Vertikaler Schieberegler 99 Prozent\.?', s) for s in said),
              f'start: the slider by its name and value: {said}')

    # The first key: one step down, heard in words; no flow, which does not change above 95 %.
    press('Down', [r'^98 Prozent$'], absent=[r'Volumenstrom', r'^leer$'])
    press('Down', [r'^97 Prozent$'], absent=[r'Volumenstrom'])
    press('Down', [r'^96 Prozent$'], absent=[r'Volumenstrom'])
    press('Down', [r'^95 Prozent$'], absent=[r'Volumenstrom'])
    # The flow changes: heard once, after the value.
    said = press('Down', [r'^94 Prozent$', r'^Volumenstrom \d+ Kubikmeter pro Stunde\b'])
    flows = [s for s in said if s.startswith('Volumenstrom')]
    check(len(flows) == 1, f'Down to 94 %: the new flow once, heard {flows}')
    # The end of the range, where the unit has no operating point at 100 Pa.
    press('End', [r'^15 Prozent$', r'^Volumenstrom, das Gerät erreicht bei 15 Prozent und 100 Pascal keinen Betriebspunkt\b'],
          absent=[r'-\d'])
    press('Home', [r'^99 Prozent$', r'^Volumenstrom 495 Kubikmeter pro Stunde\b'])
    # Orca's "where am I" (Orca's desktop layout): the slider by its name and value; no key reaches the program.
    press('KP_Enter', [r'Lüfterstufe in Prozent.*99 Prozent'])
    # A typed value: the entry opens on Enter, and its result is heard on the slider.
    press('Return', [r'^Lüfterstufe in .*eingeben'])
    press(('type', '50'), [])
    press('Return', [r'50 Prozent', r'^Volumenstrom \d+ Kubikmeter pro Stunde\b'])
    if mode != 'window':
        # The page's texts in the reading mode: from the top, line by line, the slider left where it is.
        press('Insert+a', [r'^Stöbern-Modus$'])
        press('Control+Home', [r'Zirvel Tessaro Q40 Volumenstrom'])
        press('Down', [r'.'], absent=[r'^\d+ Prozent$'])
        press('Insert+a', [r'^Fokus-Modus$'])
    return 0


def report(rc):
    print(f'Orca in {mode}: keys and what it said')
    for keys, said in transcript:
        print(f'  {keys:>8}: ' + ' | '.join(said))
    for f in failures:
        print('FAILED:', f)
    if failures:
        print(f'(Orca\'s debug log and the spoken text are kept in {home})')
    return 1 if failures or rc else 0


rc = 1
try:
    rc = main()
finally:
    stop_all()
rc = report(rc)
if not rc and not os.environ.get('TESSARO_KEEP_ORCA_HOME'):
    shutil.rmtree(home, ignore_errors=True)
sys.exit(rc)
