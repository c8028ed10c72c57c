"""The test harness: drives the real programs under Wine on an X display as a person would.

One job a module: deadline (the only place that waits), display (Xvfb and the X side's keys,
mouse and pixels), wine (the prefix and the loader), environment (both together, also for shell
users), probe (what Windows knows about the windows on the screen), case (a case's scratch folder,
programs and verdict, and the runner that counts them), tools (tools.json), drivers (how a
person uses each picker: written once for every suite), finder (how a script runs zonepick-find),
target (the test window) and user_guide (what the user guide promises)."""
