#!/usr/bin/env python3
"""Serves the browser build of Callfloor on this machine only (127.0.0.1).

Usage: web/serve.py [--port 8080] [--dir build-web] [--quiet]
Port 0 picks a free port. The address is printed once the server listens.
"""

import argparse
import functools
import http.server
import os
import sys


class PageHandler(http.server.SimpleHTTPRequestHandler):
    # The program's own file types; everything is read afresh after a rebuild.
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".html": "text/html; charset=utf-8",
        ".webmanifest": "application/manifest+json",
    }
    quiet = False
    # Files the build keeps a gzip copy of (NAME.gz beside NAME): sent as that copy to a browser
    # that takes gzip, under the original's type.
    compressed = (".wasm", ".js", ".html", ".webmanifest")

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path) and self.path.split("?", 1)[0].endswith("/"):
            path = os.path.join(path, "index.html")
        if not path.endswith(self.compressed) or not os.path.isfile(path):
            return super().send_head()  # as before: other files, folders, their redirects, 404
        gz = path + ".gz"
        takes_gzip = any(part.split(";")[0].strip().lower() == "gzip"
                         for part in self.headers.get("Accept-Encoding", "").split(","))
        # A copy older than its original is from another build: the original is sent instead.
        use_gz = takes_gzip and os.path.isfile(gz) and os.path.getmtime(gz) >= os.path.getmtime(path)
        try:
            f = open(gz if use_gz else path, "rb")
        except OSError:
            self.send_error(404, "File not found")
            return None
        st = os.fstat(f.fileno())
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Length", str(st.st_size))
        self.send_header("Vary", "Accept-Encoding")
        if use_gz:
            self.send_header("Content-Encoding", "gzip")
            # The page's progress bar counts the program's own bytes.
            self.send_header("X-Callfloor-Length", str(os.path.getsize(path)))
        self.send_header("Last-Modified", self.date_time_string(st.st_mtime))
        self.end_headers()
        return f

    def log_message(self, format, *args):  # noqa: A002 (the base class's name)
        if not self.quiet:
            super().log_message(format, *args)


def make_server(directory, port, quiet=False):
    """A server for `directory` on 127.0.0.1:port (0: any free port), not yet serving."""
    handler = functools.partial(type("Handler", (PageHandler,), {"quiet": quiet}), directory=directory)
    return http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)


def main():
    here = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--dir", default=os.path.join(here, "build-web"))
    parser.add_argument("--quiet", action="store_true")
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.dir, "index.html")):
        sys.exit(f"serve.py: no index.html in {args.dir}: build it with scripts/web.sh")
    try:
        server = make_server(args.dir, args.port, args.quiet)
    except OSError as e:
        sys.exit(f"serve.py: cannot listen on 127.0.0.1:{args.port}: {e.strerror}")
    print(f"Callfloor is served on http://localhost:{server.server_address[1]}/ (Ctrl+C stops it)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()


if __name__ == "__main__":
    main()
