#!/usr/bin/env python3
"""Runs the benchmarks and prints each figure as a ratio against the straightforward reference
measured in the same run, the tesmira product against the plain fixed-size loop, every product
against the machine's measured limit and every step of a power against its floor; then times both
programs as whole processes on one core, two, four, eight and all (taskset). Usage: pomery.py
bin-folder [--longest]; with --longest it also runs the longest power twice beside its estimates
(about three minutes on 15 cores). It says on standard error what it times as it goes, and prints
a summary of ratios before the details."""
import contextlib
import io
import json
import os
import random
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from husta import subor  # noqa: E402


# The candidates of the kernel registry as the bench reports them, in its order of preference:
# {name: floats in a vector}.
CANDIDATES = {}


# The benchmarks that run on threads: every other one runs pinned to one core of the process's
# affinity, so that the system cannot move it (a busy run read a product at 32 % of its limit
# unpinned, 56 % pinned), and these on the whole affinity set.
THREADED = "vlakna|mocnina|k2147483647"


# The kernels OpenBLAS chose in its runs, as it says with OPENBLAS_VERBOSE=2.
OPENBLAS_KERNELS = set()

# The short summary of ratios, printed before the details.
SUMMARY = []


def progress(what):
    """Says on standard error what is being timed now: the details come only at the end."""
    sys.stderr.write("bench: %s\n" % what)
    sys.stderr.flush()


def summary(line):
    SUMMARY.append(line)


def openblas_environment():
    """OpenBLAS as it runs where nothing is set for it: the environment may name a core type or a
    cache size (OPENBLAS_CORETYPE=Haswell on a processor with AVX-512 ran its 256-bit kernel, a
    reference that flatters ours); with OPENBLAS_VERBOSE=2 it says which kernel it chose."""
    env = {k: v for k, v in os.environ.items() if k not in ("OPENBLAS_CORETYPE", "OPENBLAS_L2_SIZE")}
    env["OPENBLAS_VERBOSE"] = "2"
    return env


def benchmarks(program, only=None, count=1, env=None):
    """The benchmarks that `only` selects, on `count` cores (None: all the process may use)."""
    command = pinned(program, count) + ["--benchmark_format=json", "--benchmark_min_time=0.3"]
    if only:
        command.append("--benchmark_filter=" + only)
    run = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, check=True, text=True, env=env)
    sys.stderr.write("".join(line + "\n" for line in run.stderr.splitlines() if not line.startswith("Core:")))
    OPENBLAS_KERNELS.update(re.findall(r"^Core: (\S+)", run.stderr + run.stdout, re.M))
    out = json.loads(run.stdout[run.stdout.index("{"):])
    for item in filter(None, out["context"].get("kandidati", "").split(",")):
        name, size = item.split(":")
        CANDIDATES[name] = int(size) // 4
    return {b["name"]: b for b in out["benchmarks"]}


def limits(program, runs=5, env=None):
    """The clock and the limits, the best of several runs: time the machine gives to others only
    ever makes them look slower, and a limit measured too low would make a kernel pass it."""
    best = benchmarks(program, "^(strop|hodiny)/", env=env)
    for _ in range(runs - 1):
        for name, b in benchmarks(program, "^(strop|hodiny)/", env=env).items():
            for counter in ("cas", "takt"):
                if counter in b:
                    best[name][counter] = min(best[name][counter], b[counter])
    return best


def seconds(b):
    scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[b["time_unit"]]
    return b["real_time"] * scale


def process_time(program, inputs, reply, repeat=5, cores=None, pick=statistics.median):
    with tempfile.TemporaryDirectory() as root:
        folder = os.path.join(root, "inputs")
        os.makedirs(folder)
        for name, content in inputs.items():
            with open(os.path.join(folder, name), "wb") as f:
                f.write(content)
        copy = os.path.join(root, os.path.basename(program))
        subprocess.run(["cp", program, copy], check=True)
        times = []
        for _ in range(repeat):
            start = time.perf_counter()
            subprocess.run(pinned(copy, cores), input=reply, stdout=subprocess.DEVNULL, check=True, cwd=root)
            times.append(time.perf_counter() - start)
        return pick(times)


def t(x):
    """A time in the unit that shows its digits."""
    for unit, scale in (("s", 1.0), ("ms", 1e-3), ("us", 1e-6)):
        if x >= scale:
            return "%9.3f %-2s" % (x / scale, unit)
    return "%9.1f ns" % (x * 1e9)


def korvalo_input(n, semeno=11):
    """An n x n real matrix of values in [-1/17, 1/17] (its powers neither overflow nor vanish
    quickly) and the sample's 2 x 2 complex matrix."""
    g = random.Random(semeno)
    rows = "\n".join(" ".join("%.9g" % g.uniform(-1 / 17, 1 / 17) for _ in range(n)) for _ in range(n))
    return ("%d %d\n%s\n2 2\n1+2i 3\n-4.5i i\n" % (n, n, rows)).encode()


def allowed():
    """The processors this process may run on, in order."""
    return sorted(os.sched_getaffinity(0))


def cores(count):
    """The taskset list for the first `count` of the processors this process may use."""
    return ",".join(str(c) for c in allowed()[:count])


def pinned(program, count):
    """The command that runs a program on `count` cores, or on all it may use for None."""
    return [program] if count is None else ["taskset", "-c", cores(count), program]


def print_pairs(results):
    print("%-48s %12s %12s %8s" % ("figure", "reference", "optimised", "ratio"))
    for name, b in results.items():
        if not name.endswith("/rychly") and "/rychly/" not in name:
            continue
        label = b.get("label", "")
        if label.startswith("odhad:"):
            ref_name, count = label[len("odhad:"):].split("*")
            reference = seconds(results[ref_name]) * int(count)
        else:
            ref = results.get(name.replace("/rychly", "/referencia"))
            if ref is None:
                continue
            reference = seconds(ref)
        print("%-48s %12s %12s %7.1fx" % (name.replace("/rychly", ""), t(reference), t(seconds(b)),
                                                reference / seconds(b)))


def clock(results):
    """A cycle in seconds from the chain of multiplies, checked against the chain of adds."""
    by_mul = results["hodiny/nasobenim"]["takt"]
    by_add = results["hodiny/suctom"]["takt"]
    print("clock: %.3f GHz from a chain of multiplies, %.3f GHz from a chain of adds%s" % (
        1e-9 / by_mul, 1e-9 / by_add, cpuinfo()))
    if abs(by_mul - by_add) > 0.05 * by_mul:
        print("WARNING: the two clocks differ by more than 5 %: the machine was busy, or a chain ran at another "
              "latency; the shares below take the chain of multiplies")
    return by_mul


def cpuinfo():
    try:
        with open("/proc/cpuinfo") as f:
            mhz = [float(line.split(":")[1]) for line in f if line.startswith("cpu MHz")]
        return "; the system says %.3f GHz" % (statistics.median(mhz) / 1000) if mhz else ""
    except OSError:
        return ""


def widths(results, cycle):
    """For each width the processor runs: the seconds a multiply-add pair takes at the pipes' rate
    (the slowest of multiplies alone, adds alone and the two mixed), of one dependent add, of a
    step's start (the last step's element broadcast and multiplied: from a register, and from the
    stored row), and of a vector load at the rate the loads reach."""
    limits = {}
    for width in CANDIDATES:
        if "strop/%s/pary" % width not in results:
            continue
        mul, add, pair, latency, from_register, from_memory, load = (
            results["strop/%s/%s" % (width, kind)]["cas"]
            for kind in ("nasobenia", "scitania", "pary", "oneskorenie", "zaciatok_z_registra", "zaciatok_z_pamate",
                         "nacitania"))
        limits[width] = (max(mul, add, pair), latency, from_register, from_memory, load)
        print("%-7s a cycle: %.2f multiplies, %.2f adds, %.2f multiply-add pairs, %.2f vector loads; an add's latency "
              "%.2f cycles; a step's start %.1f cycles from a register, %.1f from the stored row" % (
                  width, cycle / mul, cycle / add, cycle / pair, cycle / load, latency / cycle, from_register / cycle,
                  from_memory / cycle))
    return limits


def share(line, time, limit):
    print("%-62s %12s  %3.0f %% of the limit (%s)" % (line, t(time), 100 * limit / time, t(limit).strip()))


def print_limits(results):
    """Each product against the limit of the width its kernel runs in, each step of a power against
    its floor (the chain of 20 dependent adds of a row, or the pipes, whichever is longer)."""
    print()
    cycle = clock(results)
    limits = widths(results, cycle)
    LIMITS.update(limits)
    widest = widest_of(limits)
    plain = seconds(results["tesmira_sucin_20/obycajny"])
    fast = seconds(results["tesmira_sucin_20/rychly"])
    print("tesmira product: %.1fx the plain float[20][20] loop (%s)" % (plain / fast, t(plain).strip()))
    summary("tesmira product: %.1fx the plain loop" % (plain / fast))
    share("tesmira product, %s" % widest, fast, 20 ** 3 / CANDIDATES[widest] * limits[widest][0])
    for name, b in results.items():
        if name.startswith("korvalo_sucin/rychly/") or name.startswith("korvalo_jadro/"):
            n = int(name.rsplit("/", 1)[1])
            # The AVX-512 candidate leaves products of fewer than 64 columns to the AVX2 kernel.
            width = "avx2" if widest == "avx512" and n < 64 and "avx2" in limits else widest
            what = "product" if "sucin" in name else "kernel alone"
            share("korvalo %s n = %d, one thread, %s" % (what, n, width), seconds(b),
                  product_limit(limits, width, n))
    for name, b in results.items():
        if name.startswith("korvalo_komplexny_sucin/rychly/") or name.startswith("korvalo_komplexne_jadro/"):
            n = int(name.rsplit("/", 1)[1])
            what = "product" if "sucin" in name else "kernel alone"
            # a term: four float multiplies and four adds (the product's two parts, then the sums)
            share("korvalo complex %s n = %d, one thread, %s" % (what, n, widest), seconds(b),
                  n ** 3 * 4 / CANDIDATES[widest] * limits[widest][0])
    blas(results, limits, widest)
    for name, b in results.items():
        if name.startswith("tesmira_krok_bloku/"):
            rows = int(name.rsplit("/", 1)[1])
            kind, floor = step_floor(limits, widest, rows, loop=False)
            share("tesmira power step, %d rows, %s (floor: %s)" % (rows, widest, kind), seconds(b), floor)
    for name, b in results.items():
        if name.startswith("tesmira_kroky/"):
            rows = int(name.rsplit("/", 1)[1])
            kind, floor = step_floor(limits, widest, rows)
            share("tesmira power step in the loop, %d rows, %s (floor: %s)" % (rows, widest, kind), b["krok"], floor)
    for prefix, loop in (("tesmira_krok_variantu/", False), ("tesmira_kroky_variantu/", True)):
        what = "power step in the loop" if loop else "power step"
        for rows, times in variant_steps(results, prefix).items():
            for width, time in times.items():
                kind, floor = step_floor(limits, width, rows, loop=loop)
                share("  tesmira %s, %d rows, %s (floor: %s)" % (what, rows, width, kind), time, floor)
            best = min(times, key=times.get)
            kind, floor = min((step_floor(limits, w, rows, loop=loop) for w in limits), key=lambda f: f[1])
            share("tesmira %s, %d rows, fastest (%s) against the lowest floor (%s)" % (what, rows, best, kind),
                  times[best], floor)


def widest_of(limits):
    """The candidate the products take: the first of the registry that runs here."""
    return next(width for width in CANDIDATES if width in limits)


def product_limit(limits, width, n, cores=1):
    """An n x n korvalo product at the pair rate of `width`, its doubles two to a float lane, the
    work shared among `cores`."""
    return n ** 3 / (CANDIDATES[width] / 2) * limits[width][0] / cores


def blas(results, limits, widest):
    """korvalo's product beside OpenBLAS's dgemm (where the bench has it), each against the limit of
    its own mix of instructions in the widest unit (multiply then add for ours, fused for dgemm):
    one thread, and all the cores the process may use, whose limit is one core's divided among
    them."""
    cores = len(allowed())
    if OPENBLAS_KERNELS:
        print("OpenBLAS ran its %s kernel (OPENBLAS_CORETYPE and OPENBLAS_L2_SIZE unset for it)" %
              ", ".join(sorted(OPENBLAS_KERNELS)))
    # Each of ours into a matrix that exists, as dgemm writes into one.
    pairs = [("korvalo_jadro/%d" % n, "korvalo_sucin/openblas/%d" % n, n, 1) for n in SIZES_ON_CORES]
    pairs += [("korvalo_sucin_vlakna/do_matice/%d/real_time" % n, "korvalo_sucin_vlakna/openblas/%d/real_time" % n,
               n, cores) for n in SIZES_ON_CORES[1:]]
    for ours, theirs, n, count in pairs:
        if ours not in results or theirs not in results:
            continue
        limit = product_limit(limits, widest, n, count)
        where = "one thread" if count == 1 else "%d threads" % count
        if count > 1:  # the one-thread kernels are above
            share("korvalo product into a matrix n = %d, %s, %s" % (n, where, widest), seconds(results[ours]), limit)
        if count == 1:
            summary("korvalo product n = %d, one thread: %.2fx dgemm's speed" % (
                n, seconds(results[theirs]) / seconds(results[ours])))
        fused = fused_limit(results, n, count)
        share("OpenBLAS dgemm n = %d, %s (%s)" % (n, where, fused[0] if fused else "fused; no rate, the unfused"),
              seconds(results[theirs]), fused[1] if fused else limit)


SIZES_ON_CORES = (300, 1000, 3000)


def products_on_cores(bench, blas, results):
    """korvalo's product into a matrix beside dgemm at each size on 2, 4 and 8 cores (those the
    process has) and on all, each pair on the same cores in the same run: ours and then dgemm in
    processes of their own, pinned alike (the all-core pairs are the main run's). Below the threads'
    threshold (n = 300) ours keeps one thread where dgemm takes them all."""
    if not os.path.exists(blas):
        return
    total = len(allowed())
    print()
    print("%-48s %12s %12s %8s" % ("real product into a matrix, on cores", "dgemm", "korvalo", "ratio"))
    for count in [c for c in (2, 4, 8) if c < total] + [None]:
        if count is None:
            ours, theirs = results, results
        else:
            ours = benchmarks(bench, "^korvalo_sucin_vlakna/do_matice/", count)
            theirs = benchmarks(blas, "^korvalo_sucin_vlakna/openblas/", count, env=openblas_environment())
        for n in SIZES_ON_CORES:
            a = ours.get("korvalo_sucin_vlakna/do_matice/%d/real_time" % n)
            b = theirs.get("korvalo_sucin_vlakna/openblas/%d/real_time" % n)
            if a and b:
                print("%-48s %12s %12s %7.2fx" % ("n = %d, %d cores" % (n, count or total), t(seconds(b)),
                                                  t(seconds(a)), seconds(b) / seconds(a)))
                if count is None:
                    summary("korvalo product n = %d, %d cores: %.2fx dgemm's speed" % (n, total, seconds(b) / seconds(a)))
    print("(ratio: dgemm's time over ours; above 1, ours is faster)")


def fused_limit(results, n, cores):
    """dgemm's own limit: n^3 fused multiply-adds of doubles in the widest vectors that the
    processor fuses, the work shared among `cores`; None where the bench has no such rate."""
    for bits in (512, 256):
        rate = results.get("strop/fma%d/pary" % bits)
        if rate:
            return "fused, %d-bit" % bits, n ** 3 / (bits // 64) * rate["cas"] / cores
    return None


def step_floor(limits, width, rows, pair=None, loop=True):
    """A step of `rows` rows in `width`: a row's chain as the kernel runs it (the first term's
    element from the registers in a candidate's own loop, which the fastest takes for every block,
    and from the stored row in a step called alone; multiplied, then the 20 dependent adds), the
    pipes' multiply-add pairs with every lane counted, 20 x 20 a row over the width's lanes (at
    `pair` seconds each where given: the rate with every core busy), or the loads of the
    candidate's own loop where the bench knows them, whichever takes longest."""
    own_pair, latency, from_register, from_memory, load = limits[width]
    in_registers = loop
    start = from_register if in_registers else from_memory
    floors = [("chain from the %s" % ("registers" if in_registers else "stored row"), start + 20 * latency),
              ("pipes", rows * 20 * 20 / CANDIDATES[width] * (pair or own_pair))]
    loads = loop_loads(width, rows) if loop else None
    if loads:
        floors.append(("loads", loads * load))
    return max(floors, key=lambda f: f[1])


def loop_loads(width, rows):
    """The vector loads of a step in the loop of plne512 (its groups of 16, 8, 4, 2 and 1 rows, the
    binary digits of `rows`), the one layout whose loads the bench counts: a group of W rows takes
    ceil(20 W / 16) vectors, and each term loads x's table vector for each of them and the group's
    column of the last term once, except the first four terms, whose column is in the registers
    (20 x 20 columns and terms). None for the other candidates."""
    if width != "plne512":
        return None
    groups = [w for w in (16, 8, 4, 2, 1) if rows & w]
    return sum(20 * -(-20 * w // 16) + (20 - 4) for w in groups)


def variant_steps(results, prefix):
    """{rows: {width: seconds}} of each step timed with each variant's kernel that runs here: a step
    called alone, or one of the steps of a candidate's own loop."""
    steps = {}
    for name, b in results.items():
        if name.startswith(prefix) and not b.get("error_occurred"):
            rows, variant = (int(x) for x in name.split("/")[1:3])
            steps.setdefault(rows, {})[list(CANDIDATES)[variant]] = b["krok"] if "krok" in b else seconds(b)
    return steps


def text_figures(results):
    """korvalo's reading and printing of a million numbers against the bare conversions, which
    know no stream rules: the limit of what the rules can cost."""
    for arg, what in ((0, "10^7 leading zeros"), (1, "a point and 10^7 digits")):
        fast = results.get("korvalo_citanie_tokenu/rychly/%d" % arg)
        stream = results.get("korvalo_citanie_tokenu/referencia/%d" % arg)
        if fast and stream:
            print("%-62s %12s  %.2fx the stream's extraction (%s)" % (
                "korvalo reading a token of " + what, t(seconds(fast)), seconds(fast) / seconds(stream),
                t(seconds(stream)).strip()))
    for what, bare in (("citanie", "from_chars"), ("tlac", "to_chars")):
        fast = results.get("korvalo_%s_10^6/rychly" % what)
        limit = results.get("korvalo_%s_10^6/%s" % (what, bare))
        if fast and limit:
            print("%-62s %12s  %.2fx std::%s alone (%s)" % (
                "korvalo %s, 10^6 numbers" % ("reading" if what == "citanie" else "printing"), t(seconds(fast)),
                seconds(fast) / seconds(limit), bare, t(seconds(limit)).strip()))


# Each width's (pair, latency, start from a register, start from memory) seconds, as print_limits
# measured them.
LIMITS = {}


LONGEST = 2147483647
SCALED = 10 ** 7


def longest_power(results, tesmira, bench):
    """k = 2147483647 of a dense 20 x 20 matrix: 20 rows on t threads make blocks of at most
    ceil(20 / t) rows, and the slowest block's step, 2^31 - 2 times, is the run; the power plans
    its kernel and steps with the fastest. Its floor: the lowest floor of that step of any width,
    as many times. From the steps of the candidate's loop timed alone, for a few core counts; then
    on every core from the whole program at k = 10^7, scaled, which has the threads, the cycle
    search and the load that every busy core puts on the others (the step alone read 13 % low on
    a Zen 3). Returns that estimate."""
    loops = variant_steps(results, "tesmira_kroky_variantu/")
    singles = variant_steps(results, "tesmira_krok_variantu/")
    for count in sorted({2, 8, len(allowed())}):
        if count > len(allowed()):
            continue
        rows = -(-20 // min(count, 20))
        loop = results.get("tesmira_kroky/%d" % rows)
        # The steps as the run takes them: in the fastest candidate's loop (the planner's choice),
        # the preferred one's, or single steps where the bench has no loop of that many rows.
        if rows in loops:
            step = min(loops[rows].values())
        elif loop:
            step = loop["krok"]
        elif rows in singles:
            step = min(singles[rows].values())
        else:
            step = seconds(results["tesmira_krok_bloku/%d" % rows])
        floor = step_floor_any(rows)
        print("%-48s %12s %12s%s" % ("tesmira, dense, k = 2147483647, %d cores (%d-row step)" % (count, rows), "",
                                     t(step * (LONGEST - 1)), of_floor(step, floor)))
    estimate = scaled_longest(tesmira)
    rows = -(-20 // min(len(allowed()), 20))
    print("%-48s %12s %12s%s" % ("tesmira, dense, k = 2147483647, all cores (k = 10^7)", "", t(estimate),
                                 of_floor(estimate / (LONGEST - 1), step_floor_any(rows))))
    summary("tesmira, dense, k = 2147483647, all cores: %s estimated, %s" % (
        t(estimate).strip(), of_floor(estimate / (LONGEST - 1), step_floor_any(rows)).strip()))
    widest, loaded = loaded_pair_time(bench)
    alone = LIMITS[widest][0]
    floor = step_floor(LIMITS, widest, rows, loaded)[1]
    print("%s pairs with every core busy: %.2fx the time alone (median core); the floor on all cores then:%s" % (
        widest, loaded / alone, of_floor(estimate / (LONGEST - 1), floor)))
    return estimate


def loaded_pair_time(bench):
    """The pair rate of the widest width with a copy of its loop on every core the process may use
    at once, the median core's: where cores share their pipes (a virtual machine's processors on
    the two threads of one core) the floor of a run on all of them is that much higher."""
    widest = widest_of(LIMITS)
    command = ["--benchmark_filter=^strop/%s/pary$" % widest, "--benchmark_format=json", "--benchmark_min_time=0.5"]
    copies = [subprocess.Popen(["taskset", "-c", str(c), bench] + command, stdout=subprocess.PIPE, text=True)
              for c in allowed()]
    times = [json.loads(p.communicate()[0])["benchmarks"][0]["cas"] for p in copies]
    return widest, statistics.median(times)


def scaled_longest(tesmira):
    """The longest power from the best of five runs at k = 10^7, scaled: a run of half a second
    that another process interrupts reads far longer (the median of three once read 52 % over the
    run it estimated), and time given to others only ever makes a run slower."""
    run = process_time(tesmira, {"MATICA.TXT": subor()}, b"%d\n" % SCALED, repeat=5, pick=min)
    return run * (LONGEST - 1) / (SCALED - 1)


def step_floor_any(rows):
    """The lowest floor of a step of `rows` rows of any width the processor runs."""
    return min(step_floor(LIMITS, w, rows)[1] for w in LIMITS)


def of_floor(step, floor):
    return "  %3.0f %% of the floor (%s)" % (100 * floor / step, t(floor * (LONGEST - 1)).strip())


def measured_longest(tesmira, estimate, runs=2):
    """The longest power itself, `runs` times, each after a new estimate (paired): how far the
    estimates are from the runs."""
    pairs = [(estimate, process_time(tesmira, {"MATICA.TXT": subor()}, b"%d\n" % LONGEST, repeat=1))]
    for _ in range(runs - 1):
        pairs.append((scaled_longest(tesmira),
                      process_time(tesmira, {"MATICA.TXT": subor()}, b"%d\n" % LONGEST, repeat=1)))
    for guess, run in pairs:
        print("%-48s %12s %12s  the estimate %+.0f %%" % ("tesmira, dense, k = 2147483647, all cores, measured",
                                                           t(guess), t(run), 100 * (guess - run) / run))
    runs_only = [run for _, run in pairs]
    print("measured runs: %s to %s (spread %.0f %%)" % (t(min(runs_only)).strip(), t(max(runs_only)).strip(),
                                                        100 * (max(runs_only) - min(runs_only)) / min(runs_only)))


def korvalo_runs(korvalo, results):
    """korvalo as a whole process: k - 1 products of its power and two more (* and *=) of the real
    matrix, against as many products of the plain loops (the n = 300 one measured, n = 1000 from it
    by n^3) and against the limit of the widest width on the cores it runs on (reading and printing
    not counted)."""
    if not LIMITS:
        return
    widest = widest_of(LIMITS)
    plain = seconds(results["korvalo_sucin/referencia/300"])
    for n, k in ((300, 60), (1000, 2)):
        products = k - 1 + 2
        reference = products * plain * (n / 300) ** 3
        for count in (1, None):
            cores = 1 if count == 1 else len(allowed())
            run = process_time(korvalo, {"MATICE.TXT": korvalo_input(n)}, b"%d\n" % k, repeat=1, cores=count)
            limit = products * product_limit(LIMITS, widest, n, cores)
            print("%-48s %12s %12s %7.1fx  %3.0f %% of the products' limit (%s)" % (
                "korvalo, n = %d, k = %d, %s (whole process)" % (n, k, "all cores" if count is None else "1 core"),
                t(reference), t(run), reference / run, 100 * limit / run, t(limit).strip()))
            if count == 1:
                parts_of_run(results, n, products, run)
            else:
                summary("korvalo, n = %d, k = %d, all cores (whole process): %.1fx the plain loops" % (
                    n, k, reference / run))
    print("(the reference: the plain loops' products, one core)")


def parts_of_run(results, n, products, run):
    """A run of korvalo on one core beside the sum of its parts, each timed alone by the bench:
    reading the n^2 numbers of A, printing six real matrices (A, its power and the four
    operations), and the products (the power's and two more, each as the kernel alone takes it
    with its packing: the operator's also allocates its result); what is left is the rest (the
    complex matrices, the sums, copies, allocation, the process)."""
    product = results.get("korvalo_jadro/%d" % n)
    reading = results.get("korvalo_citanie_10^6/rychly")
    printing = results.get("korvalo_tlac_10^6/rychly")
    if not (product and reading and printing):
        return
    parts = (seconds(reading) * n * n / 1e6, seconds(printing) * 6 * n * n / 1e6, products * seconds(product))
    print("%-48s %12s %12s  reading %s, printing %s, %d products %s; the rest %s" % (
        "  the sum of its parts, timed alone", "", t(sum(parts)), t(parts[0]).strip(), t(parts[1]).strip(),
        products, t(parts[2]).strip(), ("-" if run < sum(parts) else "") + t(abs(run - sum(parts))).strip()))


def extra_cost(with_it, without):
    """What the runs `with_it` take beyond the runs `without`, from the best of each (time given
    to other processes only ever makes a run slower): a difference of two single runs moves with
    the machine's load, and came out below zero. Where the best runs differ by less than the
    spread of either, the cost is too small to show, and that is what is printed."""
    spread = max(max(with_it) - min(with_it), max(without) - min(without))
    cost = min(with_it) - min(without)
    if cost <= spread:
        return "below the spread of %d runs (%s)" % (len(with_it), t(spread).strip())
    return "%s (%.1f %%)" % (t(cost).strip(), 100.0 * cost / min(without))


PLANNING = "^korvalo_sucin_vlakna/(planovany|rychly)/1000"


def planning(bench, runs=5):
    """What planning costs: a product of korvalo's on every core whose plan is forgotten before
    each, against the same product planned once, in alternating runs."""
    fresh, planned = [], []
    for _ in range(runs):
        pair = benchmarks(bench, PLANNING, None)
        if len(pair) < 2:
            return
        fresh.append(seconds(pair["korvalo_sucin_vlakna/planovany/1000/real_time"]))
        planned.append(seconds(pair["korvalo_sucin_vlakna/rychly/1000/real_time"]))
    print("%-48s %12s %12s  planning %s" % ("korvalo product n = 1000, all cores, planned each time",
                                          t(min(planned)), t(min(fresh)), extra_cost(fresh, planned)))
    summary("korvalo product n = 1000, all cores, planning it: %s" % extra_cost(fresh, planned))


def main():
    """Times everything, saying on standard error what it times as it goes, and prints the summary
    of ratios and then the details."""
    details = io.StringIO()
    with contextlib.redirect_stdout(details):
        measure(sys.argv[1], "--longest" in sys.argv)
    print("== summary ==")
    for line in SUMMARY:
        print(line)
    print()
    print("== details ==")
    sys.stdout.write(details.getvalue())


def measure(bin_dir, longest):
    bench = os.path.join(bin_dir, "bench")
    progress("the kernels and the programs' parts, each on one core")
    results = benchmarks(bench, "-^(strop|hodiny)/|" + THREADED)
    progress("the powers and products on threads, on every core")
    results.update(benchmarks(bench, THREADED, None))
    # OpenBLAS's dgemm, where the bench has it, in a process of its own (bench/CMakeLists.txt).
    blas = os.path.join(bin_dir, "bench_openblas")
    if os.path.exists(blas):
        progress("OpenBLAS's dgemm, on one core and on every core")
        results.update(benchmarks(blas, "-" + THREADED, env=openblas_environment()))
        results.update(benchmarks(blas, THREADED, None, env=openblas_environment()))
    progress("the machine's limits: its clock, and each vector width's rates (best of five)")
    results.update(limits(os.path.join(bin_dir, "bench")))
    if os.path.exists(blas):
        results.update(limits(blas, env=openblas_environment()))
    print_pairs(results)
    allocations = results.get("korvalo_alokacie_mocniny")
    if allocations:
        print("%-48s %12s %12s" % ("korvalo power: array new per product", "2", "%g" % allocations["new[] na krok"]))
    print_limits(results)
    text_figures(results)

    print()
    progress("whole runs of both programs on their samples, and tesmira at k = 10^6 on 1, 2, 4, 8 and all cores")
    sample = open(os.path.join(bin_dir, "inputs", "MATICA.TXT"), "rb").read()
    samples = open(os.path.join(bin_dir, "inputs", "MATICE.TXT"), "rb").read()
    tesmira = os.path.join(bin_dir, "tesmira")
    korvalo = os.path.join(bin_dir, "korvalo")
    # The floor of a whole run: a process that starts and does nothing, timed the same way.
    start = process_time(shutil.which("true"), {}, b"")
    for program, data in ((tesmira, {"MATICA.TXT": sample}), (korvalo, {"MATICE.TXT": samples})):
        run = process_time(program, data, b"3\n")
        print("%-48s %12s %12s %7.1fx  (the reference: a process that does nothing)" % (
            "%s, sample, k = 3 (whole process)" % os.path.basename(program), t(start), t(run), run / start))
    k = 1000000
    plain = seconds(results["tesmira_sucin_20/obycajny"]) * (k - 1)
    dense = {}
    for count in [c for c in (1, 2, 4, 8) if c < len(allowed())] + [None]:
        dense[count] = process_time(tesmira, {"MATICA.TXT": subor()}, b"%d\n" % k, repeat=3, cores=count)
        floor = step_floor_any(-(-20 // min(count or len(allowed()), 20))) * (k - 1)
        print("%-48s %12s %12s %7.1fx  %3.0f %% of the floor (%s)" % ("tesmira, dense, k = 10^6, %s (vs plain loop)" % (
            "all cores" if count is None else "%d core%s" % (count, "s" if count > 1 else "")), t(plain),
            t(dense[count]), plain / dense[count], 100 * floor / dense[count], t(floor).strip()))
    summary("tesmira, dense 20 x 20, k = 10^6, all cores (whole process): %.1fx the plain loop" % (plain / dense[None]))
    if 2 in dense and 4 in dense:
        widest = widest_of(LIMITS)
        print("tesmira, dense, k = 10^6: four cores take %.2fx the time of two (the floors of their steps, "
              "5 and 10 rows, in the loop of %s: %.2fx)" % (dense[4] / dense[2], widest,
                                                            step_floor(LIMITS, widest, 5)[1] /
                                                            step_floor(LIMITS, widest, 10)[1]))
    progress("the longest power's estimate: tesmira at k = 10^7 on every core")
    estimate = longest_power(results, tesmira, bench)
    if longest:
        progress("the longest power itself, twice (minutes)")
        measured_longest(tesmira, estimate)
    progress("korvalo's product beside dgemm on 2, 4 and 8 cores")
    products_on_cores(bench, blas, results)
    progress("whole runs of korvalo, n = 300 and 1000, on one core and on every core")
    korvalo_runs(korvalo, results)
    progress("what a plan costs: korvalo's product at n = 1000 planned each time")
    planning(bench)


if __name__ == "__main__":
    main()
