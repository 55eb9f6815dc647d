#!/usr/bin/env python3
# PROTOTYPE
import os, re, subprocess, sys, tempfile, time, json, shutil

def main():
    mode, target = sys.argv[1], sys.argv[2]
    home = tempfile.mkdtemp(prefix='tessaro-orca-')
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=f'{home}/.config', XDG_DATA_HOME=f'{home}/.local/share',
               XDG_CACHE_HOME=f'{home}/.cache', GSETTINGS_BACKEND='memory',
               LANG='de_DE.UTF-8', LC_ALL='de_DE.UTF-8', LANGUAGE='de')
    sd_conf = f'{home}/.config/speech-dispatcher'
    os.makedirs(f'{sd_conf}/modules')
    spoken = f'{home}/spoken.txt'
    with open(f'{sd_conf}/speechd.conf', 'w') as f:
        f.write(f'CommunicationMethod "unix_socket"\nSocketPath "default"\nDisableAutoSpawn\n'
                f'AddModule "file" "sd_generic" "file.conf"\nDefaultModule file\nDefaultLanguage "de"\nAudioOutputMethod "libao"\nLogDir "{home}"\n')
    with open(f'{sd_conf}/modules/file.conf', 'w') as f:
        f.write('GenericExecuteSynth "printf \'%s\\\\n\' \\\'$DATA\\\' >> ' + spoken + '"\n'
                'AddVoice "de" "MALE1" "de"\nGenericLanguage "de" "de" "utf-8"\n')
    os.makedirs(f'{home}/.local/share/orca')
    open(f'{home}/.libao', 'w').write('default_driver=null\n')
    log = f'{home}/orca.log'
    procs = []
    try:
        sd = subprocess.Popen(['speech-dispatcher', '-s', '-t', '0', '-C', sd_conf], env=env,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        procs.append(sd)
        sock = f'{os.environ["XDG_RUNTIME_DIR"]}/speech-dispatcher/speechd.sock'
        for _ in range(100):
            if os.path.exists(sock): break
            time.sleep(0.1)
        orca = subprocess.Popen(['orca', '--debug', f'--debug-file={log}'], env=env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        procs.append(orca)
        for _ in range(200):
            if os.path.exists(log) and 'ORCA: Starting registry' in open(log, errors='replace').read(): break
            time.sleep(0.1)
        time.sleep(1)
        wm = subprocess.Popen(['openbox', '--sm-disable'], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        procs.append(wm)
        time.sleep(1)
        if mode == 'window':
            app = subprocess.Popen([target], env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON='1', QT_QPA_PLATFORM='xcb'))
        elif mode == 'firefox':
            prof = tempfile.mkdtemp(prefix='tessaro-firefox-', dir=home)
            app = subprocess.Popen(['firefox-esr', '--new-instance', '--no-remote', '--profile', prof, '--width', '1000', '--height', '700',
                                    f'file://{target}'], env=dict(env, GNOME_ACCESSIBILITY='1', MOZ_CRASHREPORTER_DISABLE='1'), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        else:
            prof = tempfile.mkdtemp(prefix='tessaro-chromium-', dir=home)
            app = subprocess.Popen(['chromium', '--no-sandbox', '--force-renderer-accessibility', '--no-first-run',
                                    '--disable-gpu', '--test-type', '--lang=de-DE', '--disable-features=Translate', f'--user-data-dir={prof}', '--disable-background-networking',
                                    '--disable-component-update', '--disable-sync', '--window-size=1000,700', '--window-position=0,0',
                                    f'file://{target}'], env=os.environ, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        procs.append(app)
        time.sleep(8)
        def said():
            return re.findall(r"SPEECH OUTPUT: '(.*?)'", open(log, errors='replace').read())
        print('START:', said()[-6:])
        n = len(said())
        for k in sys.argv[3:]:
            subprocess.run(['xdotool', 'key', k])
            time.sleep(2.5)
            s = said()
            print(k, '->', s[n:])
            n = len(s)
    finally:
        for p in reversed(procs):
            p.terminate()
            try: p.wait(5)
            except subprocess.TimeoutExpired: p.kill()
        shutil.copy(log, f'/tmp/o35/orca-{mode}.log')
        if os.path.exists(spoken): shutil.copy(spoken, f'/tmp/o35/spoken-{mode}.txt')

main()
