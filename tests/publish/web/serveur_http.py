#!/usr/bin/python3
"""A web server on loopback for the tests that open a publication in a browser.

serveur_http.py <folder>

Serves the folder's files, prints its port, and stops when its standard
input closes.
"""
import functools
import http.server
import sys
import threading

dossier = sys.argv[1]


class Gestionnaire(http.server.SimpleHTTPRequestHandler):
    def log_message(self, format, *args):
        pass


serveur = http.server.ThreadingHTTPServer(
    ("127.0.0.1", 0), functools.partial(Gestionnaire, directory=dossier))
threading.Thread(target=serveur.serve_forever, daemon=True).start()
print(serveur.server_address[1], flush=True)
sys.stdin.read()
serveur.shutdown()
