/*
 * Reads and writes the fields of the teacher's identity sheet, which are split between the
 * teacher's record and his details record. Each access first moves the table to the teacher under
 * a position guard, and the default teacher is never reached. Modifier cuts the typed text,
 * compares it with what Valeur reads and only then calls the field's setter, so an unchanged field
 * costs no write. The address lines are views of a single stored text, cut and rebuilt by the
 * three address functions.
 */
#include "ui/resources/teachers/WinAffInfosProfesseurIdent.h"

#include <algorithm>

#include "framework/DateHeure.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/resources/WinInfosProfesseur.h"
#include "model/resources/WinProfesseur.h"
#include "framework/noyau/VclDialogue.h"

namespace zem::WinAffInfosProfesseurIdent {

namespace {

namespace P = WinProfesseur;
namespace I = WinInfosProfesseur;

const Traduction::TTexte TextesIdent[] = {
    {"FicAffInfosProfesseurIdentNomVide", "Le nom d'un professeur ne peut pas être vide."},
    {"FicAffInfosProfesseurIdentNomExistant",
     "Un autre professeur porte déjà ce nom et ce prénom."},
    {"FicAffInfosProfesseurIdentNoteInvalide",
     "La note d'inspection doit être un nombre de 0 à 99."},
};

// Also the limit LongueurMax gives for Adresse1 and Adresse2: the two must stay equal, or a typed
// line would spill into the next one or lose its end.
constexpr std::size_t Ligne = 30;

std::string SansBlancsADroite(std::string s) {
  const std::size_t f = s.find_last_not_of(' ');
  return f == std::string::npos ? std::string() : s.substr(0, f + 1);
}

// Gives exactly 30 characters. The cut comes first, because Ligne - s.size() is unsigned and would
// wrap on a longer text.
std::string Completee(std::string s) {
  if (s.size() > Ligne) s.resize(Ligne);
  s.append(Ligne - s.size(), ' ');
  return s;
}

// Leaves the teachers' table on that teacher, so callers hold a position guard. The default
// teacher test looks at the current record and therefore has to follow the move.
bool SurProfesseur(std::uint32_t professeur) {
  return professeur != 0 && P::AllerAuProfesseur(professeur) && !P::EstProfesseurParDefaut();
}

// The way in for writing the details. Valeur uses AllerAuInfosProfesseurDeProfesseur instead, so
// that reading never makes a record.
bool SurDetails(std::uint32_t professeur) {
  return SurProfesseur(professeur) && I::AccederInfosProfesseurCourant();
}

void Informer(const char* cle) {
  VclDialogue::AfficherMessage(true, Traduction::Traduire(cle), "", gmInformation, {mdbOk});
}

}  // namespace

int LongueurMax(TChamp champ) {
  switch (champ) {
    case TChamp::Nom: case TChamp::NomJeuneFille: case TChamp::Adresse1:
    case TChamp::Adresse2: return 30;
    case TChamp::Prenom: return 16;
    case TChamp::LieuNaissance: case TChamp::Ville: return 31;
    case TChamp::NumeroInsee: return 13;
    case TChamp::CodePostal: return 6;
    case TChamp::Tel1: case TChamp::Tel2: return 20;
    case TChamp::EMail: return 60;
    case TChamp::Diplome: return 61;
  }
  // Modifier cuts the typed text to this length, so a field forgotten in the switch would be
  // emptied by any entry.
  return 0;
}

std::pair<std::string, std::string> LignesAdresse(const std::string& adresse) {
  // Blanks are stripped from the first part alone, since padding is only put there. A stored text
  // of 20 characters gives an empty second line.
  const std::string a = adresse.substr(0, std::min<std::size_t>(adresse.size(), 2 * Ligne));
  return {SansBlancsADroite(a.substr(0, std::min(a.size(), Ligne))),
          a.size() > Ligne ? a.substr(Ligne) : std::string()};
}

std::string AdresseAvecLigne1(const std::string& adresse, const std::string& ligne1) {
  // The second line is carried over untouched: with 45 characters stored, 15 are kept and follow
  // the new line padded to 30, giving 45 again.
  const std::string suite = adresse.size() > Ligne ? adresse.substr(Ligne) : std::string();
  std::string r = Completee(ligne1) + suite;
  return r.substr(0, std::min(r.size(), 2 * Ligne));
}

std::string AdresseAvecLigne2(const std::string& adresse, const std::string& ligne2) {
  std::string r = Completee(adresse.substr(0, std::min(adresse.size(), Ligne))) + ligne2;
  return r.substr(0, std::min(r.size(), 2 * Ligne));
}

std::string Valeur(std::uint32_t professeur, TChamp champ) {
  TGardePosition gp(P::Unite());
  TGardePosition gi(I::Unite());
  if (!SurProfesseur(professeur)) return std::string();
  const TProfesseur p = *P::Unite().Tampon();
  TInfosProfesseur i{};
  // Read only: looking at a sheet never changes the base (nor marks it
  // modified). The details are not made for a teacher who has none, and a
  // short address is not padded here: line 1 is padded to its 30
  // characters when a line of the address is written.
  if (I::AllerAuInfosProfesseurDeProfesseur(professeur)) i = *I::Unite().Tampon();
  switch (champ) {
    case TChamp::Nom: return p.Nom.str();
    case TChamp::NomJeuneFille: return i.NomJeuneFille.str();
    case TChamp::Prenom: return p.Prenom.str();
    case TChamp::LieuNaissance: return p.LieuNaissance.str();
    case TChamp::NumeroInsee: return p.NumeroInsee.str();
    case TChamp::Adresse1: return LignesAdresse(i.Adresse.str()).first;
    case TChamp::Adresse2: return LignesAdresse(i.Adresse.str()).second;
    case TChamp::CodePostal: return i.CodePostal.str();
    case TChamp::Ville: return i.Ville.str();
    case TChamp::Tel1: return i.NumeroTel1.str();
    case TChamp::Tel2: return i.NumeroTel2.str();
    case TChamp::EMail: return p.EMail.str();
    case TChamp::Diplome: return p.Diplome.str();
  }
  return std::string();
}

bool Modifier(std::uint32_t professeur, TChamp champ, const std::string& texte) {
  // Cut before comparing, so that an entry too long whose kept part equals the stored value counts
  // as unchanged.
  const std::string valeur =
      texte.substr(0, std::min<std::size_t>(texte.size(), static_cast<std::size_t>(LongueurMax(champ))));
  if (Valeur(professeur, champ) == valeur) return true;
  // An empty text and one made of blanks both give npos here. The test comes before the tables are
  // moved.
  if (champ == TChamp::Nom && valeur.find_first_not_of(' ') == std::string::npos) {
    Informer("FicAffInfosProfesseurIdentNomVide");
    return false;
  }
  TGardePosition gp(P::Unite());
  TGardePosition gi(I::Unite());
  const bool details = champ == TChamp::NomJeuneFille || champ == TChamp::Adresse1 ||
                       champ == TChamp::Adresse2 || champ == TChamp::CodePostal ||
                       champ == TChamp::Ville || champ == TChamp::Tel1 || champ == TChamp::Tel2;
  if (details ? !SurDetails(professeur) : !SurProfesseur(professeur)) return false;
  // Taken once SurDetails has placed the details table, and copied, because the setters for either
  // line need the old text to keep the other one.
  const std::string adresse = details ? I::Unite().Tampon()->Adresse.str() : std::string();
  switch (champ) {
    case TChamp::Nom:
      if (!P::ModifierNomProfesseurCourant(valeur)) {
        Informer("FicAffInfosProfesseurIdentNomExistant");
        return false;
      }
      return true;
    // A teacher is told apart by name and first name together, so changing either can collide and
    // both refusals show the same message. The setters below pass their result on without a
    // message.
    case TChamp::Prenom:
      if (!P::ModifierPrenomProfesseurCourant(valeur)) {
        Informer("FicAffInfosProfesseurIdentNomExistant");
        return false;
      }
      return true;
    case TChamp::NomJeuneFille: return I::ModifierNomJeuneFilleInfosProfesseurCourant(valeur);
    case TChamp::LieuNaissance: return P::ModifierLieuNaissanceProfesseurCourant(valeur);
    case TChamp::NumeroInsee: return P::ModifierNumeroInseeProfesseurCourant(valeur);
    case TChamp::Adresse1:
      return I::ModifierAdresseInfosProfesseurCourant(AdresseAvecLigne1(adresse, valeur));
    case TChamp::Adresse2:
      return I::ModifierAdresseInfosProfesseurCourant(AdresseAvecLigne2(adresse, valeur));
    case TChamp::CodePostal: return I::ModifierCodePostalInfosProfesseurCourant(valeur);
    case TChamp::Ville: return I::ModifierVilleInfosProfesseurCourant(valeur);
    case TChamp::Tel1: return I::ModifierNumeroTel1InfosProfesseurCourant(valeur);
    case TChamp::Tel2: return I::ModifierNumeroTel2InfosProfesseurCourant(valeur);
    case TChamp::EMail: return P::ModifierEMailProfesseurCourant(valeur);
    case TChamp::Diplome: return P::ModifierDiplomeProfesseurCourant(valeur);
  }
  return false;
}

bool ModifierNoteInspection(std::uint32_t professeur, std::int32_t note) {
  // 0 and 99 are accepted, 100 is refused with the message. An unreachable teacher gives false
  // without one.
  if (note < 0 || note > 99) {
    Informer("FicAffInfosProfesseurIdentNoteInvalide");
    return false;
  }
  TGardePosition gp(P::Unite());
  if (!SurProfesseur(professeur)) return false;
  if (P::Unite().Tampon()->NoteInspection == note) return true;
  return P::ModifierNoteInspectionProfesseurCourant(note);
}

TDateTime DateNaissanceProposee(std::uint32_t professeur) {
  TGardePosition gp(P::Unite());
  const TDateTime d = SurProfesseur(professeur) ? P::Unite().Tampon()->DateNaissance : 0;
  // A stored date of zero or below counts as no date.
  return d > 0 ? d : Date();
}

bool ModifierDateNaissance(std::uint32_t professeur, TDateTime date) {
  TGardePosition gp(P::Unite());
  if (!SurProfesseur(professeur)) return false;
  if (P::Unite().Tampon()->DateNaissance == date) return true;
  return P::ModifierDateNaissanceProfesseurCourant(date);
}

// Informer translates by key, so this has to run before a refusal can show its text.
void Initialiser() { Traduction::AjouterTextes(TextesIdent); }

}  // namespace zem::WinAffInfosProfesseurIdent
