#!/usr/bin/env python3
"""The kill checker's hold on the points table: a table the game stored never goes back; one it showed
while it could not write may be lost, and later tables are not held to it."""

import importlib.util
import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
found = importlib.util.spec_from_file_location("kill_season", os.path.join(HERE, "..", "..", "tools", "kill_season.py"))
kill_season = importlib.util.module_from_spec(found)
found.loader.exec_module(kill_season)


def table(games, stored=True, stage=0):
    # Two rows of `games` played each: `games` matches between them.
    rows = [f"{games}&0&0&0&0&0&0&0&0"] * 2 if games is not None else []
    return {"type": "table", "stage": stage, "rows": rows, "coins": 100, "tickets": 5, "ticketsSpent": 10,
            "stored": stored}


class TableHeldTest(unittest.TestCase):
    def test_tables_in_order(self):
        cases = [
            ("a stored table that goes back", [table(20), table(18)], 1),
            ("an unwritten table lost to a later start", [table(18), table(20, stored=False), table(18)], 0),
            ("an unwritten table below the stored one", [table(20), table(18, stored=False)], 1),
            ("a stored table is held to the last stored one", [table(20), table(22, False), table(19)], 1),
            ("an empty table (the play-offs, a season over) starts afresh", [table(20), table(None), table(2)], 0),
            ("an unwritten empty table does not", [table(20), table(None, stored=False), table(2)], 1),
            ("a later stage is not held to an earlier one", [table(20), table(4, stage=1)], 0),
        ]
        for name, lines, faults in cases:
            with self.subTest(name):
                ledger = kill_season.Ledger()
                for j in lines:
                    ledger.line(j, name)
                self.assertEqual(len(ledger.faults), faults, ledger.faults)


if __name__ == "__main__":
    sys.exit(unittest.main())
