#pragma once
// The one road of every message to the user. AfficherMessage forwards its ten
// arguments to a replaceable procedure and returns the modal result of the
// button chosen. The default procedure queues the message and shows the queue
// one message after the other; a message asked for while another is on screen
// is only queued (shown after the current one) and that call answers 2.
//
// This unit links no windowing library: the window of one message is itself a
// replaceable procedure, installed by the screens layer (the plain window or
// the skinned one). Without any window installed a message is written to the
// standard error and answered as a closed window (2). Tests install scripted
// answers in ProcAfficherMessage (tests/support/ReponsesScriptees.h).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/Ensemble.h"

class QWidget;

namespace zem {

// Modal results of the buttons and windows of the program.
inline constexpr std::int32_t mrNone = 0;
inline constexpr std::int32_t mrOk = 1;
inline constexpr std::int32_t mrCancel = 2;
inline constexpr std::int32_t mrAbort = 3;
inline constexpr std::int32_t mrRetry = 4;
inline constexpr std::int32_t mrIgnore = 5;
inline constexpr std::int32_t mrYes = 6;
inline constexpr std::int32_t mrNo = 7;
inline constexpr std::int32_t mrNoToAll = 9;
inline constexpr std::int32_t mrYesToAll = 10;

// Kinds of message.
inline constexpr std::uint8_t gmMessage = 0;
inline constexpr std::uint8_t gmConfirmation = 1;
inline constexpr std::uint8_t gmConseil = 2;
inline constexpr std::uint8_t gmInformation = 3;
inline constexpr std::uint8_t gmAide = 4;

// Buttons of a message: element n of the one-byte set (value 2^n).
inline constexpr int mdbYes = 0;
inline constexpr int mdbNo = 1;
inline constexpr int mdbCancel = 2;
inline constexpr int mdbOk = 3;
inline constexpr int mdbYesToAll = 6;
inline constexpr int mdbNoToAll = 7;

using TBoutonsMessage = Ensemble<0, 7>;
static_assert(sizeof(TBoutonsMessage) == 1);

inline std::uint8_t ValeurBoutons(TBoutonsMessage b) { return b.Octets[0]; }
inline TBoutonsMessage BoutonsDeValeur(std::uint8_t v) {
  TBoutonsMessage b;
  b.Octets[0] = v;
  return b;
}

namespace VclDialogue {

// The ten arguments, in their order: Afficher, Texte, Titre, Genre, Boutons,
// Controle (lent for the time of the message, or null), three integers always
// 0, Immediat.
using TProcAfficherMessage =
    std::function<std::int32_t(bool Afficher, const std::string& Texte, const std::string& Titre,
                               std::uint8_t Genre, TBoutonsMessage Boutons, QWidget* Controle,
                               std::int32_t, std::int32_t, std::int32_t, bool Immediat)>;

std::int32_t AfficherMessage(bool Afficher, const std::string& Texte, const std::string& Titre,
                             std::uint8_t Genre, TBoutonsMessage Boutons,
                             QWidget* Controle = nullptr, std::int32_t = 0, std::int32_t = 0,
                             std::int32_t = 0, bool Immediat = true);

// The procedure in force (the default one once AfficherMessage has run with
// none installed).
TProcAfficherMessage ProcAfficherMessage();
// Installs a procedure (an empty one brings the default back at the next
// message); returns the previous one.
TProcAfficherMessage DefinirProcAfficherMessage(TProcAfficherMessage proc);

// The default procedure: nothing shown when Afficher is false (1 when OK is
// offered, else 6); otherwise the message is queued and, when Immediat, the
// queue is shown.
std::int32_t AfficherMessageParDefaut(bool Afficher, const std::string& Texte,
                                      const std::string& Titre, std::uint8_t Genre,
                                      TBoutonsMessage Boutons, QWidget* Controle, std::int32_t,
                                      std::int32_t, std::int32_t, bool Immediat);

// The answer given without showing anything: 1 when OK is offered, else 6.
std::int32_t ReponseSansAffichage(TBoutonsMessage Boutons);

// The window of one message: shows it modally and returns the modal result
// (2 when closed). Text and heading are given as queued (the heading cut to
// 255 characters, the "\crlf\" markers not yet replaced).
using TProcFenetreMessage =
    std::function<std::int32_t(const std::string& Texte, const std::string& Titre,
                               std::uint8_t Genre, TBoutonsMessage Boutons, QWidget* Controle)>;

// The window used by the default procedure; returns the previous one.
TProcFenetreMessage DefinirFenetreParDefaut(TProcFenetreMessage fenetre);

// The queue shared by every procedure that shows through a window: queues
// the message and, when Immediat, shows the queue with that window. This is
// the default procedure with the window given; a skinned procedure calls it
// with its own window so that both keep one order of messages.
std::int32_t AfficherAvecFenetre(bool Afficher, const std::string& Texte, const std::string& Titre,
                                 std::uint8_t Genre, TBoutonsMessage Boutons, QWidget* Controle,
                                 bool Immediat, const TProcFenetreMessage& fenetre);

// Appends a message to the queue.
void MettreMessageEnFile(const std::string& Texte, const std::string& Titre, std::uint8_t Genre,
                         TBoutonsMessage Boutons, QWidget* Controle);
// Shows every queued message in order with the default window; returns the
// result of the last one shown (2 when none, and 2 at once when a drain is
// already running).
std::int32_t ViderFileMessages();
std::int32_t ViderFileMessages(const TProcFenetreMessage& fenetre);
// Number of messages waiting in the queue.
int NombreMessagesEnFile();
// True while a drain shows the queue.
bool VidageEnCours();

// The first part of every message window's caption ("ZEM" once the program
// has started; the executable's file name before).
const std::string& PrefixeTitre();
void DefinirPrefixeTitre(const std::string& prefixe);

// A message that closes itself after a delay (milliseconds). Nothing waits
// for it; its default shows it as an information.
using TProcAfficherMessageTemporise = std::function<void(
    const std::string& Texte, const std::string& Titre, std::uint8_t Genre, int DelaiMs)>;
void AfficherMessageTemporise(const std::string& Texte, const std::string& Titre,
                              std::uint8_t Genre, int DelaiMs);
TProcAfficherMessageTemporise DefinirProcAfficherMessageTemporise(
    TProcAfficherMessageTemporise proc);

// The buttons a window shows for a set, left to right (mdb... elements), and
// those that Enter and Escape press (-1: none). A set outside the known ones
// shows no button.
struct TJeuBoutons {
  std::vector<int> GaucheADroite;
  int Entree = -1;
  int Echap = -1;
};
TJeuBoutons JeuBoutons(TBoutonsMessage Boutons);
// The modal result of a button (mdb... element).
std::int32_t ResultatBouton(int Bouton);
// The translation key of a button's caption in that set.
const char* CleLegendeBouton(int Bouton, TBoutonsMessage Boutons);
// The translation key of a kind's caption word (null outside 0..4).
const char* CleMotDuGenre(std::uint8_t Genre, TBoutonsMessage Boutons);

// Replaces every "\crlf\" marker (case-sensitive) by a carriage return and a
// line feed.
std::string RemplacerMarqueursLigne(const std::string& texte);

// Module start and end (queue created, caption prefix set to the program's
// file name; queue destroyed).
void Initialiser();
void Finaliser();

}  // namespace VclDialogue
}  // namespace zem
