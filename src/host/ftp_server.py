#!/usr/bin/python3
"""Loopback FTP server for Corvane sample games, on Debian's pyftpdlib.

Serves --root as the FTP root, so the client's "CWD /Corvane/G00001" works. Listens on
127.0.0.1 only; active (PORT) and passive transfers. Prints "listening on 127.0.0.1:PORT" once
bound, and stops cleanly on Ctrl-C or SIGTERM.
"""
import argparse
import logging
import os
import re
import signal
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

# What a player's client uploads: its order file and its message file.
PLAYER_UPLOAD = re.compile(r"X(PO|MS)[0-9]{3}\.Dat")
# Where it uploads them: a game folder, /Corvane/G00001 and the like.
GAME_FOLDER = re.compile(r"G[0-9]{5}")


def inside_a_game_folder(root, path):
    """True when `path` names a file directly in a game folder under root/Corvane (links
    resolved, so none leads out)."""
    folder = os.path.realpath(os.path.dirname(path))
    parent, name = os.path.split(folder)
    return parent == os.path.join(root, "Corvane") and GAME_FOLDER.fullmatch(name) is not None


def make_handler(root, account, password, any_upload):
    authorizer = DummyAuthorizer()
    # e: change folder, l: list, r: fetch, w: store. No deleting, renaming or new folders.
    authorizer.add_user(account, password, root, perm="elrw")

    class Handler(FTPHandler):
        def ftp_STOR(self, file, mode="w"):
            if not inside_a_game_folder(root, file):
                self.respond("550 Files may be stored only in a game folder (/Corvane/Gnnnnn).")
                return None
            if not any_upload and not PLAYER_UPLOAD.fullmatch(os.path.basename(file)):
                self.respond("550 Only order and message files (XPOnnn.Dat, XMSnnn.Dat) may be stored.")
                return None
            return super().ftp_STOR(file, mode)

        def ftp_STOU(self, line):
            if not any_upload or not inside_a_game_folder(root, self.fs.ftp2fs(self.fs.cwd + "/x")):
                self.respond("550 Only order and message files may be stored, under their own names.")
                return None
            return super().ftp_STOU(line)

    Handler.authorizer = authorizer
    Handler.banner = "Corvane sample game host ready."
    # Loopback only: a short pause after a failed login is enough, and keeps tests of refusals quick.
    Handler.auth_failed_timeout = 0.5
    # PORT may only name the client's own address (127.0.0.1 here); that is pyftpdlib's default.
    Handler.permit_foreign_addresses = False
    return Handler


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--root", required=True, help="folder served as the FTP root")
    parser.add_argument("--port", type=int, default=0, help="port on 127.0.0.1 (0: the system chooses)")
    parser.add_argument("--any-upload", action="store_true", help="accept uploads of any file name")
    parser.add_argument("--verbose", action="store_true", help="log every command on stderr")
    args = parser.parse_args()

    root = os.path.realpath(args.root)
    if not os.path.isdir(root):
        print("ftp_server: no such folder: %s" % root, file=sys.stderr)
        return 2
    account = os.environ.get("CORVANE_FTP_ACCOUNT") or "corvane"
    password = os.environ.get("CORVANE_FTP_PASSWORD") or "quorbit"

    logging.basicConfig(level=logging.INFO if args.verbose else logging.WARNING, stream=sys.stderr,
                        format="ftp_server: %(message)s")
    handler = make_handler(root, account, password, args.any_upload)

    def stop(signum, frame):
        raise KeyboardInterrupt

    # Installed before the port is announced, so a stop right after it is still clean. SIGINT too:
    # a server started in the background may have inherited it ignored.
    signal.signal(signal.SIGTERM, stop)
    signal.signal(signal.SIGINT, stop)
    server = None
    try:
        try:
            server = FTPServer(("127.0.0.1", args.port), handler)
        except OSError as e:
            print("ftp_server: cannot listen on 127.0.0.1:%d: %s" % (args.port, e.strerror), file=sys.stderr)
            return 1
        print("listening on 127.0.0.1:%d" % server.socket.getsockname()[1], flush=True)
        # handle_exit: serve_forever ends on KeyboardInterrupt and closes every connection.
        server.serve_forever(handle_exit=True)
    except KeyboardInterrupt:
        pass
    finally:
        if server is not None:
            server.close_all()
    return 0


if __name__ == "__main__":
    sys.exit(main())
