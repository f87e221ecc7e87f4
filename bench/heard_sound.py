"""The sound as the user hears it, for bench/screen --sound: a PulseAudio server of the bench's
own whose one device is a null sink, so that every player's sound, from one mpv or two, is
mixed and clocked there as on a sound card; its monitor recorded while a segment repeats; and
the places where the clips' 440 Hz tone breaks off.

A pass of the segment holds a whole number of periods of the tone, so a seamless jump back
leaves the recorded tone untouched: same level, same phase. A gap shows as a drop of the level
(its length in ms is the missing level summed over time) and usually a step of the phase; two
sounds at once (an echo) as a level above the tone's."""
import array, math, os, shutil, subprocess, tempfile, time

RATE = 44100
TONE = 440.0
WINDOW = 200  # samples, two periods of the tone, over which each reading is taken
BLOCK = 44  # samples between readings, about 1 ms
LEVEL_OFF = 0.05  # a reading this far from the tone's level, or
PHASE_OFF = 0.05  # radians this far from the phase of the reading before, is a break
JOIN_MS = 20  # breaks closer than this are one
HEARD = 300  # the tone's level at the least (the clips' is 4096 of 32767)


class SoundServer:
    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix="movrepet-sound-")
        self.socket = os.path.join(self.folder, "socket")
        config = os.path.join(self.folder, "server.pa")
        with open(config, "w") as f:
            f.write(f"load-module module-native-protocol-unix socket={self.socket} "
                    "auth-anonymous=1\n"
                    f"load-module module-null-sink sink_name=heard rate={RATE} channels=2\n"
                    "set-default-sink heard\n")
        env = dict(os.environ, HOME=self.folder,
                   PULSE_RUNTIME_PATH=os.path.join(self.folder, "run"))
        self.process = subprocess.Popen(
            ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit",
             "-F", config], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        give_up = time.monotonic() + 10
        while subprocess.run(["pactl", "info"], env=dict(os.environ, **self.env()),
                             capture_output=True).returncode != 0:
            if time.monotonic() > give_up or self.process.poll() is not None:
                self.close()
                raise RuntimeError("no PulseAudio server")
            time.sleep(0.1)

    def env(self):
        return {"PULSE_SERVER": f"unix:{self.socket}"}

    def record(self):
        return Recording(os.path.join(self.folder, "heard.raw"), self.env())

    def close(self):
        self.process.kill()
        self.process.wait()
        shutil.rmtree(self.folder, ignore_errors=True)


class Recording:
    """The null sink's sound, mono, from now until stop(); started is when it began, on
    CLOCK_MONOTONIC like the screen's stamps (the server's own delay comes on top)."""

    def __init__(self, path, env):
        self.path = path
        self.started = time.monotonic()
        self.process = subprocess.Popen(
            ["parec", "-d", "heard.monitor", "--raw", "--format=s16le", f"--rate={RATE}",
             "--channels=1", "--latency-msec=10", path], env=dict(os.environ, **env),
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def stop(self):
        self.process.terminate()
        self.process.wait()
        samples = array.array("h")
        with open(self.path, "rb") as f:
            samples.frombytes(f.read())
        os.remove(self.path)
        return samples


def readings(samples):
    """(sample index, level, phase) of the tone every BLOCK samples, over WINDOW samples."""
    step = 2 * math.pi * TONE / RATE
    in_phase, quadrature = [0.0], [0.0]
    for n, value in enumerate(samples):
        in_phase.append(in_phase[-1] + value * math.cos(step * n))
        quadrature.append(quadrature[-1] + value * math.sin(step * n))
    found = []
    for start in range(0, len(samples) - WINDOW, BLOCK):
        i = in_phase[start + WINDOW] - in_phase[start]
        q = quadrature[start + WINDOW] - quadrature[start]
        found.append((start + WINDOW // 2, 2 * math.hypot(i, q) / WINDOW, math.atan2(q, i)))
    return found


def wrapped(angle):
    return (angle + math.pi) % (2 * math.pi) - math.pi


def breaks(samples):
    """Each place where the tone breaks off: (seconds into the recording, gap in ms, the step
    of the phase across it in ms of the tone, the highest level over the tone's); None when
    the tone is not there (nothing was heard)."""
    found = readings(samples)
    levels = sorted(level for _, level, _ in found)
    tone = levels[len(levels) // 2] if levels else 0
    if tone < HEARD:
        return None
    block_ms = BLOCK / RATE * 1000
    period_ms = 1000 / TONE
    result, group, steady, previous = [], None, None, None
    for index, (at, level, angle) in enumerate(found):
        off = abs(level / tone - 1) > LEVEL_OFF or (
            previous is not None and abs(wrapped(angle - previous)) > PHASE_OFF)
        previous = angle
        if off:
            if group is None:
                group = {"at": at, "before": steady, "missing": 0.0, "loudest": 0.0}
            group["calm"] = 0
            group["missing"] += max(0.0, 1 - level / tone) * block_ms
            group["loudest"] = max(group["loudest"], level / tone - 1)
            continue
        if group is None:
            steady = angle
            continue
        group["calm"] += 1
        if group["calm"] * block_ms >= JOIN_MS:
            if group["before"] is not None:
                step = wrapped(angle - group["before"]) / (2 * math.pi) * period_ms
                result.append((group["at"] / RATE, group["missing"], step, group["loudest"]))
            group, steady = None, angle
    return result
