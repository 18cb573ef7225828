#!/usr/bin/env python3
"""How slow this machine is for the Windows tests right now.

    wait_scale.py JOBS [SECONDS]

Runs JOBS busy loops side by side (as many as the tests that will run at once) for SECONDS wall
time (default 2) and prints two numbers:
- the factor by which the tests stretch their deadlines and pauses: the wall time over the
  processor time each loop got, from 1 (a quiet machine gives each a whole processor) up to 8;
- the load that ran beside the loops: the runnable threads that the processors' sharing implies,
  less the loops themselves (0 on a quiet machine).
"""
import multiprocessing
import os
import sys
import time

MAX_SCALE = 8.0


def spin(seconds, results):
    wall0 = time.monotonic()
    cpu0 = time.process_time()
    while time.monotonic() - wall0 < seconds:
        pass
    results.put((time.process_time() - cpu0) / (time.monotonic() - wall0))


def main():
    jobs = max(1, int(sys.argv[1]))
    seconds = float(sys.argv[2]) if len(sys.argv) > 2 else 2.0
    results = multiprocessing.Queue()
    loops = [multiprocessing.Process(target=spin, args=(seconds, results)) for _ in range(jobs)]
    for p in loops:
        p.start()
    shares = [results.get() for _ in loops]
    for p in loops:
        p.join()
    share = max(sum(shares) / len(shares), 1e-3)
    scale = min(max(1.0 / share, 1.0), MAX_SCALE)
    # Each of n runnable threads on p processors gets p / n of one, when n > p.
    processors = len(os.sched_getaffinity(0))
    background = max(0.0, processors / share - jobs) if share < 0.95 else 0.0
    print(f"{scale:.2f} {background:.1f}")


if __name__ == "__main__":
    main()
