/*
 * Carries a message from the caller to a window and brings back the modal result of the button.
 * AfficherMessage calls the procedure held in TEtat; the default one goes through
 * AfficherAvecFenetre, which puts the message in a numbered queue and drains it through a window
 * procedure. While a drain runs, vidageEnCours makes nested calls queue only, and the running loop
 * picks their messages up. The other functions turn button sets, kinds and line markers into what
 * a window needs. Initialiser resets the queue and the caption prefix but leaves installed
 * procedures in place.
 */
#include "framework/noyau/VclDialogue.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <system_error>

#include "framework/PagesDeCode.h"
#include "framework/ShortString.h"

namespace zem::VclDialogue {

namespace {

// One queued message.
struct TypeMessageEnFile {
  std::string Texte;
  ShortString<255> Titre;
  std::uint8_t Genre = 0;
  // The set as its one byte, 2^n for element n: OK and Cancel give 8 + 4 = 12.
  std::uint8_t Boutons = 0;
  QWidget* Controle = nullptr;
  std::uint32_t Numero = 0;
};

// An empty procedure here stands for the default, which is filled in or chosen when it is next
// needed.
struct TEtat {
  TProcAfficherMessage proc;
  TProcFenetreMessage fenetreParDefaut;
  TProcAfficherMessageTemporise procTemporise;
  std::string prefixe;
  // Keyed by Numero: the drain always takes the oldest message first.
  std::map<std::uint32_t, TypeMessageEnFile> file;
  // Last number given; the first message queued after Initialiser gets 1.
  std::uint32_t compteur = 0;
  bool vidageEnCours = false;
};

// Built at the first call, so procedures may be installed before Initialiser has run.
TEtat& Etat() {
  static TEtat etat;
  return etat;
}

// Without any window: the message goes to the standard error, answered as a
// closed window.
std::int32_t FenetreSansEcran(const std::string& Texte, const std::string& Titre,
                              std::uint8_t /*Genre*/, TBoutonsMessage /*Boutons*/,
                              QWidget* /*Controle*/) {
  std::string ligne = PrefixeTitre();
  if (!Titre.empty()) ligne += " - " + RemplacerMarqueursLigne(Titre);
  ligne += " : " + RemplacerMarqueursLigne(Texte) + "\n";
  // Texts are held in the ANSI code page; the stream gets them as UTF-8 once the markers are
  // replaced.
  const std::string utf8 = PagesDeCode::AnsiVersUtf8(ligne);
  std::fwrite(utf8.data(), 1, utf8.size(), stderr);
  return mrCancel;
}

std::string NomProgramme() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  // An unreadable link gives an empty prefix rather than an exception.
  if (ec) return std::string();
  return PagesDeCode::Utf8VersAnsi(exe.filename().string());
}

}  // namespace

// Yes with No gives mrYes; Cancel with OK gives mrOk, since the presence of OK alone decides.
std::int32_t ReponseSansAffichage(TBoutonsMessage Boutons) {
  return Boutons.Contient(mdbOk) ? mrOk : mrYes;
}

std::int32_t AfficherMessage(bool Afficher, const std::string& Texte, const std::string& Titre,
                             std::uint8_t Genre, TBoutonsMessage Boutons, QWidget* Controle,
                             std::int32_t a, std::int32_t b, std::int32_t c, bool Immediat) {
  TEtat& e = Etat();
  if (!e.proc) e.proc = AfficherMessageParDefaut;
  // A copy: the procedure may replace itself while it runs.
  const TProcAfficherMessage proc = e.proc;
  return proc(Afficher, Texte, Titre, Genre, Boutons, Controle, a, b, c, Immediat);
}

TProcAfficherMessage ProcAfficherMessage() {
  TEtat& e = Etat();
  if (!e.proc) e.proc = AfficherMessageParDefaut;
  return e.proc;
}

TProcAfficherMessage DefinirProcAfficherMessage(TProcAfficherMessage proc) {
  // The old procedure is moved out before the new one takes its place, so the caller can put it
  // back later.
  TProcAfficherMessage precedente = std::move(Etat().proc);
  Etat().proc = std::move(proc);
  return precedente;
}

TProcFenetreMessage DefinirFenetreParDefaut(TProcFenetreMessage fenetre) {
  TProcFenetreMessage precedente = std::move(Etat().fenetreParDefaut);
  Etat().fenetreParDefaut = std::move(fenetre);
  return precedente;
}

std::int32_t AfficherMessageParDefaut(bool Afficher, const std::string& Texte,
                                      const std::string& Titre, std::uint8_t Genre,
                                      TBoutonsMessage Boutons, QWidget* Controle, std::int32_t,
                                      std::int32_t, std::int32_t, bool Immediat) {
  TEtat& e = Etat();
  const TProcFenetreMessage fenetre =
      e.fenetreParDefaut ? e.fenetreParDefaut : TProcFenetreMessage(FenetreSansEcran);
  return AfficherAvecFenetre(Afficher, Texte, Titre, Genre, Boutons, Controle, Immediat, fenetre);
}

std::int32_t AfficherAvecFenetre(bool Afficher, const std::string& Texte, const std::string& Titre,
                                 std::uint8_t Genre, TBoutonsMessage Boutons, QWidget* Controle,
                                 bool Immediat, const TProcFenetreMessage& fenetre) {
  // Tested before the queue is touched: a message not to be shown leaves no entry there.
  if (!Afficher) return ReponseSansAffichage(Boutons);
  MettreMessageEnFile(Texte, Titre, Genre, Boutons, Controle);
  // A message that is not immediate waits for the next drain, and its call answers mrCancel
  // without a choice made.
  if (Immediat) return ViderFileMessages(fenetre);
  return mrCancel;
}

void MettreMessageEnFile(const std::string& Texte, const std::string& Titre, std::uint8_t Genre,
                         TBoutonsMessage Boutons, QWidget* Controle) {
  TEtat& e = Etat();
  ++e.compteur;
  TypeMessageEnFile m;
  m.Texte = Texte;
  m.Titre = Titre;
  m.Genre = Genre;
  m.Boutons = ValeurBoutons(Boutons);
  m.Controle = Controle;
  m.Numero = e.compteur;
  // The key is read before the struct moves: std::move is only a cast until the assignment runs.
  e.file[m.Numero] = std::move(m);
}

std::int32_t ViderFileMessages() {
  TEtat& e = Etat();
  const TProcFenetreMessage fenetre =
      e.fenetreParDefaut ? e.fenetreParDefaut : TProcFenetreMessage(FenetreSansEcran);
  return ViderFileMessages(fenetre);
}

std::int32_t ViderFileMessages(const TProcFenetreMessage& fenetre) {
  TEtat& e = Etat();
  // A window that pumps events can lead back here; the outer loop will show what was queued
  // meanwhile.
  if (e.vidageEnCours) return mrCancel;
  e.vidageEnCours = true;
  std::int32_t resultat = mrCancel;
  try {
    while (!e.file.empty()) {
      // A copy: messages queued while this one is on screen land behind it.
      const TypeMessageEnFile m = e.file.begin()->second;
      try {
        resultat = fenetre(m.Texte, m.Titre.str(), m.Genre, BoutonsDeValeur(m.Boutons), m.Controle);
      } catch (...) {
        // Taken out before the exception goes on, or the next drain would meet the same failing
        // message again.
        e.file.erase(m.Numero);
        throw;
      }
      // Erased by number, not as the first element: if the queue was emptied meanwhile, the number
      // is simply not found.
      e.file.erase(m.Numero);
    }
  } catch (...) {
    // A window that failed must not leave the queue closed for good: the
    // messages still waiting are shown by the next drain.
    e.vidageEnCours = false;
    throw;
  }
  e.vidageEnCours = false;
  return resultat;
}

int NombreMessagesEnFile() { return static_cast<int>(Etat().file.size()); }

bool VidageEnCours() { return Etat().vidageEnCours; }

const std::string& PrefixeTitre() { return Etat().prefixe; }

void DefinirPrefixeTitre(const std::string& prefixe) { Etat().prefixe = prefixe; }

void AfficherMessageTemporise(const std::string& Texte, const std::string& Titre,
                              std::uint8_t Genre, int DelaiMs) {
  const TProcAfficherMessageTemporise proc = Etat().procTemporise;
  if (proc) {
    proc(Texte, Titre, Genre, DelaiMs);
    return;
  }
  // Without a procedure the delay is dropped and the message goes the way of an ordinary one with
  // an OK button.
  AfficherMessage(true, Texte, Titre, Genre, {mdbOk});
}

TProcAfficherMessageTemporise DefinirProcAfficherMessageTemporise(
    TProcAfficherMessageTemporise proc) {
  TProcAfficherMessageTemporise precedente = std::move(Etat().procTemporise);
  Etat().procTemporise = std::move(proc);
  return precedente;
}

TJeuBoutons JeuBoutons(TBoutonsMessage Boutons) {
  // The cases are sums of 2^n: 195 is Yes 1 + No 2 + YesToAll 64 + NoToAll 128.
  switch (ValeurBoutons(Boutons)) {
    case 3:
      return {{mdbYes, mdbNo}, mdbYes, mdbNo};
    case 5:
      return {{mdbYes, mdbCancel}, mdbYes, mdbCancel};
    case 7:
      return {{mdbYes, mdbNo, mdbCancel}, mdbYes, mdbCancel};
    case 8:
      return {{mdbOk}, mdbOk, mdbOk};
    case 12:
      return {{mdbCancel, mdbOk}, mdbOk, mdbCancel};
    case 195:
      return {{mdbYes, mdbYesToAll, mdbNo, mdbNoToAll}, mdbYes, mdbNo};
    default:
      return {};
  }
}

std::int32_t ResultatBouton(int Bouton) {
  switch (Bouton) {
    case mdbYes:
      return mrYes;
    case mdbNo:
      return mrNo;
    case mdbCancel:
      return mrCancel;
    case mdbOk:
      return mrOk;
    case mdbYesToAll:
      return mrYesToAll;
    case mdbNoToAll:
      return mrNoToAll;
    default:
      return mrNone;
  }
}

const char* CleLegendeBouton(int Bouton, TBoutonsMessage Boutons) {
  switch (Bouton) {
    case mdbYes:
      return "VclDialogue_RS_SZemMsgDlgYes";
    case mdbNo:
      return "VclDialogue_RS_SZemMsgDlgNo";
    case mdbCancel:
      return "VclDialogue_RS_SZemMsgDlgCancel";
    case mdbOk:
      // OK beside Cancel reads as a validation; OK alone, or in another set, keeps the plain
      // caption.
      return ValeurBoutons(Boutons) == ValeurBoutons({mdbOk, mdbCancel})
                 ? "VclDialogue_RS_SZemMsgDlgValidate"
                 : "VclDialogue_RS_SZemMsgDlgOK";
    case mdbYesToAll:
      return "VclDialogue_RS_SZemMsgDlgYesToAll";
    case mdbNoToAll:
      return "VclDialogue_RS_SZemMsgDlgNoToAll";
    default:
      return "";
  }
}

const char* CleMotDuGenre(std::uint8_t Genre, TBoutonsMessage Boutons) {
  switch (Genre) {
    case gmMessage:
      // A plain message with any set other than OK alone takes the confirmation word.
      return ValeurBoutons(Boutons) == ValeurBoutons({mdbOk})
                 ? "VclDialogue_RS_SZemMsgDlgInformation"
                 : "VclDialogue_RS_SZemMsgDlgConfirmation";
    case gmConfirmation:
      return "VclDialogue_RS_SZemMsgDlgConfirmation";
    case gmConseil:
      return "VclDialogue_RS_SZemMsgDlgConseil";
    case gmInformation:
      return "VclDialogue_RS_SZemMsgDlgInformation";
    case gmAide:
      return "VclDialogue_RS_SZemMsgDlgAideFenetre";
    default:
      return nullptr;
  }
}

std::string RemplacerMarqueursLigne(const std::string& texte) {
  static const std::string marqueur = "\\crlf\\";
  std::string r;
  r.reserve(texte.size());
  std::size_t debut = 0;
  for (;;) {
    const std::size_t p = texte.find(marqueur, debut);
    if (p == std::string::npos) break;
    r.append(texte, debut, p - debut);
    // The search resumes after the six characters of the marker in the source, so inserted line
    // ends are not searched again.
    r += "\r\n";
    debut = p + marqueur.size();
  }
  r.append(texte, debut, std::string::npos);
  return r;
}

void Initialiser() {
  TEtat& e = Etat();
  e.prefixe = NomProgramme();
  // Numbers restart from 1, so the queue has to be emptied along with them.
  e.compteur = 0;
  e.file.clear();
  e.vidageEnCours = false;
}

void Finaliser() {
  TEtat& e = Etat();
  e.file.clear();
  e.prefixe.clear();
}

}  // namespace zem::VclDialogue
