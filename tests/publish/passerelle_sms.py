"""A stand-in for the SMS gateway, on loopback, for the tests.

Arguments: folder seed A B mode. Prints its port on a line, serves until its
standard input closes. Every request it receives is written plain to
folder/requete-NNN.txt (the path on the first line, then the XML). The mode
says how it answers; "ok" answers as the gateway does.
"""
import http.server
import os
import re
import sys
import threading
import time

dossier, graine, cst_a, cst_b, mode = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4]), sys.argv[5]
compteur = 0


def brouiller(donnees, sens_crypter):
    cle = graine
    sortie = bytearray()
    for octet in donnees:
        o = octet ^ (cle >> 8)
        sortie.append(o)
        fil = o if sens_crypter else octet
        cle = (cst_a - (cle + fil) * cst_b) & 0xFFFF
    return bytes(sortie)


def document(version, reponse, enfants="", message=None):
    texte = '<?xml version="1.0" encoding="ISO-8859-1"?>\r\n<QSMS VERSION="%s">\r\n' % version
    if message is not None:
        texte += "<MESSAGE>%s</MESSAGE>\r\n" % message
    texte += enfants
    if reponse is not None:
        texte += "<REPONSE>%s</REPONSE>\r\n" % reponse
    return texte + "</QSMS>\r\n"


def sms(pnsmid, statut="0", cout="0,07", texte="Réunion reportée"):
    return '<SMS PNSMID="%s" TEL="0600000000" STATUT="%s" ERREUR="" COUT="%s">%s</SMS>\r\n' % (
        pnsmid, statut, cout, texte)


class Passerelle(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def do_POST(self):
        global compteur
        corps = self.rfile.read(int(self.headers.get("Content-Length", "0")))
        compteur += 1
        plain = brouiller(corps[4:], False) if corps.startswith(b"xml=") else b"?" + corps
        with open(os.path.join(dossier, "requete-%03d.txt" % compteur), "wb") as f:
            f.write(self.path.encode() + b"\n" + self.headers.get("Content-Type", "").encode() +
                    b"\n" + self.request_version.encode() + b"\n" + plain)
        texte = plain.decode("latin-1")
        identifiants = re.findall(r'<SMS PNSMID="([^"]*)"/>', texte)
        if mode == "ferme":
            self.close_connection = True
            return
        if mode == "lent":
            time.sleep(4)
        if mode == "http500":
            self.send_error(500)
            return
        if mode == "pasxml":
            self.repondre(b"<html><body>Erreur interne</body></html>")
            return
        if mode == "brouille":
            self.repondre(b"xml=" + brouiller(b"pas du XML du tout", True))
            return
        if mode == "enorme":
            self.repondre(b"xml=" + b"x" * (17 * 1024 * 1024))
            return
        enfants = ""
        if "QSMS_REQUETE_MAJGLOBALE" in self.path:
            enfants = "".join(sms("26121813040500%d" % i) for i in range(3))
        elif "QSMS_REQUETE_MAJ" in self.path:
            enfants = "".join(sms(i) for i in identifiants)
            if mode == "statut":
                enfants += sms("x", statut="deux")
            if mode == "cout":
                enfants += sms("x", cout="gratuit")
        if mode == "version":
            reponse = document("2.1", "0", enfants)
        elif mode == "refus":
            reponse = document("2.0", "4", message="Crédit épuisé")
        elif mode == "inconnue":
            reponse = document("2.0", "7")
        elif mode == "second" and compteur >= 2:
            reponse = document("2.0", "7")
        else:
            reponse = document("2.0", "0", enfants)
        self.repondre(b"xml=" + brouiller(reponse.encode("latin-1"), True))

    def repondre(self, donnees):
        try:
            self.send_response(200)
            self.send_header("Content-Type", "text/html")
            self.end_headers()
            self.wfile.write(donnees)
        except OSError:
            pass


serveur = http.server.HTTPServer(("127.0.0.1", 0), Passerelle)
print(serveur.server_address[1], flush=True)
threading.Thread(target=serveur.serve_forever, daemon=True).start()
sys.stdin.read()
os._exit(0)
