#!/usr/bin/env python3
"""Serves a static folder on 127.0.0.1 and prints its address, for a person (run-site.sh)
or a test. Usage: serve-site.py FOLDER [PORT] [SUB_PATH]. With SUB_PATH ("app/"), the
folder is served under that path only, as a static host serves a site in a folder.
PORT 0 takes any free port. The first line printed is the address; requests go unlogged."""

import functools
import http.server
import posixpath
import sys


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    sub_path = "/"

    # The .wasm and .webmanifest types, which older Pythons do not know.
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".js": "text/javascript",
    }

    def translate_path(self, path):
        clean = path.split("?", 1)[0].split("#", 1)[0]
        if not clean.startswith(self.sub_path):
            return "/nonexistent/" + posixpath.basename(clean)
        return super().translate_path("/" + clean[len(self.sub_path):])

    def log_message(self, format, *args):  # noqa: A002 - the base class's name
        pass


def main() -> int:
    if not 2 <= len(sys.argv) <= 4:
        print(__doc__, file=sys.stderr)
        return 2
    folder = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8000
    sub_path = "/" + (sys.argv[3].strip("/") + "/" if len(sys.argv) > 3 and sys.argv[3].strip("/") else "")
    handler = type("Handler", (SiteHandler,), {"sub_path": sub_path})
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), functools.partial(handler, directory=folder))
    print(f"http://127.0.0.1:{server.server_address[1]}{sub_path}", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
