#pragma once
// The only code that talks to the SMS gateway of the maker: sending a list of
// messages, asking what became of messages sent, asking for every message of
// the establishment between two dates; and, needing no network, the
// identifiers of the messages and the wording of their statuses.
//
// Each operation makes one gateway client, runs its requests (XML scrambled
// with the gateway's settings, posted over HTTP) and frees the client. A
// second operation asked for while one waits on the network (from a window
// the event loop keeps alive) is refused with a message.
//
// Every reply is outside input: it is read without DTD, entity expansion or
// network access, and a reply over 16 MB or of more than 1,000,000 elements,
// or whose status or cost does not convert, counts as not understood:
// its message is shown and nothing of it reaches the caller.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/DateHeure.h"
#include "publish/mail/ParametresInternet.h"

namespace zem {
class TFenetrePatience;
}

namespace zem::GestionSMS {

// Status of a message accepted by the gateway, not yet delivered (also of a
// new record); delivered; refused by the program before sending.
inline constexpr std::int32_t StatutEnvoye = -1;
inline constexpr std::int32_t StatutRecu = 0;
inline constexpr std::int32_t StatutRefuse = 100;

// "yymmddhhnnss" of now (or of the moment given), then the number modulo
// 1,000 on three digits.
std::string NouveauPNSMID(std::uint32_t Numero);
std::string NouveauPNSMID(std::uint32_t Numero, TDateTime Moment);
// The moment an identifier holds, to the second; 0 when it holds none.
TDateTime DatePNSMID(std::string_view PNSMID);
// "Envoyé" (with " - " and the reason when there is one), "Reçu", the
// reason, or "Erreur inconnue (Statut=n)" when a status comes without one.
std::string LibelleStatutSMS(std::int32_t CodeStatut, std::string_view Erreur);

// The identification sent with every request, in the order of the root's
// attributes.
struct TypeEnteteSMS {
  std::string Client;
  std::string Etablissement;
  std::string Produit;
  std::string VersionProduit;
  std::string SousVersion;
  std::string Release;
  std::string SousRelease;
};

// One message: the fields of the SMS table.
struct TEntreeSMS {
  std::string PNSMID;
  std::string Telephone;
  std::string Texte;
  std::int32_t CodeStatut = StatutEnvoye;
  std::string Erreur;
  double Cout = 0;
};
// The list every operation reads and writes: its first Nombre entries are the
// list; the others are left as they are. It grows when a reply holds more.
using TypeTabSMS = std::vector<TEntreeSMS>;

inline constexpr std::size_t TailleLotEnvoi = 100;
inline constexpr std::size_t TailleLotMiseAJour = 50;
inline constexpr std::size_t LongueurMaxTexteSMS = 160;
inline constexpr std::size_t TailleMaxReponse = 16u * 1024u * 1024u;
inline constexpr std::size_t ElementsMaxReponse = 1000000;

enum class TRequeteSMS { Envoi, MiseAJour, MiseAJourGlobale };
// The path of a request kind on the gateway.
std::string_view CheminRequete(TRequeteSMS requete);

// Sends entries 0 to Nombre - 1 in lots of 100; sets the status and reason
// of every entry looked at (-1 and no reason when sent, 100 with the reason
// when refused before sending). True when every request made was accepted
// (also when none was needed); false when Nombre is 0 or a request failed.
// Acceptes, when given, receives how many entries from the first lay in the
// lots the gateway accepted before one failed (all of them on success).
bool EnvoyerSMS(const TypeEnteteSMS& Entete, std::size_t& Nombre, TypeTabSMS& Tableau,
                std::size_t* Acceptes = nullptr);
// Asks for the state of entries 0 to Nombre - 1 (their PNSMID only) in lots
// of 50 and replaces the list by the entries received, Nombre their count,
// also when a later lot failed or the user interrupted. A reply not
// understood leaves the list as it was. True when the last request made was
// accepted.
bool MettreAJourSMS(const TypeEnteteSMS& Entete, std::size_t& Nombre, TypeTabSMS& Tableau,
                    TFenetrePatience* Patience);
// Asks for every message sent from DateDebut to DateFin; the entries received
// are written from index Nombre on and Nombre is raised by their count. True
// when the request was accepted.
bool MiseAJourGlobaleSMS(const TypeEnteteSMS& Entete, std::size_t& Nombre, TypeTabSMS& Tableau,
                         TDateTime DateDebut, TDateTime DateFin);

// The gateway client of one operation: builds a request, exchanges it,
// checks and reads the reply.
class TFicheSMS {
 public:
  // Reads the Internet settings (without their dialog) and the gateway's.
  TFicheSMS();
  ~TFicheSMS();
  TFicheSMS(const TFicheSMS&) = delete;
  TFicheSMS& operator=(const TFicheSMS&) = delete;

  // A new request: the root and its identification.
  void CreerEntete(const TypeEnteteSMS& Entete);
  // One element per valid entry of Tableau[Premier, Premier + Nombre); the
  // status of every entry looked at is set. True when one was added.
  bool AjouterSMS(std::size_t Premier, std::size_t Nombre, TypeTabSMS& Tableau);
  // The update of the entries of Tableau[Premier, Premier + Nombre) that
  // have an identifier.
  void AjouterMAJ(std::size_t Premier, std::size_t Nombre, const TypeTabSMS& Tableau);
  void AjouterMAJGlobale(TDateTime DateDebut, TDateTime DateFin);
  // The request's XML text, with its declaration, before scrambling.
  std::string TexteRequete() const;

  // Posts the request and loads the reply; false (after the communication
  // message) when the exchange failed.
  bool EnvoyerRequete(TRequeteSMS Requete);
  // Loads a reply's text; true when it is XML within the limits.
  bool ChargerReponse(std::string_view Texte);
  // Checks the loaded reply and shows what it says; true when accepted.
  bool AnalyserReponse();
  // Appends the reply's SMS elements to Tableau from index Position on,
  // raising Position; when a status or cost does not convert nothing is
  // written, the not-understood message is shown and the answer is false.
  bool LireReponses(std::size_t& Position, TypeTabSMS& Tableau);

  const ParametresInternet::TReglagesPasserelle& Reglages() const { return reglages_; }

 private:
  struct TReponse;
  ParametresInternet::TypeInfosInternet infos_;
  ParametresInternet::TReglagesPasserelle reglages_;
  std::string racine_;  // the root's opening tag, without its end
  std::string corps_;   // the elements under the root
  TRequeteSMS requete_ = TRequeteSMS::Envoi;
  TReponse* reponse_ = nullptr;  // null while no reply is loaded
  void* http_ = nullptr;         // the HTTP client, kept for its cookies
};

// The time-outs of an exchange, in milliseconds: to connect, then to
// receive the whole reply once connected. Tests shorten them.
struct TDelaisPasserelle {
  long Connexion = 30000;
  long Reponse = 120000;
};
inline TDelaisPasserelle DelaisPasserelle;

void Initialiser();

}  // namespace zem::GestionSMS
