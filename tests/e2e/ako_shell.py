"""Starts a program as an interactive shell starts a job: in a process group of its own, in the
foreground of the controlling terminal, under a parent in the same session (so that job-control
signals stop it, as they do in a shell). Ends with the program's own status or signal."""
import os
import signal
import sys


def main():
    program = sys.argv[1:]
    signal.signal(signal.SIGTTOU, signal.SIG_IGN)  # handing over the terminal is the shell's to do
    pid = os.fork()
    if pid == 0:
        os.setpgid(0, 0)
        os.tcsetpgrp(0, os.getpid())
        signal.signal(signal.SIGTTOU, signal.SIG_DFL)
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
