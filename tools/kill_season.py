#!/usr/bin/env python3
"""Kills a league season with SIGKILL at random moments and checks that nothing is lost.

Runs `playtest season` on one data folder, again and again, each time killing the whole process group
at a random moment: in a match, on the menus, in the store, while a reward is being paid. After each kill
the next start must work and go on from what was stored:

  * no run of the game fails its own checks (the soak's and the season's: ball lines adding up to the
    stored totals of a resumed match, the points table adding up);
  * a match that a kill cut short resumes from its last or its last but one ball: across the kills in a
    match, the valid balls its ball lines printed are the balls it recorded, give or take one a kill;
  * the points table never goes back: a later table has played at least the games of an earlier stored one,
    at the same stage of the season (a table line says whether the game had stored what it shows: one shown
    while the disk was full may be lost); its games are paid for (tickets spent); and the wallet never shows
    less than nothing;
  * the wallet is what was started with, plus everything earned, less everything spent: the game logs each
    change of a balance ("Wallet: coins 1000 -> 1100 at tick 532"), each must start from the balance the
    one before left, and a run starts from the balance the last run left, or, when that run was killed, the
    balance before its last tick (whose changes the kill may have cut off before they were stored).

With --disk-mb the data folder is a small tmpfs (needs root), and half the runs fill it to its last byte at
a random moment and free it again some seconds later, before the kill: the game plays on while nothing can
be saved, loses nothing already stored, and saves again once there is room.

Usage: kill_season.py PLAYTEST [--kills N] [--seed S] [--most-seconds T] [--disk-mb M] [--work DIR]
Exit status 0 when every kill passed, 77 when a small disk was asked for without root; otherwise 1, naming the seed, the kill and what went wrong.
"""

import argparse
import json
import os
import random
import re
import selectors
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# What the game says when it stops while its last changes cannot be stored.
LOST_ON_FULL_DISK = b"could not be written and are lost"

class Ledger:
    """What the killed runs printed, in order, and the checks on it."""

    def __init__(self):
        self.balls = 0  # valid balls printed in the match under way
        self.kills = 0  # kills that landed in the match under way
        self.innings = 0
        self.table = None  # (stage, games played) of the last stored table seen
        self.checked = 0  # matches whose balls were held against their records
        self.unsaved = 0  # matches whose last balls were lost, as the game said, on a full disk
        self.skip = False  # the match under way is one of them
        self.faults = []

    def kill(self):
        if self.balls:
            self.kills += 1

    def lost_unsaved(self):
        """The game stopped while the disk was full and said that its last changes were lost: nothing stored
        was, but the match under way cannot be held to its last balls."""
        self.unsaved += 1
        self.skip = True

    def line(self, j, where):
        kind = j.get("type")
        if kind == "ball":
            # A match that ended unseen, between a kill and its match line: a new one begins.
            if j["innings"] < self.innings:
                self.balls = self.kills = 0
            self.innings = j["innings"]
            self.balls += j["report"]["validBall"]
        elif kind == "match":
            self.match(j, where)
        elif kind == "table":
            self.tabled(j, where)
        elif kind == "season":
            self.table = None  # the next season begins with an empty table

    def match(self, j, where):
        recorded = sum(i["balls"] for i in j["innings"])
        # A kill between a ball's line and its save replays it; one between its save and its line leaves
        # a stored ball unprinted. Either way a kill moves the count by at most one.
        replayed = self.balls - recorded
        if self.kills and not self.skip and abs(replayed) > self.kills:
            self.faults.append(f"{where}: a match recorded {recorded} balls, its lines printed {self.balls} "
                               f"across {self.kills} kills")
        self.checked += bool(self.kills) and not self.skip
        self.balls = self.kills = self.innings = 0
        self.skip = False

    def tabled(self, j, where):
        if j["coins"] < 0 or j["tickets"] < 0:
            self.faults.append(f"{where}: the wallet shows {j['coins']} coins and {j['tickets']} tickets")
        # The play-offs and a season's end show no rows: the next table may be a new season's, once the
        # game has stored that this one ended.
        if not j["rows"]:
            if j["stored"]:
                self.table = None
            return
        games = sum(int(r.split("&")[0]) for r in j["rows"]) // 2
        now = (j["stage"], games)
        if self.table and now[0] == self.table[0] and now[1] < self.table[1]:
            self.faults.append(f"{where}: the table went back from {self.table[1]} games to {now[1]}")
        # A league match is played only once its fee is paid in tickets.
        if now[0] == 0 and games and j["ticketsSpent"] <= 0:
            self.faults.append(f"{where}: {games} league games played for {j['ticketsSpent']} tickets spent")
        # A table the game could not yet write is held to the stored one before it, but a later table is not
        # held to it: a kill, or a stop while the disk is still full, may lose it.
        if j["stored"]:
            self.table = now


WALLET_LINE = re.compile(rb"Wallet: (coins|tickets) (-?\d+) -> (-?\d+) at tick (\d+)|(" + LOST_ON_FULL_DISK + rb")")


class Wallet:
    """The balances that the logged changes add up to, across the runs, and the checks on them."""

    def __init__(self):
        self.balance = {"coins": 0, "tickets": 0}  # an empty data folder has stored neither
        self.before_last_tick = dict(self.balance)
        self.unknown = set()  # kinds whose stored balance the game said it lost

    def run(self, log, killed, where, faults):
        """Follows one run's logged changes; `killed` when it did not stop by itself."""
        changes, started = [], set()
        for m in WALLET_LINE.finditer(log):
            # A start of the game within the run that could not store its last changes: the next start
            # may begin from any balance.
            if m[5]:
                self.lost()
                started.clear()
                continue
            changes.append((m[1].decode(), int(m[2]), int(m[3]), int(m[4])))
            kind, before, after, _ = changes[-1]
            if kind in started:
                allowed = {self.balance[kind]}
            elif kind in self.unknown:
                allowed = {before}
            else:
                allowed = {self.balance[kind], self.before_last_tick[kind]}
            if before not in allowed:
                faults.append(f"{where}: {kind} went from {before} to {after}, but stood at "
                              f"{' or '.join(map(str, sorted(allowed)))}: a change was not accounted for")
                return
            started.add(kind)
            self.unknown.discard(kind)
            self.balance[kind] = after
        self.before_last_tick = dict(self.balance)
        if killed and changes:
            last = changes[-1][3]
            # Each start of the game counts its ticks from nought: the last tick is the run's last lines.
            for kind, before, _, tick in reversed(changes):
                if tick != last:
                    break
                self.before_last_tick[kind] = before

    def lost(self):
        """The game said that changes it could not store are lost: the next run may start from any balance."""
        self.unknown = {"coins", "tickets"}


def run_once(playtest, seed, data, events, log):
    """One start of the game; `events` are (seconds, action) in order, the last one the kill. Returns its
    whole lines and its exit status, None when it was killed."""
    child = subprocess.Popen([playtest, "season", "--seed", str(seed), "--data-dir", data],
                             stdout=subprocess.PIPE, stderr=log, start_new_session=True)
    lines, buffer, begun = [], b"", time.monotonic()
    try:
        with selectors.DefaultSelector() as sel:
            sel.register(child.stdout, selectors.EVENT_READ)
            for at, action in events:
                while (left := begun + at - time.monotonic()) > 0:
                    if not sel.select(left):
                        continue
                    chunk = os.read(child.stdout.fileno(), 65536)
                    if not chunk:
                        break
                    buffer += chunk
                    *done, buffer = buffer.split(b"\n")
                    lines += done
                action(child)
    finally:
        kill(child)
        child.wait()
        child.stdout.close()
    # A line cut off by the kill was never printed whole.
    return [json.loads(l) for l in lines if l.startswith(b"{")], None if child.returncode < 0 else child.returncode


def kill(child):
    if child.poll() is None:
        os.killpg(child.pid, signal.SIGKILL)


class FullDisk:
    """Fills the data folder's small disk to its last byte, and frees it again."""

    def __init__(self, folder):
        self.path = os.path.join(folder, "filler")

    def fill(self, _child):
        fd = os.open(self.path, os.O_WRONLY | os.O_CREAT | os.O_APPEND)
        try:
            for size in (65536, 4096, 512, 1):
                try:
                    while os.write(fd, b"\0" * size):
                        pass
                except OSError:
                    pass
        finally:
            os.close(fd)

    def free(self, _child):
        if os.path.exists(self.path):
            os.remove(self.path)


def mount_small_disk(folder, megabytes):
    subprocess.run(["mount", "-t", "tmpfs", "-o", f"size={megabytes}m", "tmpfs", folder], check=True)


def plan(rng, most, disk):
    """The moments of one run: a kill at random, or with a small disk, sometimes a full disk first, freed
    a while before the kill so that the game has had time to save again."""
    if not disk or rng.random() < 0.5:
        return [(rng.uniform(0.3, most), kill)], "killed"
    full = rng.uniform(0.3, most)
    freed = full + rng.uniform(1, 8)
    return [(full, disk.fill), (freed, disk.free), (freed + rng.uniform(3, 6), kill)], f"full for {freed - full:.1f} s"


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("playtest")
    ap.add_argument("--kills", type=int, default=10)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--most-seconds", type=float, default=20.0)
    ap.add_argument("--disk-mb", type=int, help="put the data folder on a disk this small, and fill it up")
    ap.add_argument("--work")
    a = ap.parse_args()
    if a.disk_mb and os.geteuid() != 0:
        print("kill_season: a small disk needs root to mount; skipped", file=sys.stderr)
        return 77
    rng = random.Random(a.seed)
    work = a.work or tempfile.mkdtemp(prefix="kill_season_")
    data = os.path.join(work, "data")
    subprocess.run(["umount", data], stderr=subprocess.DEVNULL)
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(data)
    disk = None
    if a.disk_mb:
        mount_small_disk(data, a.disk_mb)
        disk = FullDisk(data)
    ledger, wallet, started = Ledger(), Wallet(), time.monotonic()
    try:
        for k in range(a.kills):
            seed = a.seed * 1000 + k
            events, how = plan(rng, a.most_seconds, disk)
            where = f"seed {a.seed}, kill {k} (season seed {seed}, {how}, after {events[-1][0]:.1f} s)"
            log_path = os.path.join(work, f"run{k:03}.err")
            with open(log_path, "wb") as log:
                lines, status = run_once(a.playtest, seed, data, events, log)
            with open(os.path.join(work, f"run{k:03}.out"), "w") as out:
                out.writelines(json.dumps(j) + "\n" for j in lines)
            if disk:
                disk.free(None)
            with open(log_path, "rb") as log:
                logged = log.read()
            stopped_full = LOST_ON_FULL_DISK in logged
            wallet.run(logged, status is None, where, ledger.faults)
            # Which of the run's matches the loss fell in, its lines do not say: none of them is held to
            # its balls, nor the one still under way.
            ledger.skip = ledger.skip or stopped_full
            for j in lines:
                ledger.line(j, where)
                ledger.skip = ledger.skip or stopped_full
            if stopped_full:
                ledger.lost_unsaved()
            if status not in (None, 0):
                ledger.faults.append(f"{where}: the game failed (status {status}); see {work}/run{k:03}.err")
            ledger.kill()
            if ledger.faults:
                break
    finally:
        if disk:
            # The killed game's last processes may still hold the folder for a moment.
            subprocess.run(["umount", "--lazy", data])
    print(json.dumps({"type": "kills", "seed": a.seed, "kills": a.kills, "diskMb": a.disk_mb,
                      "matchesChecked": ledger.checked, "coins": wallet.balance["coins"],
                      "tickets": wallet.balance["tickets"],
                      "lostOnFullDisk": ledger.unsaved, "wallSeconds": round(time.monotonic() - started, 1),
                      "faults": ledger.faults}))
    for f in ledger.faults:
        print("kill_season:", f, file=sys.stderr)
    return 1 if ledger.faults else 0


if __name__ == "__main__":
    sys.exit(main())
