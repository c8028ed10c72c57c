"""The only place that waits: for something to happen, for a time to run out, or for a pause
between the inputs of one gesture.

A step that waits says what it waits for; when the time runs out the case fails with those words.
ZP_TIMEOUT changes the default limit (seconds) for a slow machine."""

import os
import threading
import time

DEFAULT_SECONDS = float(os.environ.get("ZP_TIMEOUT", "30"))
STEP_SECONDS = 0.05


class Failure(Exception):
    """A step that did not go as the person expected; the message says which, in words."""


def wait_until(what, check, seconds=None):
    """Calls check() until it returns something true, and returns that; fails after SECONDS
    (default DEFAULT_SECONDS) with 'WHAT: not within N s'."""
    limit = DEFAULT_SECONDS if seconds is None else seconds
    end = time.monotonic() + limit
    while True:
        value = check()
        if value:
            return value
        if time.monotonic() >= end:
            raise Failure(f"{what}: not within {limit:g} s")
        time.sleep(STEP_SECONDS)


def quiet_for(seconds, check=None):
    """Lets SECONDS pass where the point is that nothing happens (a second box that must not
    come); with CHECK, returns early with its value as soon as it is true."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if check is not None:
            value = check()
            if value:
                return value
        time.sleep(STEP_SECONDS)
    return None


def pause(seconds):
    """A person's pause between two inputs of one gesture, so that the program takes what follows
    as a message of its own: never a wait for the program, which wait_until is for."""
    time.sleep(seconds)


def after(seconds, action):
    """Runs ACTION once SECONDS have passed, beside the caller (a fault that must strike a moment
    after an input); join() the timer returned to know it has."""
    timer = threading.Timer(seconds, action)
    timer.start()
    return timer


class Stopwatch:
    def __init__(self):
        self.started = time.monotonic()

    def seconds(self):
        return time.monotonic() - self.started
