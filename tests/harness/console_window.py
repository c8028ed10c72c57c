"""A console window as a script meets one: Wine's, running its command prompt, and what a command
typed into it leaves."""

import os


class ConsoleWindow:
    """wineconsole running cmd: the window of Wine's console host (CLASS, of conhost.exe), which a
    region file names by IDENTITY whatever its title."""

    CLASS = "WineConsoleClass"
    IDENTITY = b"conhost.exe|" + CLASS.encode() + b"|"

    def __init__(self, case):
        drive_c = os.path.join(case.environment.wine.prefix, "drive_c")
        self.case = case
        self.process = case.start("console", os.path.join(drive_c, "windows", "system32", "wineconsole.exe"),
                                  "cmd")
        self.window = case.probe.wait_shown("the console window", ConsoleWindow.CLASS, since=case.mark)

    def client(self):
        return self.case.probe.now(self.window).client
