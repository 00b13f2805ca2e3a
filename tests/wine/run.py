"""Installs, uses and uninstalls the Windows build under Wine on a virtual X server.

Usage: run.py INSTALLER EVIDENCE_FOLDER"""

import os
import signal
import sys
import traceback

# The helpers shared with the Linux black-box scenarios.
sys.path.append(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "blackbox"))

from scenarios import Scenario
from common import Failure
from wine import WineDesktop


def main():
    installer, evidence = sys.argv[1:]
    # A timeout's TERM still tears the X server and Wine down.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    desktop = WineDesktop(evidence)
    passed = failed = 0
    try:
        for step in Scenario(desktop, installer).steps():
            try:
                step()
                passed += 1
                print(f"PASS {step.__name__}", flush=True)
            except Failure as failure:
                failed += 1
                print(f"FAIL {step.__name__}: {failure}", flush=True)
            except Exception:
                failed += 1
                print(f"FAIL {step.__name__}:\n{traceback.format_exc()}", flush=True)
            if failed:
                desktop.capture_screen(f"failed-{step.__name__}")
                # Each step starts where the one before left off.
                break
    finally:
        desktop.close()
    print(f"wine: {passed} passed, {failed} failed")
    return 1 if failed or not passed else 0


if __name__ == "__main__":
    sys.exit(main())
