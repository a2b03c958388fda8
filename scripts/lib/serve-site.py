#!/usr/bin/env python3
"""Serves a static folder on 127.0.0.1 and prints its address, for a person (run-site.sh)
or a test. Usage: serve-site.py [--plain] FOLDER [PORT] [SUB_PATH]. With SUB_PATH ("app/"), the
folder is served under that path only, as a static host serves a site in a folder.
PORT 0 takes any free port. The first line printed is the address; requests go unlogged.
A file with a compressed copy beside it (FILE.br, FILE.gz, scripts/build-site.sh makes them)
is sent as that copy to a browser that accepts its encoding, as a static host that serves
pre-compressed files does; --plain sends every file as it is. --type=END:TYPE sends the
files whose names end so with the wrong type, as a misconfigured host does, and --slow=.SUFFIX
sends those files 3 seconds late, as a slow network does (both for tests). Every
file goes with nosniff: a browser takes its type as sent."""

import functools
import http.server
import os
import posixpath
import sys
import time


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    sub_path = "/"

    # The .wasm and .webmanifest types, which older Pythons do not know.
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".js": "text/javascript",
    }

    compressed = True
    # The encodings of the copies, the browser's favourite first.
    encodings = (("br", ".br"), ("gzip", ".gz"))

    wrong_types = {}

    def guess_type(self, path):
        wrong = [t for end, t in self.wrong_types.items() if str(path).endswith(end)]
        return wrong[0] if wrong else super().guess_type(path)

    def end_headers(self):
        self.send_header("X-Content-Type-Options", "nosniff")
        super().end_headers()

    slow_suffix = None

    def send_head(self):
        path = self.translate_path(self.path)
        if self.slow_suffix and path.endswith(self.slow_suffix):
            time.sleep(3)
        if self.compressed and os.path.isfile(path):
            accepted = {e.split(";")[0].strip() for e in self.headers.get("Accept-Encoding", "").split(",")}
            for encoding, suffix in self.encodings:
                if encoding in accepted and os.path.isfile(path + suffix):
                    return self.send_copy(path, path + suffix, encoding)
        return super().send_head()

    def send_copy(self, path, copy, encoding):
        """The compressed copy of path, with path's type."""
        body = open(copy, "rb")  # noqa: SIM115 - closed by the base class's copyfile caller
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", encoding)
        self.send_header("Content-Length", str(os.fstat(body.fileno()).st_size))
        self.send_header("Vary", "Accept-Encoding")
        self.end_headers()
        return body

    def translate_path(self, path):
        clean = path.split("?", 1)[0].split("#", 1)[0]
        if not clean.startswith(self.sub_path):
            return "/nonexistent/" + posixpath.basename(clean)
        return super().translate_path("/" + clean[len(self.sub_path):])

    def log_message(self, format, *args):  # noqa: A002 - the base class's name
        pass


class SiteServer(http.server.ThreadingHTTPServer):
    def handle_error(self, request, client_address):
        # A browser that stops a transfer (a page closed or reloaded while it loads) is no error.
        if not isinstance(sys.exc_info()[1], (BrokenPipeError, ConnectionResetError)):
            super().handle_error(request, client_address)


def main() -> int:
    options = [a for a in sys.argv[1:] if a.startswith("--")]
    arguments = [a for a in sys.argv[1:] if not a.startswith("--")]
    wrong_types = dict(o[len("--type="):].split(":", 1) for o in options if o.startswith("--type="))
    slow = [o[len("--slow="):] for o in options if o.startswith("--slow=")]
    if not 1 <= len(arguments) <= 3:
        print(__doc__, file=sys.stderr)
        return 2
    folder = arguments[0]
    port = int(arguments[1]) if len(arguments) > 1 else 8000
    sub_path = "/" + (arguments[2].strip("/") + "/" if len(arguments) > 2 and arguments[2].strip("/") else "")
    handler = type("Handler", (SiteHandler,), {"sub_path": sub_path, "compressed": "--plain" not in options, "wrong_types": wrong_types,
                                              "slow_suffix": slow[0] if slow else None})
    server = SiteServer(("127.0.0.1", port), functools.partial(handler, directory=folder))
    print(f"http://127.0.0.1:{server.server_address[1]}{sub_path}", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
