"""A pseudo-terminal standing in for the modem on COM1, for end-to-end checks.

The program opens the slave side through $VESTRIO_HOME/devices/com1; the modem reads the master
side on a thread of its own, keeps every byte, and answers each command that ends in CR LF with
"OK" the way a Hayes modem with echo off does, but the hang-up: the program lets the port go
right after it, and a pseudo-terminal nobody holds would echo an answer back. It never sets the
line settings: what it receives is what the program's port gives.
"""
import errno
import os
import select
import threading
import time


class FakeModem:
    def __init__(self, home, port=1):
        self.master, slave = os.openpty()
        self.slave_path = os.ttyname(slave)
        os.close(slave)
        devices = os.path.join(home, "devices")
        os.makedirs(devices, exist_ok=True)
        link = os.path.join(devices, f"com{port}")
        if os.path.lexists(link):
            os.remove(link)
        os.symlink(self.slave_path, link)
        self._lock = threading.Lock()
        self._received = b""
        self._answered = 0
        self._stop = False
        self._thread = threading.Thread(target=self._serve, daemon=True)
        self._thread.start()

    def _serve(self):
        while not self._stop:
            ready, _, _ = select.select([self.master], [], [], 0.05)
            if not ready:
                continue
            try:
                data = os.read(self.master, 256)
            except OSError as error:
                if error.errno != errno.EIO:  # EIO: the program does not hold the port
                    raise
                time.sleep(0.05)
                continue
            with self._lock:
                self._received += data
                commands = self._received.split(b"\r\n")[:-1]
                for command in commands[self._answered:]:
                    if command.startswith(b"AT") and command != b"ATH":
                        os.write(self.master, b"\r\nOK\r\n")
                self._answered = len(commands)

    def received(self):
        with self._lock:
            return self._received

    def faults(self):
        """What is wrong with the bytes received; empty when every command is well formed."""
        data = self.received()
        faults = []
        pieces = data.split(b"\n")
        for k, piece in enumerate(pieces):
            if k == len(pieces) - 1:
                if piece:
                    faults.append(f"command without CR LF: {piece!r}")
                break
            if not piece.endswith(b"\r"):
                faults.append(f"LF without CR: {piece!r}")
            command = piece[:-1] if piece.endswith(b"\r") else piece
            if not command.startswith(b"AT"):
                faults.append(f"not a command: {piece!r}")
            if any(c < 0x20 or c == 0x7F for c in command):
                faults.append(f"control character in: {piece!r}")
        return faults

    def close(self):
        self._stop = True
        self._thread.join(2)
        os.close(self.master)
