#!/usr/bin/env python3
"""Measures the real game at rest: idle CPU, peak memory and frame pacing.

  bench/measure_game.py [--build DIR] [--seconds S] [--sound off|music|effects] [--display WxH]
                        [--fullscreen] [--screen menu|board|minigame|all] [--long-game [CMD ...]]

Starts DIR/game/glimbo (default build/) on a virtual X display (Xvfb) with a fixed seed, in a
temporary install folder of its own (the program copied, RES linked), so the played game's save and
lock are never touched. It walks the first start as a user does (English, the sound choice, the title)
to the main menu, and on with taps to the screen asked for (--screen, default menu): the main menu;
a new single game on board 0, waiting for the dice; or the floor paint minigame from the minigame
menu (on the sample save that unlocks the minigames), in play with the human idle. It lets the game
rest there for S seconds (default 30) and prints, for each screen (all: the three in turn, each in a
game of its own):

  - idle CPU: the game process's own CPU time (all its threads, from /proc/PID/stat) over the rest,
    in per cent of one core; the X server's share is printed beside it, since drawing it asks of the
    server is work too;
  - peak resident memory: VmHWM from /proc/PID/status at the end;
  - frame interval: the time between the window's updates as the X server sees them (DAMAGE
    events), median and 5th-95th percentile;
  - the machine's load: load average and the share of all cores busy during the rest, since other
    work on the machine shifts the figures.

With --fullscreen the game runs with GLIMBO_FULLSCREEN=1 and its window is made as large as the
display (Xvfb has no window manager to do it), so the picture is scaled as in full screen.
The environment passes through, so SDL_RENDER_DRIVER, SDL_VIDEO_X11_* and the like can be compared.

--long-game runs a whole story game headless, the story scenario's (the first start, the three boards
with every match-up, event minigame and boss, a save and continue on each, the final results), or the
command given after it, and prints its peak resident memory (the process's maxrss): the game's memory
over a whole game, without the window.

Needs Xvfb and xdotool (scripts/setup.sh installs both)."""
import argparse, ctypes, ctypes.util, os, select, shutil, statistics, subprocess, sys, tempfile, time

# The first start at 480 x 800: the language menu's first row (English), the sound menu's rows
# (Off, Music, Effects), then the title, left by a tap anywhere.
LANGUAGE_ENGLISH = (240, 374)
SOUND_ROWS = {'off': (240, 379), 'music': (240, 459), 'effects': (240, 539)}
TITLE_TAP = (240, 400)
SCREEN_W, SCREEN_H = 480, 800
# On from the main menu, the rows of the sample's menus at 480 x 800: the game modes, a single
# board, board 0; the minigames, floor paint, the instructions' confirm key. Each with the seconds
# to wait after it (the board's loading; the minigame's demo, then its countdown).
MAIN_PLAY = (240, 294)
SCREENS = {
    'menu': [],
    'board': [(MAIN_PLAY, 1.5), ((240, 460), 1.5), ((240, 380), 10)],
    'minigame': [(MAIN_PLAY, 1.5), ((240, 540), 1.5), ((240, 425), 9), ((240, 760), 6)],
}
SCREEN_NAMES = {'menu': 'the main menu', 'board': 'board 0, waiting for the dice',
                'minigame': 'floor paint in play, the human idle'}
# A whole story game played headless, once.
LONG_GAME = ['{build}/test_story', '--gtest_filter=Story.AWholeStoryGameFromTheFirstStartToTheFinalResults']


def fail(msg):
    sys.exit('measure_game: ' + msg)


def cpu_seconds(pid):
    """User and system CPU seconds of a process, all its threads."""
    with open('/proc/%d/stat' % pid) as f:
        fields = f.read().rsplit(')', 1)[1].split()
    tick = os.sysconf('SC_CLK_TCK')
    return int(fields[11]) / tick, int(fields[12]) / tick


def status_kb(pid, key):
    with open('/proc/%d/status' % pid) as f:
        for line in f:
            if line.startswith(key + ':'):
                return int(line.split()[1])
    return 0


def machine_busy():
    """(busy, total) jiffies of all cores, from /proc/stat."""
    with open('/proc/stat') as f:
        v = [int(x) for x in f.readline().split()[1:]]
    idle = v[3] + v[4]
    return sum(v) - idle, sum(v)


class DAMAGE:
    """Counts the updates of one window through the X DAMAGE extension."""

    def __init__(self, display, window):
        x11 = ctypes.CDLL(ctypes.util.find_library('X11') or 'libX11.so.6')
        dmg = ctypes.CDLL(ctypes.util.find_library('Xdamage') or 'libXdamage.so.1')
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        for name in ('XPending', 'XConnectionNumber', 'XFlush'):
            getattr(x11, name).argtypes = [ctypes.c_void_p]
        x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
        dmg.XDamageQueryExtension.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int),
                                              ctypes.POINTER(ctypes.c_int)]
        dmg.XDamageCreate.restype = ctypes.c_ulong
        dmg.XDamageCreate.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]
        dmg.XDamageSubtract.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong]
        self.x11, self.dmg = x11, dmg
        self.dpy = x11.XOpenDisplay(display.encode())
        if not self.dpy: fail('cannot open the display ' + display)
        base, err = ctypes.c_int(), ctypes.c_int()
        if not dmg.XDamageQueryExtension(self.dpy, ctypes.byref(base), ctypes.byref(err)):
            fail('the X server has no DAMAGE extension')
        self.notify = base.value  # XDamageNotify is the extension's event 0
        self.damage = dmg.XDamageCreate(self.dpy, window, 3)  # XDamageReportNonEmpty
        x11.XFlush(self.dpy)
        self.event = ctypes.create_string_buffer(192)  # sizeof(XEvent)

    def times(self, seconds):
        """Monotonic times of the window's updates during the next seconds."""
        out, end = [], time.monotonic() + seconds
        fd = self.x11.XConnectionNumber(self.dpy)
        while time.monotonic() < end:
            if not self.x11.XPending(self.dpy):
                select.select([fd], [], [], min(0.05, max(0.0, end - time.monotonic())))
                continue
            self.x11.XNextEvent(self.dpy, self.event)
            if ctypes.c_int.from_buffer(self.event).value == self.notify:
                out.append(time.monotonic())
                self.dmg.XDamageSubtract(self.dpy, self.damage, 0, 0)
                self.x11.XFlush(self.dpy)
        return out


def start_xvfb(size):
    r, w = os.pipe()
    xvfb = subprocess.Popen(['Xvfb', '-displayfd', str(w), '-screen', '0', size + 'x24',
                             '-nolisten', 'tcp'], pass_fds=(w,),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(w)
    number = b''
    ready, _, _ = select.select([r], [], [], 20)
    while ready:
        c = os.read(r, 1)
        if not c or c == b'\n': break
        number += c
    os.close(r)
    if not number: fail('Xvfb did not start')
    return xvfb, ':' + number.decode()


def xdotool(env, *args):
    return subprocess.run(('xdotool',) + args, env=env, stdout=subprocess.PIPE,
                          stderr=subprocess.DEVNULL).stdout.decode()


def find_window(env, game, seconds=60):
    """The game's window once the start has settled (SDL may make the window again for a renderer)."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if game.poll() is not None: fail('the game ended at start (exit %d)' % game.returncode)
        if xdotool(env, 'search', '--onlyvisible', '--name', 'Glimbo').split():
            time.sleep(3)  # the language menu settles
            ids = xdotool(env, 'search', '--onlyvisible', '--name', 'Glimbo').split()
            if ids: return int(ids[-1])
        time.sleep(0.2)
    fail('no game window after %d s' % seconds)


def tap(env, window, x, y, after=1.5):
    """A tap at (x, y) of the game's screen, which the window shows scaled with its aspect kept."""
    geo = dict(line.split('=', 1) for line in xdotool(env, 'getwindowgeometry', '--shell', str(window)).split())
    ww, wh = int(geo['WIDTH']), int(geo['HEIGHT'])
    s = min(ww / SCREEN_W, wh / SCREEN_H)
    wx, wy = int((ww - SCREEN_W * s) / 2 + x * s), int((wh - SCREEN_H * s) / 2 + y * s)
    xdotool(env, 'mousemove', '--window', str(window), str(wx), str(wy))
    time.sleep(0.1)
    xdotool(env, 'mousedown', '1')
    time.sleep(0.1)
    xdotool(env, 'mouseup', '1')
    time.sleep(after)


def walk_to_main_menu(env, window, sound):
    """The first start: the language, the sound, the splash and the title."""
    tap(env, window, *LANGUAGE_ENGLISH)
    tap(env, window, *SOUND_ROWS[sound], after=5)  # then the splash, to the title
    tap(env, window, *TITLE_TAP, after=3)          # the main menu opens and settles


def measure(a, screen):
    """Starts a game, walks it to the screen, rests there and prints the figures."""
    exe = os.path.join(a.build, 'game', 'glimbo')
    work = tempfile.mkdtemp(prefix='glimbo-measure-')
    shutil.copy2(exe, work)
    res = os.path.abspath(os.path.join(a.build, 'game', 'RES'))
    os.symlink(res, os.path.join(work, 'RES'))
    if screen == 'minigame':  # the sample save that unlocks every minigame
        shutil.copy2(os.path.join(res, 'unlocked.save'), os.path.join(work, 'save'))
    xvfb, display = start_xvfb(a.display)
    env = dict(os.environ, DISPLAY=display, GLIMBO_SEED='1')
    for k in ('GLIMBO_SCREEN', 'GLIMBO_FULLSCREEN', 'GLIMBO_DEBUG', 'SDL_VIDEODRIVER'):
        env.pop(k, None)
    if a.fullscreen: env['GLIMBO_FULLSCREEN'] = '1'
    game = subprocess.Popen([os.path.join(work, 'glimbo')], cwd=work, env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        window = find_window(env, game)
        if a.fullscreen:
            dw, dh = a.display.split('x')
            xdotool(env, 'windowmove', str(window), '0', '0', 'windowsize', str(window), dw, dh)
            time.sleep(1)
        walk_to_main_menu(env, window, a.sound)
        for (x, y), wait in SCREENS[screen]:
            tap(env, window, x, y, after=wait)
        if game.poll() is not None: fail('the game ended (exit %d)' % game.returncode)

        damage = DAMAGE(display, window)
        load = os.getloadavg()[0]
        busy0, total0 = machine_busy()
        u0, s0 = cpu_seconds(game.pid)
        x0 = sum(cpu_seconds(xvfb.pid))
        t0 = time.monotonic()
        frames = damage.times(a.seconds)
        t1 = time.monotonic()
        u1, s1 = cpu_seconds(game.pid)
        x1 = sum(cpu_seconds(xvfb.pid))
        busy1, total1 = machine_busy()
        hwm, rss = status_kb(game.pid, 'VmHWM'), status_kb(game.pid, 'VmRSS')
        if game.poll() is not None: fail('the game ended (exit %d)' % game.returncode)
    finally:
        if game.poll() is None:
            game.terminate()
            try: game.wait(10)
            except subprocess.TimeoutExpired: game.kill()
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(work, ignore_errors=True)

    span = t1 - t0
    cores = os.cpu_count() or 1
    pct = lambda sec: 100.0 * sec / span
    print('== %s%s' % (SCREEN_NAMES[screen], ' (full screen)' if a.fullscreen else ''))
    print('machine: %d cores, load average %.2f, %.0f %% of all cores busy during the rest'
          % (cores, load, 100.0 * (busy1 - busy0) / max(1, total1 - total0)))
    print('idle CPU: %.2f %% of one core over %.1f s (user %.2f %%, system %.2f %%); X server %.2f %%'
          % (pct(u1 - u0 + s1 - s0), span, pct(u1 - u0), pct(s1 - s0), pct(x1 - x0)))
    print('peak resident memory (VmHWM): %.1f MB (resident at the end %.1f MB)' % (hwm / 1024, rss / 1024))
    gaps = sorted(1000.0 * (b - a) for a, b in zip(frames, frames[1:]))
    if len(gaps) >= 2:
        q = statistics.quantiles(gaps, n=20)
        print('frame interval: median %.1f ms, 5th-95th percentile %.1f-%.1f ms, %d frames'
              % (statistics.median(gaps), q[0], q[-1], len(frames)))
    else:
        print('frame interval: %d window updates in %.1f s' % (len(frames), span))
    sys.stdout.flush()


def long_game(a):
    """The peak resident memory of a whole headless game."""
    cmd = a.long_game or [c.format(build=a.build) for c in LONG_GAME]
    if not os.access(cmd[0], os.X_OK): fail('no %s: build it first' % cmd[0])
    start = time.monotonic()
    proc = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(proc.pid, 0)
    if status != 0: fail('%s failed (status %d)' % (' '.join(cmd), status))
    print('== a long headless game: %s' % ' '.join(cmd))
    print('peak resident memory (maxrss): %.1f MB over %.1f s' % (usage.ru_maxrss / 1024, time.monotonic() - start))


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('--build', default='build')
    ap.add_argument('--seconds', type=float, default=30.0)
    ap.add_argument('--sound', choices=sorted(SOUND_ROWS), default='music')
    ap.add_argument('--display', default='1280x1024', help='size of the virtual X display')
    ap.add_argument('--fullscreen', action='store_true')
    ap.add_argument('--screen', choices=sorted(SCREENS) + ['all'], default='menu')
    ap.add_argument('--long-game', nargs='*', metavar='CMD',
                    help='also the peak memory of a whole headless story game (default: the story scenario)')
    a = ap.parse_args()
    for tool in ('Xvfb', 'xdotool'):
        if not shutil.which(tool): fail(tool + ' is missing (scripts/setup.sh installs it)')
    exe = os.path.join(a.build, 'game', 'glimbo')
    if not os.access(exe, os.X_OK): fail('no %s: build the game first' % exe)
    for screen in (['menu', 'board', 'minigame'] if a.screen == 'all' else [a.screen]):
        measure(a, screen)
    if a.long_game is not None:
        long_game(a)


if __name__ == '__main__':
    main()
