#!/usr/bin/env python3
"""Runs the built game out of memory on purpose and checks how it ends.

  tools/failnew/runs.py [--only NAME,...] [--save FILE]

From the project's root after a build. Each run plays a copy of build/game on a virtual X display
(Xvfb, SDL's X11 video driver) with SDL's disk audio driver, build/tools/libglimbo_failnew.so
preloaded with the run's settings (tools/failnew/failnew.cpp), through the menus into a single board
and then a minigame with xdotool, and closes the window (SIGTERM, which SDL turns into a quit) if the
game is still running at the end. Each run is checked for:
  exit    the game exits with status 0 or 1, never by a signal (no abort, no crash);
  ended   it ends within 20 s of saying it ends for lack of memory, or of being closed (no hang);
  sound   the disk driver's output grew in the last two seconds before the game ended (no stuck mix),
          when a sound had started;
  save    every save it wrote was whole (2513 bytes) and none was written after it said it ends; the
          save it left is byte for byte the last one seen while it ran (the start save if none).
Prints one table row a run; the folders of the runs (stderr, audio size log, saves) stay in /tmp.
Needs Xvfb and xdotool."""
import argparse, os, random, shutil, signal, subprocess, sys, tempfile, threading, time

SAVE_SIZE = 2513
FAILNEW = 'build/tools/libglimbo_failnew.so'

# name, the shim's settings: every N-th call, from T ms on, of at least S bytes.
RUNS = [
    ('none', {}),
    ('every 200th (start-up)', {'GLIMBO_FAILNEW_EVERY': '200'}),
    ('every 5000th', {'GLIMBO_FAILNEW_EVERY': '5000'}),
    ('every 100th from 5 s (menus)', {'GLIMBO_FAILNEW_EVERY': '100', 'GLIMBO_FAILNEW_FROM_MS': '5000'}),
    ('every 20th from 24 s (board)', {'GLIMBO_FAILNEW_EVERY': '20', 'GLIMBO_FAILNEW_FROM_MS': '24000'}),
    ('all from 5 s (menus)', {'GLIMBO_FAILNEW_FROM_MS': '5000'}),
    ('all from 22 s (board)', {'GLIMBO_FAILNEW_FROM_MS': '22000'}),
    ('all from 54 s (minigame)', {'GLIMBO_FAILNEW_FROM_MS': '54000'}),
    ('all of 64 KB+', {'GLIMBO_FAILNEW_SIZE': '65536'}),
    ('all of 16 KB+ from 10 s', {'GLIMBO_FAILNEW_SIZE': '16384', 'GLIMBO_FAILNEW_FROM_MS': '10000'}),
    ('every 3rd of 1 KB+', {'GLIMBO_FAILNEW_EVERY': '3', 'GLIMBO_FAILNEW_SIZE': '1024'}),
    ('every 2nd of 256 KB+', {'GLIMBO_FAILNEW_EVERY': '2', 'GLIMBO_FAILNEW_SIZE': '262144'}),
]

# After these steps of the route a picture of the screen goes to the run's folder (with ImageMagick).
SHOTS = {1: 'title', 2: 'main', 3: 'mode', 4: 'boards', 9: 'board', 24: 'minigame'}

# The route, in the game's own 480 x 800 screen: (x, y, seconds to wait after the tap).
ROUTE = ([(239, 460, 4), (240, 400, 3), (239, 294, 3), (239, 460, 3), (239, 380, 7)]   # menus into a board
         + [(240, 760, 0.7)] * 10                                                       # the board's rounds
         + [(440, 120, 2), (240, 559, 2), (240, 383, 5), (432, 760, 2)]                  # out through the pause menu
         + [(239, 540, 2), (239, 463, 6), (240, 760, 2)]                                # a minigame from its menu
         + [(440, 760, 0.5), (40, 760, 0.5)] * 10)                                      # its play


def xdo(env, *a):
    return subprocess.run(('xdotool',) + a, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env).stdout.decode()


def place(env, x, y):
    geo = {}
    for line in xdo(env, 'search', '--name', 'Glimbo', 'getwindowgeometry').splitlines():
        k, _, v = line.strip().partition(': ')
        geo[k] = v.split()[0] if v else ''
    if 'Position' not in geo: return None
    x0, y0 = [int(v) for v in geo['Position'].split(',')]
    ww, wh = [int(v) for v in geo['Geometry'].split('x')]
    s = min(ww / 480, wh / 800)
    return str(int(x0 + (ww - 480 * s) / 2 + x * s)), str(int(y0 + (wh - 800 * s) / 2 + y * s))


def display():
    for _ in range(50):
        n = random.randint(500, 999)
        if os.path.exists('/tmp/.X%d-lock' % n) or os.path.exists('/tmp/.X11-unix/X%d' % n): continue
        x = subprocess.Popen(['Xvfb', ':%d' % n, '-screen', '0', '1600x1200x24'],
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(1)
        if x.poll() is None: return x, ':%d' % n
    sys.exit('runs: no free X display')


def read(path):
    try:
        with open(path, 'rb') as f: return f.read()
    except OSError: return None


def one(name, settings, start_save, disp):
    out = tempfile.mkdtemp(prefix='failnew-')
    shutil.copytree('build/game', os.path.join(out, 'game'))
    save = os.path.join(out, 'game', 'save')
    for f in ('save', 'save.lock'):
        if os.path.exists(os.path.join(out, 'game', f)): os.remove(os.path.join(out, 'game', f))
    if start_save: shutil.copy(start_save, save)
    audio = os.path.join(out, 'audio.raw')
    env = dict(os.environ, DISPLAY=disp, SDL_VIDEODRIVER='x11', SDL_AUDIODRIVER='disk',
               SDL_DISKAUDIOFILE=audio, GLIMBO_DEBUG='1', LD_PRELOAD=os.path.abspath(FAILNEW), **settings)
    errpath = os.path.join(out, 'stderr.txt')
    log = open(errpath, 'w')
    game = subprocess.Popen([os.path.join(out, 'game', 'glimbo')], cwd=out, env=env, stdout=log, stderr=log)
    seen = [read(save)]          # every version of the save, as seen while the game ran
    bad_saves = []               # versions not whole
    late_saves = []              # versions written after the game said it ends
    ended_at = [None]            # when it said it ends for lack of memory
    sizes = []                   # (time, audio bytes)
    stop = threading.Event()

    def watch():
        while not stop.is_set():
            now = time.time()
            b = read(save)
            if b is not None and b != seen[-1]:
                seen.append(b)
                if len(b) != SAVE_SIZE: bad_saves.append(len(b))
                if ended_at[0] is not None and now > ended_at[0] + 0.05: late_saves.append(now - ended_at[0])
            if ended_at[0] is None and b'the game ends' in (read(errpath) or b''): ended_at[0] = now
            sizes.append((now, os.path.getsize(audio) if os.path.exists(audio) else 0))
            time.sleep(0.01)
    t = threading.Thread(target=watch); t.start()
    closed_at = None
    taps = 0
    try:
        time.sleep(4)  # the sound menu takes no tap before
        for step, (x, y, wait) in enumerate(ROUTE):
            if game.poll() is not None or ended_at[0] is not None: break
            if step in SHOTS and shutil.which('import'):
                subprocess.run(['import', '-window', 'root', os.path.join(out, SHOTS[step] + '.png')], env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            p = place(env, x, y)
            if p:
                xdo(env, 'mousemove', *p); time.sleep(0.1)
                xdo(env, 'mousedown', '1'); time.sleep(0.1); xdo(env, 'mouseup', '1')
                taps += 1
            time.sleep(wait)
        if game.poll() is None and ended_at[0] is None:
            closed_at = time.time()
            game.send_signal(signal.SIGTERM)
        try:
            game.wait(20)
            hung = False
        except subprocess.TimeoutExpired:
            hung = True
            game.kill(); game.wait()
    finally:
        end = time.time()
        stop.set(); t.join(); log.close()
    rc = game.returncode
    final = read(save)
    # The mix ran until the end: the output grew in the two seconds before the game ended (or was
    # closed, or said it ends).
    until = min(v for v in (closed_at, ended_at[0], end) if v is not None)
    window = [s for (tm, s) in sizes if until - 2.0 <= tm <= until]
    started = any(s > 0 for (tm, s) in sizes)  # no sound may have started before the end
    grew = not started or (len(window) >= 2 and window[-1] > window[0])
    err = open(errpath, errors='replace').read()
    refused = [l for l in err.splitlines() if l.startswith('failnew:')]
    how = 'ended (out of memory)' if ended_at[0] is not None else ('closed' if closed_at else 'exited')
    if rc is not None and rc < 0: how = 'killed by signal %d' % -rc
    ok_exit = rc is not None and rc >= 0 and not hung
    ok_save = not bad_saves and not late_saves and final == seen[-1]
    shutil.rmtree(os.path.join(out, 'game', 'RES'), ignore_errors=True)
    return dict(name=name, how=how, rc=rc, hung=hung, taps=taps, grew=grew, saves=len(seen) - 1,
                started=started, ok=ok_exit and grew and ok_save, ok_save=ok_save, ok_exit=ok_exit, refused=refused[-1][9:] if refused else '-',
                audio=sizes[-1][1] if sizes else 0, out=out,
                note='; '.join(filter(None, ['saves not whole: %s' % bad_saves if bad_saves else '',
                                             'saves after the end: %s' % late_saves if late_saves else '',
                                             'final save differs from the last written' if final != seen[-1] else ''])))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--only'); ap.add_argument('--save')
    a = ap.parse_args()
    for tool in ('Xvfb', 'xdotool'):
        if not shutil.which(tool): sys.exit('runs: %s is missing' % tool)
    if not os.path.exists('build/game/glimbo') or not os.path.exists(FAILNEW):
        sys.exit('runs: no build/game/glimbo or %s; run from the project root after a build' % FAILNEW)
    runs = [r for r in RUNS if not a.only or r[0] in a.only.split(',')]
    xvfb, disp = display()
    failed = 0
    print('| run | how it ended | exit | hang | taps | saves written | save as last written | mix running at the end | allocations refused | folder |')
    print('|---|---|---|---|---|---|---|---|---|---|')
    try:
        for name, settings in runs:
            r = one(name, settings, a.save, disp)
            failed += not r['ok']
            print('| %s | %s | %s | %s | %d | %d | %s | %s | %s | %s |' % (
                r['name'], r['how'], r['rc'], 'yes' if r['hung'] else 'no', r['taps'], r['saves'],
                'yes' if r['ok_save'] else 'NO: ' + r['note'], ('yes' if r['started'] else 'no sound yet') if r['grew'] else 'NO', r['refused'], r['out']),
                flush=True)
    finally:
        xvfb.terminate(); xvfb.wait()
    sys.exit(1 if failed else 0)


if __name__ == '__main__':
    main()
