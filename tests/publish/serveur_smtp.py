#!/usr/bin/python3
"""A mail server on loopback for the e-mail tests.

serveur_smtp.py <folder> <certificate> <key> <mode> <account> <password>

mode "tls": STARTTLS offered, authentication only after it;
mode "clair": no TLS at all, authentication offered in the clear.
Prints its port, then keeps each message it accepts as a file of the folder:
the envelope, the headers decoded, the HTML body decoded (hexadecimal of its
bytes) and the attachments (name, size and encoding; name and SHA-256
digest). Stops when its standard input closes.
"""
import email
import email.header
import email.policy
import hashlib
import os
import socket
import ssl
import sys

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult

dossier, certificat, cle, mode, compte, mot_de_passe = sys.argv[1:7]


def decode(valeur):
    return str(email.header.make_header(email.header.decode_header(valeur or "")))


class Gestionnaire:
    def __init__(self):
        self.numero = 0

    async def handle_DATA(self, server, session, envelope):
        self.numero += 1
        message = email.message_from_bytes(envelope.original_content or envelope.content)
        lignes = ["MAILFROM " + envelope.mail_from]
        lignes += ["RCPT " + r for r in envelope.rcpt_tos]
        for nom in ("From", "Sender", "To", "Cc", "Subject", "Reply-To"):
            if message[nom] is not None:
                lignes.append(nom + ": " + decode(message[nom]))
        lignes.append("Headers: " + str(len(message.keys())))
        for partie in message.walk():
            if partie.get_content_maintype() == "multipart":
                continue
            donnees = partie.get_payload(decode=True) or b""
            if partie.get_content_type() == "text/html":
                lignes.append("Charset: " + str(partie.get_content_charset()))
                lignes.append("Encoding: " + str(partie["Content-Transfer-Encoding"]))
                lignes.append("Body: " + donnees.hex())
            else:
                lignes.append("Attachment: %s %d %s" % (partie.get_filename(), len(donnees),
                                                        partie["Content-Transfer-Encoding"]))
                lignes.append("AttachmentSha256: %s %s" % (partie.get_filename(),
                                                           hashlib.sha256(donnees).hexdigest()))
        chemin = os.path.join(dossier, "message-%03d.txt" % self.numero)
        with open(chemin + ".tmp", "w", encoding="utf-8") as f:
            f.write("\n".join(lignes) + "\n")
        os.rename(chemin + ".tmp", chemin)
        return "250 Message accepted"


def authentifier(server, session, envelope, mechanism, auth_data):
    ok = auth_data.login == compte.encode() and auth_data.password == mot_de_passe.encode()
    return AuthResult(success=ok, handled=False)


with socket.socket() as s:
    s.bind(("127.0.0.1", 0))
    port = s.getsockname()[1]

options = dict(authenticator=authentifier, auth_required=False)
if mode == "tls":
    contexte = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    contexte.load_cert_chain(certificat, cle)
    options.update(tls_context=contexte, auth_require_tls=True)
else:
    options.update(auth_require_tls=False)

controleur = Controller(Gestionnaire(), hostname="127.0.0.1", port=port, **options)
controleur.start()
print(port, flush=True)
sys.stdin.read()
controleur.stop()
