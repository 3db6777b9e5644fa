"""Starts a program as an interactive shell starts a job: in a process group of its own, in the
foreground of the controlling terminal, under a parent in the same session (so that job-control
signals stop it, as they do in a shell). Ends with the program's own status or signal.

--ignore=SIGINT,SIGHUP starts the program with those signals ignored, as nohup or a caller does."""
import os
import signal
import sys


def main():
    program = sys.argv[1:]
    ignorovane = []
    if program and program[0].startswith("--ignore="):
        ignorovane = [getattr(signal, meno) for meno in program.pop(0)[len("--ignore="):].split(",")]
    signal.signal(signal.SIGTTOU, signal.SIG_IGN)  # handing over the terminal is the shell's to do
    pid = os.fork()
    if pid == 0:
        os.setpgid(0, 0)
        os.tcsetpgrp(0, os.getpid())
        # Python ignores these two itself; a shell's job starts with every signal at its default.
        for sig in (signal.SIGTTOU, signal.SIGPIPE, signal.SIGXFSZ):
            signal.signal(sig, signal.SIG_DFL)
        for sig in ignorovane:
            signal.signal(sig, signal.SIG_IGN)
        os.execv(program[0], program)
    try:
        os.setpgid(pid, pid)
    except OSError:  # the child has done it, or has already gone on to exec
        pass
    _, status = os.waitpid(pid, 0)
    if os.WIFSIGNALED(status):
        signal.signal(os.WTERMSIG(status), signal.SIG_DFL)
        os.kill(os.getpid(), os.WTERMSIG(status))
    sys.exit(os.WEXITSTATUS(status))


if __name__ == "__main__":
    main()
