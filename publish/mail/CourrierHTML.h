#pragma once
// Every e-mail the program sends: an HTML message (sender, recipient, copies,
// subject, body lines, attached files) sent through the user's outgoing mail
// server, over one connection shared by the messages until it is closed.
//
// What keeps the mail sound:
//   - authentication goes only over TLS (STARTTLS, or TLS from the start on
//     port 465), the server's certificate checked: a server that offers no
//     TLS is refused before the account is sent;
//   - an address holding a blank, a control character or an angle bracket is
//     refused (that message fails); names and subject lose their line breaks
//     and are encoded when they are not plain ASCII, so that no text of the
//     base can add a header;
//   - the body keeps its declared ISO-8859-1 character set: every character
//     outside it ("€", "œ", "’") is written as an HTML character reference;
//     it goes quoted-printable, so no line is cut inside a word or a tag, and
//     a line beginning with "." reaches the recipient whole;
//   - a list of messages answers true only when every message was accepted.
// The password is given to the transfer only; the server's replies kept for
// the error texts are what the server said, never what was sent to it.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zem {

class TCourrierHTML {
 public:
  TCourrierHTML() = default;

  std::string AdresseExpediteur;
  std::string NomExpediteur;
  std::string AdresseDestinataire;
  std::string NomDestinataire;
  std::string AdresseCopie;
  std::string NomCopie;
  std::string AdresseCopieCachee;
  std::string Sujet;
  std::string DernierMessageErreur;
  std::vector<std::string> PiecesJointes;
  // The HTML body, one line per entry (an entry may hold line breaks).
  std::vector<std::string> Lignes;

  // Reads the settings (the dialog shows when they are incomplete) and opens
  // the shared connection when it is not; on failure, the message "Envoi de
  // mail impossible" with the server's text, and the connection released.
  bool Connecter();
  // Sends this message over the shared connection (opened when needed);
  // true when the server accepted it. No message of its own.
  bool Envoyer();
  // The server's text to append to a caller's message (empty when none).
  void MessageErreur(std::string& Texte) const;
};

class TListeMails {
 public:
  // A new message at the end of the list.
  TCourrierHTML& Ajouter();
  std::vector<std::unique_ptr<TCourrierHTML>>& Courriers() { return courriers_; }
  // Adds a file to the last message unless it already has it (letter case
  // ignored).
  void AjouterPieceJointe(std::string_view Fichier);
  // Sends every message, each over a connection of its own; true only when
  // every message was accepted.
  bool Envoyer();

 private:
  std::vector<std::unique_ptr<TCourrierHTML>> courriers_;
};

namespace CourrierHTML {

// Ends the shared connection (QUIT) when there is one.
void FermerConnexion();
// Whether the shared connection exists.
bool ConnexionOuverte();

// The parts of a message as they are written, for the checks.
// A header's name or subject: line breaks dropped, encoded words when not
// plain ASCII (UTF-8, base64).
std::string EncoderEntete(std::string_view texte);
// "<address>", or the quoted or encoded name, a blank and "<address>".
std::string AdresseAvecNom(std::string_view adresse, std::string_view nom);
// An address the envelope and the headers can hold: not empty, no blank, no
// control character, no angle bracket, no character beyond ASCII.
bool AdresseValide(std::string_view adresse);
// The body in ISO-8859-1: the program's text, every character outside that
// set as an HTML character reference.
std::string CorpsLatin1(std::string_view texte);

// For the tests only: a file of certificates trusted beside the system's
// (the verification itself is never switched off). Empty: the system's only.
void DefinirCertificatsSupplementaires(std::string_view fichierPem);

void Initialiser();
void Finaliser();

}  // namespace CourrierHTML
}  // namespace zem
