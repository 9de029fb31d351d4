/*
 * Exports the timetable to GEP as a set of dBase files. EcrireFichiersGEP drives the run: it
 * builds the correspondence with GEP, stops when a check refuses, gives codes to the rooms and to
 * the groups not linked to a GEP group, then passes a TJeuFichiers to the writers. Enregistrements
 * turns the writers' lists into dBase records, and the new files take the place of the previous
 * ones once the whole set is written. Code tables and warning flags are shared state, reset at the
 * start of a run. Many helpers read a table's current record, so callers must move to it first.
 */
#include "exchange/gep/export/DBFDeVIZ.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <filesystem>
#include <memory>
#include <utility>
#include <system_error>

#include "app/noyau/WinApplicationZem.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/screens/VizDeGEP.h"
#include "exchange/gep/screens/WinGEP.h"
#include "exchange/gep/tables/WinAlternanceGEP.h"
#include "exchange/gep/tables/WinConstanteGEP.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinMEFStat4GEP.h"
#include "exchange/gep/tables/WinModaliteGEP.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationProfesseurProfesseurGEP.h"
#include "exchange/gep/tables/WinServiceGEP.h"
#include "exchange/text/WinExpor.h"
#include "features/services/WinServi.h"
#include "framework/FIO.h"
#include "framework/TexteLocale.h"
#include "framework/Traduction.h"
#include "framework/noyau/Patienc2.h"
#include "framework/noyau/VclDialogue.h"
#include "model/courses/WinAlternance.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinAffDomaine.h"
#include "model/relations/WinCompactageCours.h"
#include "model/relations/WinDomaine.h"
#include "model/resources/WinTableauRessources.h"
#include "ui/courses/WinAffCours.h"
#include "ui/grids/extraction/WinExtra.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinEffectif.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinGroupeGEP.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinRelationDivisionMEFGEP.h"
#include "model/relations/WinRelationProfAHE.h"
#include "model/resources/WinAHE.h"
#include "model/resources/WinProfesseur.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinDivisionGEP.h"
#include "model/resources/WinGroupe.h"
#include "model/relations/WinRelationMatiereMatiereGEP.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinMatiereGEP.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinRessource.h"
#include "model/resources/WinSalle.h"

namespace zem::DBFDeVIZ {

namespace {

namespace RC = WinRelationCoursRessource;
namespace fs = std::filesystem;

// The end of a key tells the arguments its text takes, in order: _S one string, _D one integer,
// _SS two strings. A call must pass the same number and types; DBFDeVIZCoursNonConformes_SS, for
// one, gets the name of the GEP source twice because its text holds two %s.
const Traduction::TTexte Textes[] = {
    {"DBFDeVIZTransfertImpossible", "Transfert impossible !"},
    {"DBFDeVIZNombreDeSemaines",
     "Le nombre de semaines de l'année défini dans ZEM ne correspond pas au nombre de semaines importé de GEP."},
    {"DBFDeVIZEcritureImpossible_S",
     "Les fichiers n'ont pas pu être écrits dans le dossier %s. Les fichiers précédents sont conservés."},
    {"DBFDeVIZNumeroServiceTropGrand_D",
     "Le transfert est impossible : %d services sans correspondant dans GEP dépassent le numéro Y9999 que GEP peut recevoir."},
    {"DBFDeVIZNomsGroupeModifies_S",
     "ATTENTION, des noms de groupe ont été modifiés pour permettre le transfert vers %s"},
    {"DBFDeVIZNomsSalleModifies_S",
     "ATTENTION, des noms de salle ont été modifiés pour permettre le transfert vers %s"},
    {"DBFDeVIZGroupeDeSalles_S",
     "ATTENTION, Les cours contenant un groupe de salles\r\nont été transférés vers %s, mais sans le groupe de salles."},
    {"DBFDeVIZCoursNonConformes_SS",
     "ATTENTION, certains cours ont des matières non conformes au MEF de leur division.\r\nCes cours ne seront pas "
     "acceptés par %s.\r\nModifiez les matières de ces cours avant de procéder à un nouveau transfert vers %s"},
    {"DBFDeVIZRecuperation_S", "Vous pouvez procéder à la récupération dans %s."},
    {"DBFDeVIZConstantes",
     "\r\nN'oubliez pas d'initialiser vos constantes d'établissement dans GEP pour rendre actif le menu 'Retour "
     "d'emploi du temps'."},
    {"DBFDeVIZEcritureFichier_S", "Ecriture du fichier %s"},
    {"DBFDeVIZCoursSansAlternance_D",
     "\r\nCependant, des cours sans alternance (%d) n'ont pas étés pris en compte pour le calcul des services."
     "\r\nVoulez-vous extraire ces cours ?"},
    {"DBFDeVIZMatiereSansCorrespondant_SS", "La matière '%s' n'a pas de correspondant dans %s !"},
    {"DBFDeVIZProfesseurInexistant_SS", "Le professeur '%s' n'existe pas dans %s !"},
    {"DBFDeVIZClasseInexistante_SS", "La classe '%s' n'existe pas dans %s !"},
    {"DBFDeVIZGroupesSansCode_S",
     "Aucun code n'a pu être donné aux groupes suivants, qui ne seront pas transférés : %s"},
    {"DBFDeVIZSallesSansCode_S",
     "Aucun code n'a pu être donné aux salles suivantes, qui ne seront pas transférées : %s"},
};

// Letters of the code counters: 0 for none, else 'A' to 'Z'.
char LettreSuivante(char lettre) { return lettre == 0 ? 'A' : static_cast<char>(lettre + 1); }

// Key under which two group codes count as the same: their first eight characters in upper case,
// the width of the GROCOD column. "Groupe12A" and "GROUPE12B" both give "GROUPE12", so they cannot
// both be written.
std::string Cle8(std::string_view code) { return MajusculesAnsi(code.substr(0, std::min<std::size_t>(8, code.size()))); }

// Letters and digits of Windows-1252, as the national software's names
// keep them.
bool EstAlphanumerique(unsigned char c) {
  if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
  // From 0xC0 up, Windows-1252 holds letters except for the multiplication sign (0xD7) and the
  // division sign (0xF7).
  if (c >= 0xC0) return c != 0xD7 && c != 0xF7;
  // The few letters that Windows-1252 places below 0xC0, among signs and punctuation.
  return c == 0x8A || c == 0x8C || c == 0x8E || c == 0x9A || c == 0x9C || c == 0x9E || c == 0x9F;
}

// Tells whether a character must leave a group name. The list knows upper-case accents alone, so
// the name has to be put in upper case before the question is asked, as BaseCodeGroupe does.
bool ARetirer(unsigned char c) {
  // The upper-case forms of è é ë ï ô à ù ç.
  static constexpr unsigned char accents[] = {0xC8, 0xC9, 0xCB, 0xCF, 0xD4, 0xC0, 0xD9, 0xC7};
  // Comes before the letter test, which would keep these eight. Accented capitals that are not in
  // the list stay: "FÊTE" is unchanged while "ÉTÉ 1" becomes "T 1".
  if (std::find(std::begin(accents), std::end(accents), c) != std::end(accents)) return true;
  if (EstAlphanumerique(c)) return false;
  // Space, hyphen, both slashes and underscore are kept; other signs, such as a full stop or a
  // parenthesis, go.
  return c != ' ' && c != '-' && c != '/' && c != '\\' && c != '_';
}

// Codes given for the current run. CalculerCodesGroupes and CalculerCodesSalles fill them, the
// writers read them, and CreerTablesCodes empties them, so a writer called before the calculation
// would find no code.
TCodesGroupes codesGroupes;
TCodesSalles codesSalles;
// Names for which the counters ran out of letters. Their groups and rooms get no line in the
// files, and the user is told of them once the files are in place.
std::vector<std::string> groupesSansCode, sallesSansCode;

// Shows a message with the OK button alone. Buttons are passed as a mask with one bit per button
// number, hence the shift.
void Informer(const std::string& texte, const std::string& titre = {}, std::uint8_t genre = gmMessage) {
  VclDialogue::AfficherMessage(true, texte, titre, genre, BoutonsDeValeur(1u << mdbOk));
}

// What the user must know once the files are written; true when he asks
// for the courses without alternation to be extracted.
bool MessagesDeFin(std::uint8_t genreExport, std::size_t sansAlternance) {
  const std::string& source = GEPStruc::NomSourceGEP();
  // The notices about changed group and room names are held back inside the wizard, while the one
  // about groups of rooms is shown there too.
  if (!DepuisAssistant && NomGroupeModifie)
    Informer(Traduction::TraduireFormat("DBFDeVIZNomsGroupeModifies_S", source), {}, gmInformation);
  if (!DepuisAssistant && NomSalleModifie)
    Informer(Traduction::TraduireFormat("DBFDeVIZNomsSalleModifies_S", source), {}, gmInformation);
  if (GroupeDeSalles) Informer(Traduction::TraduireFormat("DBFDeVIZGroupeDeSalles_S", source), {}, gmInformation);
  // Courses that do not conform to their MEF end the messages here, in the wizard as well: neither
  // the invitation to go on in GEP nor the offer to extract courses follows.
  if (CoursNonConforme) {
    if (!DepuisAssistant)
      Informer(Traduction::TraduireFormat("DBFDeVIZCoursNonConformes_SS", source, source), {}, gmInformation);
    return false;
  }
  std::string texte = Traduction::TraduireFormat("DBFDeVIZRecuperation_S", source);
  if (genreExport == 3) texte += Traduction::Traduire("DBFDeVIZConstantes");
  // With no course to extract the text is plain information. Otherwise the same text ends with a
  // question, and Yes alone makes the function return true.
  if (sansAlternance == 0) {
    Informer(texte, {}, gmInformation);
    return false;
  }
  texte += Traduction::TraduireFormat("DBFDeVIZCoursSansAlternance_D", static_cast<std::int64_t>(sansAlternance));
  return VclDialogue::AfficherMessage(true, texte, {}, gmConfirmation,
                                      BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) == mrYes;
}

std::string Joindre(const std::vector<std::string>& noms) {
  std::string t;
  for (const std::string& n : noms) t += (t.empty() ? "" : ", ") + n;
  return t;
}

// Name of the work file written beside the real one: "Y_GRO.DBF" gives "Y_GRO.NEW". The cut relies
// on FIO::Extension counting the dot with the extension. NomSauvegarde does the same with ".BAK",
// so names that differ only by their extension would share one work file and one backup.
std::string NomTravail(const std::string& nom) {
  return nom.substr(0, nom.size() - FIO::Extension(nom).size()) + ".NEW";
}
std::string NomSauvegarde(const std::string& nom) {
  return nom.substr(0, nom.size() - FIO::Extension(nom).size()) + ".BAK";
}

// Levels that take the short layouts of the alternation, service and course files. Level 6 is not
// one of them, although ColonnesGRO and ColonnesGPD drop their first column for the whole range 4
// to 7.
bool CourtGEP(std::uint8_t niveau) { return niveau == 4 || niveau == 5 || niveau == 7; }

// Turns the type letter of a TColonneGEP into the field kind of the dBase layer. 'C' has no case
// of its own: it falls into the default, as would an unknown letter.
std::uint8_t GenreChamp(char type) {
  switch (type) {
    case 'N': return gcdNumerique;
    case 'D': return gcdDate;
    case 'L': return gcdLogique;
    default: return gcdCaractere;
  }
}

}  // namespace

// ---- Codes of groups --------------------------------------------------------

std::string BaseCodeGroupe(std::string_view nom, bool& modifie) {
  // The cut to 16 characters comes before the cleaning, so a removed character is not made up for
  // by one from further along the name.
  const std::string haut = MajusculesAnsi(nom.substr(0, std::min<std::size_t>(16, nom.size())));
  std::string base;
  for (const char c : haut)
    if (!ARetirer(static_cast<unsigned char>(c))) base += c;
  // Only a removed character counts as a change here: "3A.LV2" gives "3ALV2" and sets the flag,
  // while the change to upper case and the cut do not. The flag is never lowered, so one variable
  // can gather the answer over many groups.
  if (base.size() != haut.size()) modifie = true;
  return base;
}

void TCodesGroupes::Vider() {
  parCle_.clear();
  parGroupe_.clear();
}

// Marks a name as taken without giving it to a group: the entry holds 0 and parGroupe_ is left
// alone. emplace keeps an entry that is already there, so two groups linked to the same GEP name
// do no harm.
void TCodesGroupes::Reserver(std::string_view nom) { parCle_.emplace(Cle8(nom), 0); }

// Finds a free code by trying variants of the cleaned name. For "TECHNOLOGIE" it tries "TECHNOLO",
// then "TECHNOLA" to "TECHNOLZ", then "TECHNOA", "TECHNOAA", "TECHNOBA" up to "TECHNOZA", then
// "TECHNOB" and so on. That makes 27 tries without a second letter and 27 for each of its 26
// values, 729 in all, after which the answer is empty. Given codes stay in parCle_, so the order
// of the calls decides who keeps the plain name.
std::optional<std::string> TCodesGroupes::Attribuer(std::uint32_t groupe, std::string_view nom,
                                                    const TGroupeGEPDeNom& groupeGEPDeNom,
                                                    const TCompatible& compatible, bool& modifie) {
  const std::string base = BaseCodeGroupe(nom, modifie);
  std::size_t longueur = 8;
  char premiere = 0, seconde = 0;
  // A written code that names a GEP group the group is not compatible with
  // would send the group as that GEP group.
  const auto etranger = [&](const std::string& cle) {
    const std::uint32_t g = groupeGEPDeNom(cle);
    return g != 0 && !compatible(groupe, g);
  };
  for (;;) {
    std::string code = base.substr(0, std::min(longueur, base.size()));
    if (premiere) code += premiere;
    if (seconde) code += seconde;
    // When the code would name a GEP group that is not compatible, an underscore is put in front
    // to move it away from that name. The prefix changes the key, so the key is worked out again
    // and tested a second time below.
    if (etranger(Cle8(code))) {
      code = ("_" + code).substr(0, 16);
      modifie = true;
    }
    const std::string cle = Cle8(code);
    if (parCle_.count(cle) == 0 && !etranger(cle)) {
      // Both maps are filled together: parCle_ blocks the key for later groups, parGroupe_ gives
      // the code back by group number.
      parCle_.emplace(cle, groupe);
      parGroupe_[groupe] = code;
      if (longueur != 8) modifie = true;
      return code;
    }
    modifie = true;
    if (premiere == 0) {
      premiere = 'A';
      // The first letter takes the place of the eighth character, so the code keeps to the width
      // of the column. A shorter name just grows: "3A" becomes "3AA".
      if (longueur == 8) longueur = 7;
    } else if (premiere == 'Z') {
      premiere = 0;
      if (seconde == 'Z') return std::nullopt;
      // The name gives up one more character when the second letter first appears, leaving six and
      // two letters. Later changes of the second letter keep that length.
      if (seconde == 0) --longueur;
      seconde = LettreSuivante(seconde);
    } else {
      premiere = LettreSuivante(premiere);
    }
  }
}

// An empty answer means that the group was given no code: it is linked to a named GEP group, is
// not exported, or ran out of variants.
std::string TCodesGroupes::Code(std::uint32_t groupe) const {
  const auto i = parGroupe_.find(groupe);
  return i == parGroupe_.end() ? std::string() : i->second;
}

// The stored code can pass eight characters when an underscore was put in front; the files take
// the first eight, the same ones Cle8 compared.
std::string TCodesGroupes::CodeEcrit(std::uint32_t groupe) const { return Code(groupe).substr(0, 8); }

// ---- Codes of rooms ---------------------------------------------------------

void TCodesSalles::Vider() {
  parCode_.clear();
  parSalle_.clear();
}

// Gives a room a code of at most five characters, the width of SALCOD. On a clash the letters
// replace the last two characters instead of following them: "SALLE12" tries "SALLE", then "SALAE"
// to "SALZE", then "SALLA", "SALAA" and so on. After 729 tries the answer is empty. The cut to
// five characters alone does not set the flag; a clash does.
std::optional<std::string> TCodesSalles::Attribuer(std::uint32_t salle, std::string_view nom, bool& modifie) {
  const std::string haut = MajusculesAnsi(nom.substr(0, std::min<std::size_t>(15, nom.size())));
  const std::string court = haut.substr(0, std::min<std::size_t>(5, haut.size()));
  char premiere = 0, seconde = 0;
  for (;;) {
    std::string code = court;
    if (code.size() >= 2) {
      if (premiere) code[code.size() - 2] = premiere;
      if (seconde) code[code.size() - 1] = seconde;
    } else {
      // Too short to hold the counter letters in place: they follow it.
      if (premiere) code += premiere;
      // A name of one character grows instead: "A" becomes "AA", then "AB".
      if (seconde) code += seconde;
    }
    if (parCode_.count(code) == 0) {
      parCode_.emplace(code, salle);
      // The name kept beside the code is in upper case and cut to 15 characters; EcrireSAL sends
      // it as the comment when the code alone does not say it.
      parSalle_[salle] = {code, haut};
      return code;
    }
    modifie = true;
    if (premiere == 'Z') {
      premiere = 0;
      if (seconde == 'Z') return std::nullopt;
      seconde = LettreSuivante(seconde);
    } else {
      premiere = LettreSuivante(premiere);
    }
  }
}

// A room without code gives an empty text. The course writers rely on this for a group of rooms:
// the course is sent and its room column gets an empty text.
std::string TCodesSalles::Code(std::uint32_t salle) const {
  const auto i = parSalle_.find(salle);
  return i == parSalle_.end() ? std::string() : i->second.first;
}

std::string TCodesSalles::Nom(std::uint32_t salle) const {
  const auto i = parSalle_.find(salle);
  return i == parSalle_.end() ? std::string() : i->second.second;
}

TCodesGroupes& CodesGroupes() { return codesGroupes; }
TCodesSalles& CodesSalles() { return codesSalles; }

// Empties the codes and the lists of names left without one, so nothing of an earlier run can
// block a key or be reported again. LibererTablesCodes does the same at the end of an export.
void CreerTablesCodes() {
  codesGroupes.Vider();
  codesSalles.Vider();
  groupesSansCode.clear();
  sallesSansCode.clear();
}

void LibererTablesCodes() { CreerTablesCodes(); }

const std::vector<std::string>& GroupesSansCode() { return groupesSansCode; }
const std::vector<std::string>& SallesSansCode() { return sallesSansCode; }

namespace {

// The name of the GEP group a group is linked to (empty: none or unnamed).
std::string NomGroupeGEPLie(std::uint32_t groupe) {
  // The record is read by index, so the number must be that of an existing group. A link to a GEP
  // group that no longer exists gives an empty name, and the group is then treated as unlinked and
  // receives a code.
  const std::uint32_t g = WinGroupe::Unite().Vue()[groupe].GroupeGEP;
  if (g == 0) return {};
  const TGroupeGEP* gep = WinGroupeGEP::Unite().Vue().Si(g);
  return gep ? gep->Nom.str() : std::string();
}

// The groups of the base in name order after the default one.
std::vector<std::uint32_t> GroupesExportesParNom(bool multi) {
  std::vector<std::uint32_t> groupes;
  TGardePosition garde(WinGroupe::Unite());
  // Name order decides who keeps the plain code when two names clash, so it does not depend on the
  // order in which the groups were created. AllerA must come first in the test, since the two
  // questions after it look at the current record.
  for (const std::uint32_t g : WinGroupe::Unite().NumerosDansLOrdre(WinGroupe::IndexNom)) {
    if (!WinGroupe::Unite().AllerA(g) || WinRessource::EstRessourceParDefaut(TGenreRessource::Groupe, true))
      continue;
    if (GroupeCourantExporte(multi)) groupes.push_back(g);
  }
  return groupes;
}

}  // namespace

namespace {
// Declared ahead for CalculerCodesGroupes; the body stands further down, beside the collector it
// reports to.
void Progresser(int table, std::uint32_t rang, std::uint32_t total);
}  // namespace

// Works in two passes. The names that linked groups will write are reserved first, because an
// unlinked group that comes earlier in the alphabet could otherwise take one of them, and two
// groups would go out under the same GROCOD. CreerTablesCodes must have been called before.
void CalculerCodesGroupes() {
  const bool multi = WinEtablissement::EstMultiEtablissement();
  const std::uint32_t etab = WinEtablissement::NumeroEtablissementCourant();
  const std::vector<std::uint32_t> groupes = GroupesExportesParNom(multi);
  // The names the linked groups write are no one else's code.
  for (const std::uint32_t g : groupes)
    if (const std::string nom = NomGroupeGEPLie(g); !nom.empty()) codesGroupes.Reserver(nom);
  // Number of the GEP group of that name in the current establishment, 0 when there is none. The
  // search moves the GEP table, hence the guard.
  const auto groupeGEPDeNom = [etab](std::string_view nom) -> std::uint32_t {
    TGardePosition garde(WinGroupeGEP::Unite());
    return WinGroupeGEP::AllerAuGroupeGEP(etab, nom) ? WinGroupeGEP::Unite().NumeroCourant() : 0;
  };
  const auto compatible = [](std::uint32_t groupe, std::uint32_t groupeGEP) {
    return WinGEP::GroupeCompatibleAvecGroupeGEP(groupe, groupeGEP);
  };
  std::uint32_t rang = 0;
  for (const std::uint32_t g : groupes) {
    Progresser(4, ++rang, static_cast<std::uint32_t>(groupes.size()));
    // A linked group goes out under its GEP name, so it needs no code; CodeEcritDuGroupe makes the
    // same choice when writing.
    if (!NomGroupeGEPLie(g).empty()) continue;
    const std::string nom = WinGroupe::Unite().Vue()[g].Nom.str();
    if (!codesGroupes.Attribuer(g, nom, groupeGEPDeNom, compatible, NomGroupeModifie))
      groupesSansCode.push_back(nom);
  }
}

void CalculerCodesSalles() {
  // Gives a code to each exported room, in name order so that the first of two clashing names
  // keeps the plain one. Contrary to groups nothing is reserved beforehand.
  const bool multi = WinEtablissement::EstMultiEtablissement();
  TGardePosition garde(WinSalle::Unite());
  for (const std::uint32_t s : WinSalle::Unite().NumerosDansLOrdre(WinSalle::IndexNom)) {
    if (!WinSalle::Unite().AllerA(s) || WinRessource::EstRessourceParDefaut(TGenreRessource::Salle, true))
      continue;
    if (!SalleCouranteExportee(multi)) continue;
    const TSalle& salle = WinSalle::Unite().Vue()[s];
    // A room with two occurrences or more is a group of rooms. It gets no code and therefore no
    // line in "Y_SAL.DBF", and its courses go out without a room; the flag brings the notice at
    // the end.
    if (salle.NombreDOccurences >= 2) {
      GroupeDeSalles = true;
      continue;
    }
    if (!codesSalles.Attribuer(s, salle.Nom.vue(), NomSalleModifie)) sallesSansCode.push_back(salle.Nom.str());
  }
}

// ---- Filters ----------------------------------------------------------------

bool GroupeCourantExporte(bool multiEtablissement) {
  // Answers for the current group, so the caller must have moved to it. With several
  // establishments the group must also belong to the current one.
  const std::uint32_t g = WinGroupe::Unite().NumeroCourant();
  if ((WinGroupe::Unite().Utilisations(8) & 8) == 0) return false;
  return !multiEtablissement || WinGroupe::GroupeDeLEtablissement(g, WinEtablissement::NumeroEtablissementCourant());
}

bool ProfesseurCourantExporte(bool multiEtablissement) {
  // With a single establishment every teacher but the default one is exported, with or without
  // courses. With several, the teacher needs a teaching course in the current establishment, which
  // is looked for through the whole relation table.
  if (WinRessource::EstRessourceParDefaut(TGenreRessource::Professeur, true)) return false;
  if (!multiEtablissement) return true;
  const std::uint32_t p = WinProfesseur::Unite().NumeroCourant();
  TGardePosition garde(WinCours::Unite());
  for (auto l = RC::Unite().Vue().Curseur(0); l.Suivant();)
    if (l->GenreRessource == RC::Professeur && l->Ressource == p && WinCours::AllerAuCours(l->Cours) &&
        WinCours::Unite().Tampon()->StatutCours == WinCours::Enseignement &&
        WinCours::CoursCourantDeLEtablissementCourant(true))
      return true;
  return false;
}

bool SalleCouranteExportee(bool multiEtablissement) {
  // Same search as for teachers, but a course of whatever status counts, not teaching courses
  // alone.
  const std::uint32_t s = WinSalle::Unite().NumeroCourant();
  if ((WinSalle::Unite().Utilisations(8) & 8) == 0) return false;
  if (!multiEtablissement) return true;
  TGardePosition garde(WinCours::Unite());
  for (auto l = RC::Unite().Vue().Curseur(0); l.Suivant();)
    if (l->GenreRessource == RC::Salle && l->Ressource == s && WinCours::AllerAuCours(l->Cours) &&
        WinCours::CoursCourantDeLEtablissementCourant(true))
      return true;
  return false;
}

// ---- Checks -----------------------------------------------------------------

bool ControlerNombreDeSemainesGEP() {
  // Only the first constant record is looked at. Without one there is nothing to compare and the
  // check passes. With 36 weeks in GEP and a denominator of 35 in the base, the message is shown
  // and the transfer refused.
  auto c = WinConstanteGEP::Unite().Vue().Curseur(0);
  if (!c.Suivant()) return true;
  if (c->NombreSemaines == WinPreference::InfosBaseCourante().DenominateurAlternance) return true;
  Informer(Traduction::Traduire("DBFDeVIZNombreDeSemaines"), Traduction::Traduire("DBFDeVIZTransfertImpossible"));
  return false;
}

namespace {

// The teaching courses of the establishment (not parents) that hold a
// resource, or whose subject is the one given.
bool CoursEnseignementDe(const std::function<bool(std::uint32_t cours, const TCours& k)>& retenu, bool multi) {
  // Stops at the first course that fits. The position in the course table is moved only when the
  // establishment matters, as that question is put to the current course; the other tests read the
  // record under the cursor.
  TGardePosition garde(WinCours::Unite());
  for (auto c = WinCours::Unite().Vue().Curseur(0); c.Suivant();) {
    if (c->StatutCours != WinCours::Enseignement || c->Parente == WinCours::CoursPereDeFils) continue;
    if (!retenu(c.Numero(), *c)) continue;
    if (!multi) return true;
    if (WinCours::AllerAuCours(c.Numero()) && WinCours::CoursCourantDeLEtablissementCourant(true)) return true;
  }
  return false;
}

bool CoursAvecRessource(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource) {
  for (const std::uint32_t l : RC::RelationsDuCours(cours, genre))
    if (RC::RessourceRelation(l) == ressource) return true;
  return false;
}

}  // namespace

bool MatiereCouranteAvecCoursExporte(bool multiEtablissement) {
  // The number is taken before the walk, and the walk covers courses, so the subject table keeps
  // its position.
  const std::uint32_t m = WinMatiere::Unite().NumeroCourant();
  return CoursEnseignementDe([m](std::uint32_t, const TCours& k) { return k.Matiere == m; }, multiEtablissement);
}

bool RessourceCouranteAvecCours() {
  // A class counts as having courses when a teaching course holds the class itself, one of its
  // parts, or a group made of either. For instance, a class whose pupils are only taught through a
  // language group still needs its GEP counterpart.
  const std::uint32_t classe = WinClasse::Unite().NumeroCourant();
  std::vector<std::uint32_t> parties;
  for (auto p = WinPartieDeClasse::Unite().Vue().Curseur(0); p.Suivant();)
    if (p->Classe == classe) parties.push_back(p.Numero());
  std::vector<std::uint32_t> groupes;
  // Kind 2 marks a component that is a class, kind 3 a part of a class. The number must be read
  // together with the kind, since a class and a part can bear the same number. The same group may
  // enter the list twice, which costs a repeated test and does not change the answer.
  for (auto l = WinRelationGroupeComposante::Unite().Vue().Curseur(0); l.Suivant();)
    if ((l->GenreComposante == 2 && l->Composante == classe) ||
        (l->GenreComposante == 3 && std::find(parties.begin(), parties.end(), l->Composante) != parties.end()))
      groupes.push_back(l->Groupe);
  return CoursEnseignementDe(
      [&](std::uint32_t cours, const TCours&) {
        if (CoursAvecRessource(cours, RC::Classe, classe)) return true;
        for (const std::uint32_t p : parties)
          if (CoursAvecRessource(cours, RC::PartieDeClasse, p)) return true;
        for (const std::uint32_t g : groupes)
          if (CoursAvecRessource(cours, RC::Groupe, g)) return true;
        return false;
      },
      false);
}

namespace {

// What the checks hand to the wizard: the lists of records without counterpart and the progress
// callback. It is reached through Collecteur() and used by the checks while Collecte is set.
TCollecte collecte;

void Progresser(int table, std::uint32_t rang, std::uint32_t total) {
  // The callback is optional, and outside a collection no progress is reported, even when one is
  // still set.
  if (Collecte && collecte.Progression) collecte.Progression(table, rang, total);
}

// A subject, teacher or class without GEP counterpart: noted while the
// wizard collects (the walk goes on), else told (the walk stops).
bool Echec(std::vector<std::uint32_t>& liste, std::uint32_t numero, const std::string& message) {
  if (Collecte) {
    liste.push_back(numero);
    return true;
  }
  Informer(message);
  return false;
}

}  // namespace

TCollecte& Collecteur() { return collecte; }

// Looks for subjects taught in an exported course that have no GEP subject in the current
// establishment. While collecting, the answer is true even when some were found, so the result
// lies in the lists of the collector and not in the returned value. The checks on teachers and
// classes work the same way.
bool ControlerMatieresGEP(bool multiEtablissement) {
  const std::uint32_t etab = WinEtablissement::NumeroEtablissementCourant();
  TGardePosition garde(WinMatiere::Unite());
  bool premier = true;
  const auto total = WinMatiere::Unite().Nombre();
  std::uint32_t rang = 0;
  for (auto c = WinMatiere::Unite().Vue().Curseur(0); c.Suivant();) {
    Progresser(1, ++rang, total);
    // The first record of the table is not a subject to check. It is counted in the progress all
    // the same, so the count reaches the total.
    if (std::exchange(premier, false)) continue;
    // AllerA must come before the question on courses, which reads the current subject.
    if (!WinMatiere::Unite().AllerA(c.Numero()) || !MatiereCouranteAvecCoursExporte(multiEtablissement)) continue;
    if (WinRelationMatiereMatiereGEP::MatiereGEPDeMatiere(c.Numero(), etab) != 0) continue;
    if (!Echec(collecte.Matieres, c.Numero(),
               Traduction::TraduireFormat("DBFDeVIZMatiereSansCorrespondant_SS",
                                          c->Code.str().substr(0, 18) + " " + c->Libelle.str(),
                                          GEPStruc::NomSourceGEP())))
      return false;
  }
  return true;
}

bool ControlerProfesseursGEP(bool multiEtablissement) {
  const std::uint32_t etab = WinEtablissement::NumeroEtablissementCourant();
  TGardePosition garde(WinProfesseur::Unite());
  // Name order gives the user the missing teachers alphabetically; outside a collection it also
  // decides which one is named in the single message.
  const std::vector<std::uint32_t> profs = WinProfesseur::Unite().NumerosDansLOrdre(WinProfesseur::IndexNoms);
  std::uint32_t rang = 0;
  for (const std::uint32_t p : profs) {
    Progresser(2, ++rang, static_cast<std::uint32_t>(profs.size()));
    if (!WinProfesseur::Unite().AllerA(p) || !ProfesseurCourantExporte(multiEtablissement)) continue;
    if (WinRelationProfesseurProfesseurGEP::ProfesseurGEPDeProfesseur(p, etab) != 0) continue;
    const TProfesseur& x = WinProfesseur::Unite().Vue()[p];
    if (!Echec(collecte.Professeurs, p,
               Traduction::TraduireFormat("DBFDeVIZProfesseurInexistant_SS", x.Nom.str() + " " + x.Prenom.str(),
                                          GEPStruc::NomSourceGEP())))
      return false;
  }
  return true;
}

bool ControlerClassesGEP(bool multiEtablissement) {
  const std::uint32_t etab = WinEtablissement::NumeroEtablissementCourant();
  TGardePosition garde(WinClasse::Unite());
  const std::vector<std::uint32_t> classes = WinClasse::Unite().NumerosDansLOrdre(WinClasse::IndexNom);
  std::uint32_t rang = 0;
  for (const std::uint32_t c : classes) {
    Progresser(3, ++rang, static_cast<std::uint32_t>(classes.size()));
    if (!WinClasse::Unite().AllerA(c) || WinRessource::EstRessourceParDefaut(TGenreRessource::Classe, true)) continue;
    const TClasse& x = WinClasse::Unite().Vue()[c];
    // A class needs a counterpart when it has no GEP division, belongs to the current
    // establishment and has courses. The question on courses stands last because it walks several
    // tables.
    if (x.DivisionGEP != 0 || (multiEtablissement && x.Etablissement != etab) || !RessourceCouranteAvecCours())
      continue;
    if (!Echec(collecte.Classes, c,
               Traduction::TraduireFormat("DBFDeVIZClasseInexistante_SS", x.Nom.str(), GEPStruc::NomSourceGEP())))
      return false;
  }
  return true;
}

// ---- Courses without alternation ---------------------------------------------

namespace {

// Result of ListerCoursSansAlternance for the last export, kept after it ends for
// CoursSansAlternance(). It is sorted, which the insertion by lower_bound requires.
std::vector<std::uint32_t> coursSansAlternance;

// Inserts a number in its place and leaves out duplicates: with 3 and 7 in the list, noting 5
// gives 3, 5, 7 and noting 7 changes nothing. Contient searches by halves, so a list it is given
// must be built through this function.
void Noter(std::vector<std::uint32_t>& liste, std::uint32_t n) {
  const auto i = std::lower_bound(liste.begin(), liste.end(), n);
  if (i == liste.end() || *i != n) liste.insert(i, n);
}

bool Contient(const std::vector<std::uint32_t>& liste, std::uint32_t n) {
  return std::binary_search(liste.begin(), liste.end(), n);
}

// Resources of the current course over the whole year. The caller owns the lists and must give
// them back with LibererListes, as both callers do.
TTableauRessources RessourcesDuCoursCourant() {
  TTableauRessources t;
  WinTableauRessources::InitialiserListes(t);
  WinTableauRessources::AjouterRessourcesDuCours(WinDomaine::AnneeComplete, t);
  return t;
}

// The course current is a twin of `k` (whose resources are given).
bool Jumeau(const TCours& k, const TTableauRessources& ressources) {
  const TCours& j = *WinCours::Unite().Tampon();
  // A course that already has an alternation, with a number above 1, has no need of a twin.
  if (j.Alternance > 1 || j.Parente != k.Parente) return false;
  if (k.Parente == WinCours::CoursPereDeFils && j.CoEnseignement != k.CoEnseignement) return false;
  if (j.Matiere != k.Matiere || j.Ponderation != k.Ponderation || j.Modalite != k.Modalite ||
      j.Discipline != k.Discipline || j.ModaliteDElection != k.ModaliteDElection || j.Duree != k.Duree ||
      j.Periode != k.Periode || j.Place != k.Place)
    return false;
  // Twins must not share a week, neither in the weeks they are placed in nor in those they may
  // take. This also keeps a course from being its own twin, since its weeks meet themselves unless
  // they are empty.
  if ((j.DomaineCours * k.DomaineCours).Vide() || (j.DomainePotentiel * k.DomainePotentiel).Vide()) return false;
  // Comparing the resources costs most, so it comes after the tests on plain fields. The list is
  // freed before the return whatever the answer.
  TTableauRessources r = RessourcesDuCoursCourant();
  const bool memes = WinTableauRessources::ComparerListes(r, ressources) == 0;
  WinTableauRessources::LibererListes(r);
  return memes;
}

}  // namespace

// Looks for an alternation the current course forms together with its twins, courses alike in all
// but their weeks. A course on A weeks and its twin on B weeks are joined, and the alternation is
// asked for the union of their weeks. The answer comes back in `alternance`, which keeps the value
// of the course when there is nothing to join, and the twins used are added to `traites`.
void AlternanceCoursSansAlternance(std::vector<std::uint32_t>& traites, std::uint32_t& alternance) {
  auto& u = WinCours::Unite();
  const std::uint32_t cours = u.NumeroCourant();
  if (cours == 0) return;
  // A copy, not a reference: the walk below moves the current record, and the original weeks are
  // needed again afterwards.
  const TCours k = *u.Tampon();
  alternance = k.Alternance;
  if (k.Alternance > 1 || WinCours::NombreCoursDeMemeIdentifiant() == 0) return;
  TTableauRessources ressources = RessourcesDuCoursCourant();
  TypeDomaineHebdomadaire w = k.DomainePotentiel;
  std::vector<std::uint32_t> notes;
  WinCours::ParcourirCoursDeMemeIdentifiant(
      [&] {
        const std::uint32_t n = u.NumeroCourant();
        // Courses already dealt with are passed over, so a twin is not counted into two unions.
        if (!Contient(traites, n) && Jumeau(k, ressources)) {
          notes.push_back(n);
          w += u.Tampon()->DomainePotentiel;
        }
        return false;
      },
      false);
  WinTableauRessources::LibererListes(ressources);
  // The union stands in the course's record for one question only; its own
  // weeks come back at once.
  u.Tampon()->DomainePotentiel = w;
  alternance = WinCours::AlternanceAutomatiqueCoursCourant();
  u.Tampon()->DomainePotentiel = k.DomainePotentiel;
  // Twins are marked as dealt with only when the union gave an alternation. Otherwise they stay
  // open and are examined, and if need be listed, on their own.
  if (alternance > 1)
    for (const std::uint32_t n : notes) Noter(traites, n);
}

// Adds to `liste` the courses for which no alternation can be found, and tells whether something
// was added. The list may already hold numbers but must be sorted, since the place of a new one is
// found by halves.
bool ListerCoursSansAlternance(std::vector<std::uint32_t>& liste) {
  bool ajoute = false;
  std::vector<std::uint32_t> traites;
  auto& u = WinCours::Unite();
  TGardePosition garde(u);
  std::vector<std::uint32_t> cours;
  // The numbers are gathered first, because the second loop moves the current record and writes
  // into its buffer for a moment.
  for (auto c = u.Vue().Curseur(0); c.Suivant();) cours.push_back(c.Numero());
  for (const std::uint32_t n : cours) {
    // Twins joined to an earlier course are skipped here, so the pair is judged once.
    if (Contient(traites, n) || !u.AllerA(n)) continue;
    const TCours& k = *u.Tampon();
    if (k.StatutCours == WinCours::ConseilDeClasse || k.Parente == WinCours::CoursPereDeFils) continue;
    Noter(traites, n);
    if (k.Alternance > 1 || !WinCours::CoursCourantDeLEtablissementCourant(true)) continue;
    std::uint32_t alternance = k.Alternance;
    AlternanceCoursSansAlternance(traites, alternance);
    if (alternance > 1) continue;
    // A child course is listed under its parent: children 12 and 13 of parent 10 leave a single
    // 10. The buffer is read again since the search for twins has moved through the table.
    const std::uint32_t pere = u.Tampon()->CoursPere != 0 ? u.Tampon()->CoursPere : n;
    const auto i = std::lower_bound(liste.begin(), liste.end(), pere);
    if (i != liste.end() && *i == pere) continue;
    liste.insert(i, pere);
    ajoute = true;
  }
  return ajoute;
}

const std::vector<std::uint32_t>& CoursSansAlternance() { return coursSansAlternance; }

bool ControlerConformiteGEP() {
  const bool multi = WinEtablissement::EstMultiEtablissement();
  // The checks stop at the first refusal, so the user gets one message at a time. While
  // collecting, the first three answer true and the check on weeks is still reached.
  return ControlerMatieresGEP(multi) && ControlerProfesseursGEP(multi) && ControlerClassesGEP(multi) &&
         ControlerNombreDeSemainesGEP();
}

// ---- Places of "Y_COU.DBF" --------------------------------------------------

std::vector<TSequenceCours> SequencesCours(std::int32_t place, std::int32_t duree, std::int32_t placesParJour,
                                           std::int32_t placesParHeure, std::int32_t heuresParJour,
                                           const std::function<bool(std::int32_t place)>& estDimanche) {
  // Turns the places of a course into the half-hour numbers of the day, from 1, on two digits.
  // With one place an hour and ten hours a day, place 23 is the fourth hour of the third day: 46
  // modulo 20 is 6, giving "07" and "08". With two places an hour place 23 gives one line, "04".
  std::vector<TSequenceCours> s;
  // Both values are used as divisors below; a base without a grid gives no line.
  if (placesParJour <= 0 || placesParHeure <= 0) return s;
  for (std::int32_t p = place; p < place + duree; ++p) {
    if (estDimanche && estDimanche(p)) continue;
    // Places from the thirteenth hour of the day on are left out: with two places an hour, those
    // at rank 24 and above.
    if (p % placesParJour >= 12 * placesParHeure) continue;
    // With one place an hour a place covers two half hours and gives two lines; with a finer grid
    // it gives one. With four places an hour, places 4 and 5 fall in the same half hour and both
    // give "03".
    for (int moitie = 0; moitie < (placesParHeure == 1 ? 2 : 1); ++moitie) {
      const std::int64_t n =
          ((static_cast<std::int64_t>(p) * 2) / placesParHeure) % (std::max(1, heuresParJour) * 2) + moitie + 1;
      std::string t = std::to_string(n);
      if (t.size() < 2) t.insert(0, 2 - t.size(), '0');
      s.push_back({p, t});
    }
  }
  return s;
}

// ---- The set of files -------------------------------------------------------

TJeuFichiers::~TJeuFichiers() { Abandonner(); }

// Writes one file under its work name, leaving the real one alone until Remplacer. `remplir` is
// called for record after record until it answers true.
void TJeuFichiers::Ecrire(const std::string& nom, const std::vector<TColonneGEP>& colonnes,
                          const TRappelDBase& remplir) {
  const std::string travail = FIO::JoindreChemin(dossier_, NomTravail(nom));
  std::error_code e;
  // A work file left by an interrupted run would otherwise be kept as a
  // backup in place of the real one.
  fs::remove(FIO::VersChemin(travail), e);
  // Noted before the writing starts, so that Abandonner also removes a file that was cut short by
  // an error.
  noms_.push_back(nom);
  TFichierDBase f;
  DBase::InitialiserDBase(travail, f);
  for (const TColonneGEP& c : colonnes) DBase::AjouterChampDBase(c.Nom, GenreChamp(c.Type), c.Longueur, c.Decimales, f);
  // The file is closed before the error goes on, since a file still open could not be removed on
  // Windows. The caller decides what becomes of the set.
  try {
    DBase::EcrireDBase(f, nullptr, remplir, nullptr);
  } catch (...) {
    DBase::FermerDBase(f);
    throw;
  }
  DBase::FermerDBase(f);
}

// Puts the written set in place, keeping each previous file as a ".BAK". A false answer leaves
// noms_ filled, so that Abandonner can still remove the work files.
bool TJeuFichiers::Remplacer() {
  std::error_code e;
  // Every previous file set aside first, then the new ones put in place;
  // at the first failure what was done is undone.
  std::vector<std::pair<fs::path, fs::path>> faits;  // from, to
  // Undone in reverse order: a new file has to leave its real name before the previous one can
  // come back to it. If the third file cannot be moved into place, the first two return to ".NEW"
  // and then the backups to ".DBF".
  const auto annuler = [&] {
    for (auto i = faits.rbegin(); i != faits.rend(); ++i) {
      std::error_code r;
      fs::rename(i->second, i->first, r);
    }
    return false;
  };
  std::vector<fs::path> cibles, travaux, sauvegardes;
  for (const std::string& nom : noms_) {
    cibles.push_back(FIO::VersChemin(FIO::JoindreChemin(dossier_, nom)));
    travaux.push_back(FIO::VersChemin(FIO::JoindreChemin(dossier_, NomTravail(nom))));
    sauvegardes.push_back(FIO::VersChemin(FIO::JoindreChemin(dossier_, NomSauvegarde(nom))));
    // Checked for the whole set before the first rename, so a missing work file changes nothing on
    // disk.
    if (!fs::is_regular_file(travaux.back(), e)) return false;
  }
  for (std::size_t i = 0; i < cibles.size(); ++i) {
    // On a first export there is no previous file, so nothing is set aside and nothing is noted to
    // undo.
    if (!fs::exists(cibles[i], e)) continue;
    fs::rename(cibles[i], sauvegardes[i], e);
    if (e) return annuler();
    faits.emplace_back(cibles[i], sauvegardes[i]);
  }
  for (std::size_t i = 0; i < cibles.size(); ++i) {
    fs::rename(travaux[i], cibles[i], e);
    if (e) return annuler();
    faits.emplace_back(travaux[i], cibles[i]);
  }
  // The work names no longer exist; with the list empty, the call to Abandonner in the destructor
  // has nothing to do.
  noms_.clear();
  return true;
}

// Removes the work files alone; real files and backups are not touched. Errors are ignored, as the
// file may never have been created, and a second call finds an empty list.
void TJeuFichiers::Abandonner() {
  for (const std::string& nom : noms_) {
    std::error_code e;
    fs::remove(FIO::VersChemin(FIO::JoindreChemin(dossier_, NomTravail(nom))), e);
  }
  noms_.clear();
}

// ---- Columns ----------------------------------------------------------------

std::vector<TColonneGEP> ColonnesGRO(std::uint8_t genre, std::uint8_t niveau) {
  std::vector<TColonneGEP> c;
  // The columns form the record layout in this order, and EcrireGRO fills them by name: renaming
  // or dropping one here means changing the writer too. Some, such as GROLIB, are part of the
  // layout without being filled by it.
  if (niveau < 4 || niveau > 7) c.push_back({"GROCMS", 'C', 1, 0});
  c.push_back({"GROCOD", 'C', 8, 0});
  if (genre == 3) {
    c.push_back({"GROLIB", 'C', 20, 0});
    c.push_back({"GROEFPR", 'N', 2, 0});
    c.push_back({"GROEFCO", 'N', 2, 0});
    c.push_back({"GROEFDC", 'N', 2, 0});
    if (niveau != 0) c.push_back({"GROLED", 'C', 1, 0});
    if (!CourtGEP(niveau)) c.push_back({"FSELEC", 'L', 1, 0});
  } else {
    c.push_back({"GROEFF", 'N', 2, 0});
    c.push_back({"GROANFF", 'C', 4, 0});
  }
  return c;
}

// Kind 3 has three head counts, of which EcrireGPD fills the last and sets the others to 0; the
// other layout has a single one, DIVEFF.
std::vector<TColonneGEP> ColonnesGPD(std::uint8_t genre, std::uint8_t niveau) {
  std::vector<TColonneGEP> c;
  if (niveau < 4 || niveau > 7) c.push_back({"GPDCMS", 'C', 1, 0});
  c.push_back({"GROCOD", 'C', 8, 0});
  c.push_back({"DIVCOD", 'C', 5, 0});
  if (genre == 3) {
    c.push_back({"GPDEFPR", 'N', 2, 0});
    c.push_back({"GPDEFCO", 'N', 2, 0});
    c.push_back({"GPDEFDC", 'N', 2, 0});
  } else {
    c.push_back({"DIVEFF", 'N', 2, 0});
  }
  return c;
}

std::vector<TColonneGEP> ColonnesPPD() {
  return {{"NUMIND", 'C', 10, 0}, {"DIVCOD", 'C', 5, 0}, {"MEFST4", 'C', 4, 0}, {"DIVORD", 'C', 1, 0}};
}

// VSERCO holds three characters and VSDNBU hours with two decimals, which is why EcrireVSD cuts
// the code and rounds the duration.
std::vector<TColonneGEP> ColonnesVSD() { return {{"NUMIND", 'C', 10, 0}, {"VSERCO", 'C', 3, 0}, {"VSDNBU", 'N', 6, 2}}; }

std::vector<TColonneGEP> ColonnesSAL() {
  return {{"SALCOD", 'C', 5, 0}, {"SALGRO", 'C', 5, 0}, {"SALLOC", 'C', 2, 0}, {"SALCAP", 'N', 3, 0},
          {"SALCOM", 'C', 20, 0}};
}

// The short layout has one code of three characters; the long one splits it into a code of two and
// ALTCOF, which EcrireALT fills only in that case.
std::vector<TColonneGEP> ColonnesALT(std::uint8_t niveau) {
  std::vector<TColonneGEP> c;
  if (CourtGEP(niveau)) {
    c.push_back({"ALTCOD", 'C', 3, 0});
  } else {
    c.push_back({"ALTCOD", 'C', 2, 0});
    c.push_back({"ALTCOF", 'C', 1, 0});
  }
  c.push_back({"ALTLIC", 'C', 10, 0});
  c.push_back({"ALTLIL", 'C', 40, 0});
  c.push_back({"ALTNUM", 'N', 2, 0});
  return c;
}

// The layout varies with the level: the subject code has three characters at level 0 and five
// elsewhere, MENHCO has three decimals at levels 2 and 3, and NUMIND moves from the middle to the
// end in the short form. EcrireMEN repeats the same conditions, so a column must not be added or
// removed on one side alone.
std::vector<TColonneGEP> ColonnesMEN(std::uint8_t niveau) {
  const bool court = CourtGEP(niveau);
  std::vector<TColonneGEP> c;
  if (!court) c.push_back({"MENCMS", 'C', 1, 0});
  c.push_back({"MENNUM", 'C', 5, 0});
  c.push_back({"MATIMN", 'C', static_cast<std::uint8_t>(niveau == 0 ? 3 : 5), 0});
  if (niveau == 5 || niveau == 7) c.push_back({"PRGELE", 'C', 1, 0});
  c.push_back({"MOCOCO", 'C', 2, 0});
  c.push_back({"ELSTCO", 'C', 8, 0});
  c.push_back({"ELSTTY", 'C', 1, 0});
  if (!court) {
    c.push_back({"NUMIND", 'C', 10, 0});
    c.push_back({"AINIGR", 'C', 10, 0});
    c.push_back({"DISCCO", 'C', 5, 0});
    if (niveau != 0) c.push_back({"SAFFCO", 'C', 10, 0});
  }
  c.push_back({"MENHEN", 'N', 5, 2});
  if (!court) c.push_back({"MENPAR", 'C', 1, 0});
  c.push_back({"MENHAG", 'N', 5, 2});
  if (!court)
    c.push_back(niveau == 2 || niveau == 3 ? TColonneGEP{"MENHCO", 'N', 6, 3} : TColonneGEP{"MENHCO", 'N', 5, 2});
  c.push_back({"MENHPO", 'N', 5, 2});
  if (court) {
    c.push_back({"NUMIND", 'C', 10, 0});
  } else {
    c.push_back({"MENSDD", 'D', 8, 0});
    c.push_back({"MENVAL", 'C', 1, 0});
    c.push_back({"FSELEC", 'L', 1, 0});
  }
  return c;
}

// Layout for the export that is not of kind 3. Its lines describe a whole course with its subject,
// resource and teacher, because no service file goes with it.
std::vector<TColonneGEP> ColonnesCOU5() {
  return {{"COUJOU", 'C', 1, 0}, {"COUSEQ", 'C', 3, 0}, {"COUNBSQ", 'C', 2, 0}, {"MATIMN", 'C', 5, 0},
          {"MOCOCO", 'C', 2, 0},  {"ELSTCO", 'C', 8, 0}, {"ELSTTY", 'C', 1, 0},  {"NUMIND", 'C', 10, 0},
          {"SALCOD", 'C', 5, 0}};
}

// Layout for kind 3, where a line refers to its service through MENNUM, the number EcrireMEN
// writes as well.
std::vector<TColonneGEP> ColonnesCOU(std::uint8_t niveau) {
  const bool court = CourtGEP(niveau);
  std::vector<TColonneGEP> c;
  if (!court) c.push_back({"COUCMS", 'C', 1, 0});
  c.push_back({"MENNUM", 'C', 5, 0});
  c.push_back({"COUJOU", 'C', 1, 0});
  c.push_back({"COUSEQ", 'C', 2, 0});
  c.push_back({"ALTCOD", 'C', static_cast<std::uint8_t>(court ? 3 : 2), 0});
  c.push_back({"ALTNUM", 'N', 2, 0});
  c.push_back({"SALCOD", 'C', 5, 0});
  if (!court) {
    c.push_back({"COUSED", 'C', 2, 0});
    c.push_back({"COUSEF", 'C', 2, 0});
  }
  return c;
}

double HeuresDeDemiPlaces(std::int64_t demiPlaces) {
  const std::int32_t pph = WinPreference::InfosBaseCourante().PlacesParHeure;
  if (demiPlaces <= 0) return 0;
  return static_cast<double>(demiPlaces) / (2.0 * (pph > 0 ? pph : 1));
}

// Number that ties the course lines to their service. A service paired with a GEP one keeps the
// number GEP gave it; another gets "Y" and its rank on four digits, 37 giving "Y0037". Ranks above
// 9999 would pass the five characters of MENNUM and are refused before the writing starts.
std::string NumeroService(const WinServi::TServiceGEP& s) {
  if (s.Apparie != 0)
    if (const TServiceGEP* g = WinServiceGEP::Unite().Vue().Si(s.Apparie)) return g->Matricule.str();
  std::string n = std::to_string(s.NumeroOrdre);
  if (n.size() < 4) n.insert(0, 4 - n.size(), '0');
  return "Y" + n;
}

// Code "Q" is made more precise when the course falls in one kind of week: "Q1" for week A, "Q2"
// for the other. It stays "Q" for weeks A and B together, or when the base has no alternation with
// the wanted code. `remplace` tells the caller to take the numerator from the other alternation
// too.
std::string CodeAlternanceEnvoye(std::string_view code, std::uint8_t semaine, bool& remplace) {
  remplace = false;
  if (code != "Q" || semaine == WinFrequence::SemaineAB) return std::string(code);
  const std::string voulu = semaine == WinFrequence::SemaineA ? "Q1" : "Q2";
  TGardePosition garde(WinAlternance::Unite());
  if (!WinAlternance::AllerALAlternanceDeCode(voulu)) return std::string(code);
  remplace = true;
  return voulu;
}

// ---- The files --------------------------------------------------------------

namespace {

// Walks a list of record numbers as a write's callback: `ecrire` fills the
// record of each (answers false to leave it out).
TRappelDBase Enregistrements(std::vector<std::uint32_t> numeros,
                             std::function<bool(TFichierDBase&, std::uint32_t)> ecrire) {
  // The position and the list are held by shared pointers, so copies of the callback made on the
  // way go on from the same place instead of starting again.
  auto i = std::make_shared<std::size_t>(0);
  auto liste = std::make_shared<std::vector<std::uint32_t>>(std::move(numeros));
  return [i, liste, ecrire = std::move(ecrire)](TFichierDBase& f) {
    // Answering false means that a record was filled, true that the list is finished. A number
    // left out by `ecrire` moves on to the next one within the same call, so it leaves no blank
    // record.
    while (*i < liste->size())
      if (ecrire(f, (*liste)[(*i)++])) return false;
    return true;
  };
}

// The one place that decides the written name of a group: its GEP name if linked, else its code,
// on eight characters. The group, class and service files and the final renaming go through it, so
// their codes agree.
std::string CodeEcritDuGroupe(std::uint32_t g) {
  const std::string nom = NomGroupeGEPLie(g);
  return nom.empty() ? codesGroupes.CodeEcrit(g) : nom.substr(0, 8);
}

// Returns the groups really written, so that EcrireGPD makes no line for another group and the
// final renaming touches these alone.
std::vector<std::uint32_t> EcrireGRO(TJeuFichiers& jeu, std::uint8_t genre, std::uint8_t niveau, bool multi) {
  std::vector<std::uint32_t> groupes;
  {
    TGardePosition garde(WinGroupe::Unite());
    for (auto c = WinGroupe::Unite().Vue().Curseur(0); c.Suivant();) {
      if (!WinGroupe::Unite().AllerA(c.Numero()) ||
          WinRessource::EstRessourceParDefaut(TGenreRessource::Groupe, true))
        continue;
      // A group with neither code nor GEP name is left out; it is one of those named to the user
      // at the end.
      if (GroupeCourantExporte(multi) && (codesGroupes.ACode(c.Numero()) || !NomGroupeGEPLie(c.Numero()).empty()))
        groupes.push_back(c.Numero());
    }
  }
  jeu.Ecrire("Y_GRO.DBF", ColonnesGRO(genre, niveau),
             Enregistrements(groupes, [genre](TFichierDBase& f, std::uint32_t g) {
               // The column holds two digits: a larger head count would stop the
               // whole export.
               const double effectif =
                   std::min<std::uint32_t>(WinEffectif::EffectifRessource(TGenreRessource::Groupe, g), 99);
               DBase::EcrireChaineDBase(f, "GROCOD", CodeEcritDuGroupe(g));
               if (genre == 3) {
                 DBase::EcrireNombreDBase(f, "GROEFDC", effectif);
               } else {
                 DBase::EcrireNombreDBase(f, "GROEFF", effectif);
                 const std::uint32_t gep = WinGroupe::Unite().Vue()[g].GroupeGEP;
                 if (genre == 5 && gep != 0)
                   if (const TGroupeGEP* r = WinGroupeGEP::Unite().Vue().Si(gep))
                     DBase::EcrireChaineDBase(f, "GROANFF", r->ANFF.vue());
               }
               return true;
             }));
  return groupes;
}

// One line of "Y_GPD.DBF": a group, one of the classes it is made of, and
// the head count of its components in that class.
struct TLigneGPD {
  std::uint32_t Groupe = 0, Classe = 0;
  std::int64_t Effectif = 0;
};

std::vector<TLigneGPD> LignesGPD(const std::vector<std::uint32_t>& groupes, bool multi) {
  namespace GC = WinRelationGroupeComposante;
  const std::uint32_t etab = WinEtablissement::NumeroEtablissementCourant();
  // A sorted copy for the search by halves. The lines themselves follow the order of `groupes`,
  // the same as in the group file.
  std::vector<std::uint32_t> tries = groupes;
  std::sort(tries.begin(), tries.end());
  std::map<std::uint32_t, std::map<std::uint32_t, std::int64_t>> parGroupe;  // group -> class -> head count
  for (auto l = GC::Unite().Vue().Curseur(GC::IndexComposante); l.Suivant();) {
    if (!std::binary_search(tries.begin(), tries.end(), l->Groupe)) continue;
    std::uint32_t classe = l->Composante;
    TGenreRessource genre = TGenreRessource::Classe;
    // A part of a class is counted under its class, so parts of 14 and 13 pupils of one class make
    // a single line of 27. A link to a part that no longer exists is ignored.
    if (l->GenreComposante == 3) {
      const TPartieDeClasse* p = WinPartieDeClasse::Unite().Vue().Si(l->Composante);
      if (!p) continue;
      classe = p->Classe;
      genre = TGenreRessource::PartieDeClasse;
    }
    parGroupe[l->Groupe][classe] += WinEffectif::EffectifRessource(genre, l->Composante);
  }
  std::vector<TLigneGPD> lignes;
  for (const std::uint32_t g : groupes) {
    const auto i = parGroupe.find(g);
    if (i == parGroupe.end()) continue;
    for (const auto& [classe, effectif] : i->second) {
      const TClasse* c = WinClasse::Unite().Vue().Si(classe);
      // A class of another establishment is GEP's business elsewhere: it
      // gets no line rather than a blank one.
      if (!c || (multi && c->Etablissement != etab)) continue;
      lignes.push_back({g, classe, effectif});
    }
  }
  return lignes;
}

void EcrireGPD(TJeuFichiers& jeu, std::uint8_t genre, std::uint8_t niveau, const std::vector<std::uint32_t>& groupes,
               bool multi) {
  auto lignes = std::make_shared<std::vector<TLigneGPD>>(LignesGPD(groupes, multi));
  std::vector<std::uint32_t> rangs(lignes->size());
  // Enregistrements walks numbers, so the lines are passed by their rank in a shared list.
  // EcrireCOU and EcrireLignes do the same.
  for (std::uint32_t i = 0; i < rangs.size(); ++i) rangs[i] = i;
  jeu.Ecrire("Y_GPD.DBF", ColonnesGPD(genre, niveau), Enregistrements(rangs, [lignes, genre](TFichierDBase& f, std::uint32_t i) {
    const TLigneGPD& l = (*lignes)[i];
    const TClasse& c = WinClasse::Unite().Vue()[l.Classe];
    // The name of the linked GEP division comes first, then the division name noted on the class,
    // then the name of the class itself. The column holds five characters, hence the cut below.
    std::string division = c.NomDivisionGEP.size() ? c.NomDivisionGEP.str() : c.Nom.str();
    if (const TDivisionGEP* d = c.DivisionGEP ? WinDivisionGEP::Unite().Vue().Si(c.DivisionGEP) : nullptr)
      division = d->Nom.str();
    DBase::EcrireChaineDBase(f, "GROCOD", CodeEcritDuGroupe(l.Groupe));
    DBase::EcrireChaineDBase(f, "DIVCOD", division.substr(0, 5));
    if (genre == 3) {
      DBase::EcrireNombreDBase(f, "GPDEFPR", 0);
      DBase::EcrireNombreDBase(f, "GPDEFCO", 0);
      DBase::EcrireNombreDBase(f, "GPDEFDC", static_cast<double>(std::min<std::int64_t>(l.Effectif, 99)));
    } else {
      DBase::EcrireNombreDBase(f, "DIVEFF", static_cast<double>(std::min<std::int64_t>(l.Effectif, 99)));
    }
    return true;
  }));
}

void EcrireSAL(TJeuFichiers& jeu) {
  std::vector<std::uint32_t> salles;
  // Rooms without code are passed over: the groups of rooms, the rooms not exported and those that
  // ran out of variants.
  for (auto c = WinSalle::Unite().Vue().Curseur(0); c.Suivant();)
    if (codesSalles.ACode(c.Numero())) salles.push_back(c.Numero());
  jeu.Ecrire("Y_SAL.DBF", ColonnesSAL(), Enregistrements(salles, [](TFichierDBase& f, std::uint32_t s) {
               const std::string code = codesSalles.Code(s), nom = codesSalles.Nom(s);
               DBase::EcrireChaineDBase(f, "SALCOD", code);
               DBase::EcrireNombreDBase(f, "SALCAP", 0);
               // The name is sent only when the code differs from it: "SALLE12" under code "SALLE"
               // has a comment, "B12" has an empty one.
               DBase::EcrireChaineDBase(f, "SALCOM", nom != code ? nom.substr(0, 20) : std::string());
               return true;
             }));
}

// The code under which a service's resource is sent, and its kind letter.
std::string CodeRessourceService(const WinServi::TServiceGEP& s) {
  // The kind tells which table `Division` points into, so the number means nothing without it. A
  // record that no longer exists gives an empty code. The name comes back whole and the callers
  // cut it to the eight characters of ELSTCO.
  switch (s.GenreDivision) {
    case WinServi::DivisionGroupe:
      return WinGroupe::Unite().Existe(s.Division) ? CodeEcritDuGroupe(s.Division) : std::string();
    case WinServi::DivisionClasse: {
      const TClasse* c = WinClasse::Unite().Vue().Si(s.Division);
      if (!c) return {};
      if (const TDivisionGEP* d = c->DivisionGEP ? WinDivisionGEP::Unite().Vue().Si(c->DivisionGEP) : nullptr)
        return d->Nom.str();
      return c->Nom.str();
    }
    case WinServi::DivisionGroupeGEP: {
      const TGroupeGEP* g = WinGroupeGEP::Unite().Vue().Si(s.Division);
      return g ? g->Nom.str() : std::string();
    }
    default: {
      const TDivisionGEP* d = WinDivisionGEP::Unite().Vue().Si(s.Division);
      return d ? d->Nom.str() : std::string();
    }
  }
}

// The service records that are written: those with a GEP subject and a
// resource.
std::vector<std::uint32_t> ServicesEcrits() {
  std::vector<std::uint32_t> n;
  // Services are numbered from 1. The list comes out in rising order, which CoursEnvoyes needs for
  // its search by halves.
  for (std::uint32_t i = 1; i <= WinServi::NombreServicesGEP(); ++i) {
    const WinServi::TServiceGEP& s = WinServi::ServiceGEP(i);
    if (s.MatiereGEP != 0 && WinMatiereGEP::Unite().Vue().Si(s.MatiereGEP) && s.Division != 0) n.push_back(i);
  }
  return n;
}

void EcrireMEN(TJeuFichiers& jeu, std::uint8_t niveau) {
  const std::uint32_t etab = WinEtablissement::NumeroEtablissementCourant();
  const bool court = CourtGEP(niveau);
  jeu.Ecrire("Y_MEN.DBF", ColonnesMEN(niveau), Enregistrements(ServicesEcrits(), [=](TFichierDBase& f, std::uint32_t i) {
    const WinServi::TServiceGEP& s = WinServi::ServiceGEP(i);
    DBase::EcrireChaineDBase(f, "MENNUM", NumeroService(s));
    DBase::EcrireChaineDBase(f, "MATIMN", WinMatiereGEP::Unite().Vue()[s.MatiereGEP].Code.vue());
    if (niveau == 5 || niveau == 7) {
      static constexpr const char* lettres[] = {"", "S", "O", "F", "N", "X"};
      // The value serves as an index in the table, so values above 5 are caught and give an empty
      // text.
      DBase::EcrireChaineDBase(f, "PRGELE", s.ModaliteDElection <= 5 ? lettres[s.ModaliteDElection] : "");
    }
    if (const TModaliteGEP* m = s.ModaliteGEP ? WinModaliteGEP::Unite().Vue().Si(s.ModaliteGEP) : nullptr)
      DBase::EcrireChaineDBase(f, "MOCOCO", m->Code.vue());
    DBase::EcrireChaineDBase(f, "ELSTCO", CodeRessourceService(s).substr(0, 8));
    DBase::EcrireChaineDBase(f, "ELSTTY",
                             s.GenreDivision == WinServi::DivisionGroupe || s.GenreDivision == WinServi::DivisionGroupeGEP
                                 ? "G"
                                 : "D");
    // A service without teacher, or whose teacher has no GEP counterpart, is still written, with
    // NUMIND left unfilled.
    const std::uint32_t pg = s.Professeur ? WinRelationProfesseurProfesseurGEP::ProfesseurGEPDeProfesseur(s.Professeur, etab) : 0;
    if (const TProfesseurGEP* p = pg ? WinProfesseurGEP::Unite().Vue().Si(pg) : nullptr)
      DBase::EcrireChaineDBase(f, "NUMIND", p->NumeroIndividu.vue());
    if (!court && s.Apparie != 0)
      if (const TServiceGEP* g = WinServiceGEP::Unite().Vue().Si(s.Apparie))
        DBase::EcrireChaineDBase(f, "AINIGR", g->NumeroAgent.vue());
    DBase::EcrireNombreDBase(f, "MENHEN", HeuresDeDemiPlaces(s.TotalDivision));
    if (!court) DBase::EcrireChaineDBase(f, "MENPAR", s.DureeHebdomadaire != s.TotalDivision ? "P" : "");
    DBase::EcrireNombreDBase(f, "MENHAG", HeuresDeDemiPlaces(s.DureeHebdomadaire));
    if (!court) DBase::EcrireNombreDBase(f, "MENHCO", HeuresDeDemiPlaces(s.DureePlacee));
    // The weighting is the part beyond the weekly duration: 8 weighted half places against 6 give
    // 2, or 1 hour with one place an hour. The difference is taken in 64-bit signed numbers, so a
    // weighting below the duration becomes negative and is written as 0.
    DBase::EcrireNombreDBase(f, "MENHPO",
                             HeuresDeDemiPlaces(static_cast<std::int64_t>(s.DureePonderee) - s.DureeHebdomadaire));
    return true;
  }));
}

// One line of "Y_COU.DBF": a place of a course.
struct TLigneCOU {
  std::uint32_t Cours = 0, Service = 0;
  std::int32_t Place = 0;
  std::string Sequence;
};

// The courses whose places are sent: placed, of one teacher of one
// occurrence, neither parent nor council; for kind 3 also of the
// establishment and of a GEP alternation.
std::vector<std::uint32_t> CoursEnvoyes(bool genre3) {
  std::vector<std::uint32_t> ecrits = ServicesEcrits();
  std::vector<std::uint32_t> cours;
  TGardePosition garde(WinCours::Unite());
  for (auto c = WinCours::Unite().Vue().Curseur(0); c.Suivant();) {
    const TCours& k = *c;
    const std::uint32_t service = WinServi::ServiceGEPDuCours(c.Numero());
    // Courses without a service, or whose service gets no line, are dropped: their lines would
    // refer to a number missing from the service file.
    if (service == 0 || !std::binary_search(ecrits.begin(), ecrits.end(), service)) continue;
    if (k.Etat != WinCours::Impose && k.Etat != WinCours::ToujoursPose && k.Etat != WinCours::Pose) continue;
    if (k.Parente == WinCours::CoursPereDeFils || k.StatutCours == WinCours::ConseilDeClasse) continue;
    // From here on the questions are put to the current course, so the move must succeed first.
    if (!WinCours::AllerAuCours(c.Numero())) continue;
    if (genre3 && !WinCours::CoursCourantDeLEtablissementCourant(true)) continue;
    const std::vector<std::uint32_t> profs = RC::RelationsDuCours(c.Numero(), RC::Professeur);
    // Exactly one teacher is asked for, as a line can name one. The next test also drops a teacher
    // record standing for several people.
    if (profs.size() != 1) continue;
    if (WinRessource::NombreDOccurencesRessource(TGenreRessource::Professeur, RC::RessourceRelation(profs[0])) != 1)
      continue;
    if (genre3) {
      // Alternation 1 counts as none, as in the search for courses without alternation. The code
      // must also exist on the GEP side, otherwise the course is not sent.
      const TAlternance* alt = k.Alternance > 1 ? WinAlternance::Unite().Vue().Si(k.Alternance) : nullptr;
      if (!alt) continue;
      TGardePosition g(WinAlternanceGEP::Unite());
      if (!WinAlternanceGEP::AllerALAlternanceGEPDeCode(alt->Code.vue())) continue;
    }
    // The second kind sends the courses of the period asked for only.
    if (!genre3 && !WinCours::Unite().Tampon()->DansDomaine) continue;
    // Raises a flag and nothing more: the course is still sent. Once one such course is found the
    // test is not repeated.
    if (!CoursNonConforme && WinGEP::CoursCourantNonConformeAuxMEFS()) CoursNonConforme = true;
    cours.push_back(c.Numero());
  }
  return cours;
}

void EcrireCOU5(TJeuFichiers& jeu) {
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  std::vector<std::uint32_t> cours = CoursEnvoyes(false);
  // The first line tells the grid: places per day and per hour.
  cours.insert(cours.begin(), 0);
  // Pads with zeros on the left and does not cut: 7 on three digits gives "007", 1234 stays whole.
  const auto chiffres = [](std::int64_t n, std::size_t largeur) {
    std::string t = std::to_string(n);
    if (t.size() < largeur) t.insert(0, largeur - t.size(), '0');
    return t;
  };
  const std::uint32_t etab = WinEtablissement::NumeroEtablissementCourant();
  jeu.Ecrire("Y_COU.DBF", ColonnesCOU5(), Enregistrements(cours, [&infos, chiffres, etab](TFichierDBase& f, std::uint32_t c) {
    // Keeps the division below from failing on a base without a grid.
    const std::int32_t parJour = infos.PlacesParJour > 0 ? infos.PlacesParJour : 1;
    if (c == 0) {
      DBase::EcrireChaineDBase(f, "COUSEQ", chiffres(infos.PlacesParJour, 3));
      DBase::EcrireChaineDBase(f, "COUNBSQ", chiffres(infos.PlacesParHeure, 2));
      return true;
    }
    const TCours& k = WinCours::Unite().Vue()[c];
    const WinServi::TServiceGEP& s = WinServi::ServiceGEP(WinServi::ServiceGEPDuCours(c));
    TGardePosition garde(WinCours::Unite());
    // The place of the current course is preferred; the one stored in the record serves if the
    // course cannot be reached.
    const std::int32_t place = WinCours::AllerAuCours(c) ? WinCours::PlaceCoursCourant() : k.Place;
    // Days count from 1 and places within the day from 0: with ten places a day, place 23 is day
    // "3", place "003".
    DBase::EcrireChaineDBase(f, "COUJOU", std::to_string(place / parJour + 1));
    DBase::EcrireChaineDBase(f, "COUSEQ", chiffres(place % parJour, 3));
    DBase::EcrireChaineDBase(f, "COUNBSQ", chiffres(k.Duree, 2));
    DBase::EcrireChaineDBase(f, "MATIMN", WinMatiereGEP::Unite().Vue()[s.MatiereGEP].Code.vue());
    if (const TModaliteGEP* m = s.ModaliteGEP ? WinModaliteGEP::Unite().Vue().Si(s.ModaliteGEP) : nullptr)
      DBase::EcrireChaineDBase(f, "MOCOCO", m->Code.vue());
    DBase::EcrireChaineDBase(f, "ELSTCO", CodeRessourceService(s).substr(0, 8));
    DBase::EcrireChaineDBase(f, "ELSTTY",
                             s.GenreDivision == WinServi::DivisionGroupe || s.GenreDivision == WinServi::DivisionGroupeGEP
                                 ? "G"
                                 : "D");
    const std::uint32_t pg =
        s.Professeur ? WinRelationProfesseurProfesseurGEP::ProfesseurGEPDeProfesseur(s.Professeur, etab) : 0;
    if (const TProfesseurGEP* p = pg ? WinProfesseurGEP::Unite().Vue().Si(pg) : nullptr)
      DBase::EcrireChaineDBase(f, "NUMIND", p->NumeroIndividu.vue());
    const std::vector<std::uint32_t> salles = RC::RelationsDuCours(c, RC::Salle);
    // The line has a single room column, so a course with several rooms goes out without one.
    if (salles.size() == 1) DBase::EcrireChaineDBase(f, "SALCOD", codesSalles.Code(RC::RessourceRelation(salles[0])));
    return true;
  }));
}

std::vector<TLigneCOU> LignesCOU() {
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  std::vector<TLigneCOU> lignes;
  TGardePosition garde(WinCours::Unite());
  // Sunday is day 1 of the week; index 0 is the base's first day.
  const auto estDimanche = [&](std::int32_t place) {
    const int indice = WinJoursOuvres::IndiceDuJourDeLaPlace(place);
    // With a week starting on Monday, day 2, the base's index 6 gives (2 - 1 + 6) % 7 = 0 and is
    // the Sunday. SequencesCours leaves those places out.
    return (infos.PremierJourDeLaSemaine - 1 + indice) % 7 == 0;
  };
  for (const std::uint32_t c : CoursEnvoyes(true)) {
    // The place and the duration are read from the current course, so one that cannot be reached
    // gives no line.
    if (!WinCours::AllerAuCours(c)) continue;
    const std::uint32_t service = WinServi::ServiceGEPDuCours(c);
    for (const TSequenceCours& s : SequencesCours(WinCours::PlaceCoursCourant(), WinCours::Unite().Tampon()->Duree,
                                                  infos.PlacesParJour, infos.PlacesParHeure, infos.HeuresParJour,
                                                  estDimanche))
      lignes.push_back({c, service, s.Place, s.Sequence});
  }
  return lignes;
}

void EcrireCOU(TJeuFichiers& jeu, std::uint8_t niveau) {
  const bool court = CourtGEP(niveau);
  auto lignes = std::make_shared<std::vector<TLigneCOU>>(LignesCOU());
  std::vector<std::uint32_t> rangs(lignes->size());
  for (std::uint32_t i = 0; i < rangs.size(); ++i) rangs[i] = i;
  jeu.Ecrire("Y_COU.DBF", ColonnesCOU(niveau), Enregistrements(rangs, [lignes, court](TFichierDBase& f, std::uint32_t i) {
    const TLigneCOU& l = (*lignes)[i];
    const TCours& k = WinCours::Unite().Vue()[l.Cours];
    // Read by index without a test, as CoursEnvoyes keeps for this kind only courses whose
    // alternation exists.
    const TAlternance* alt = &WinAlternance::Unite().Vue()[k.Alternance];
    std::uint8_t semaine = k.Periode;
    {
      TGardePosition garde(WinCours::Unite());
      // The kind of week worked out for the current course takes precedence over the period stored
      // in its record.
      if (WinCours::AllerAuCours(l.Cours)) semaine = WinCours::SemaineCoursCourant();
    }
    bool remplace = false;
    const std::string code = CodeAlternanceEnvoye(alt->Code.vue(), semaine, remplace);
    // The numerator must go with the code that is sent: when "Q" became "Q1", ALTNUM is that of
    // "Q1".
    if (remplace) {
      TGardePosition garde(WinAlternance::Unite());
      if (WinAlternance::AllerALAlternanceDeCode(code))
        alt = &WinAlternance::Unite().Vue()[WinAlternance::Unite().NumeroCourant()];
    }
    DBase::EcrireChaineDBase(f, "MENNUM", NumeroService(WinServi::ServiceGEP(l.Service)));
    DBase::EcrireChaineDBase(f, "COUJOU", std::to_string(WinJoursOuvres::IndiceDuJourDeLaPlace(l.Place) + 1));
    DBase::EcrireChaineDBase(f, "COUSEQ", l.Sequence);
    DBase::EcrireChaineDBase(f, "ALTCOD", code);
    // The column has two digits, so a larger numerator is written as 99.
    DBase::EcrireNombreDBase(f, "ALTNUM", static_cast<double>(std::min<std::uint32_t>(alt->Numerateur, 99)));
    const std::vector<std::uint32_t> salles = RC::RelationsDuCours(l.Cours, RC::Salle);
    if (salles.size() == 1) DBase::EcrireChaineDBase(f, "SALCOD", codesSalles.Code(RC::RessourceRelation(salles[0])));
    if (!court) {
      DBase::EcrireChaineDBase(f, "COUSED", "01");
      DBase::EcrireChaineDBase(f, "COUSEF", "36");
    }
    return true;
  }));
}

// The individual number of a teacher's GEP teacher in the establishment, when
// the teacher is exported (empty otherwise).
std::string NumeroIndividuExporte(std::uint32_t professeur, bool multi) {
  const std::uint32_t etab = WinEtablissement::NumeroEtablissementCourant();
  // ProfesseurCourantExporte looks at the current teacher, hence the move before it and the guard
  // around it. The writers of both teacher files skip the teacher on an empty answer.
  TGardePosition garde(WinProfesseur::Unite());
  if (professeur == 0 || !WinProfesseur::Unite().AllerA(professeur) || !ProfesseurCourantExporte(multi)) return {};
  const std::uint32_t pg = WinRelationProfesseurProfesseurGEP::ProfesseurGEPDeProfesseur(professeur, etab);
  const TProfesseurGEP* g = pg ? WinProfesseurGEP::Unite().Vue().Si(pg) : nullptr;
  return g ? g->NumeroIndividu.str() : std::string();
}

// A line ready to be written: texts by column name, and one number whose column stays null when
// there is none. The column names are kept as pointers, so they must be literals or live until the
// file is written.
struct TLigneTexte {
  std::vector<std::pair<const char*, std::string>> Textes;
  double Nombre = 0;
  const char* ChampNombre = nullptr;
};

void EcrireLignes(TJeuFichiers& jeu, const char* nom, const std::vector<TColonneGEP>& colonnes,
                  std::vector<TLigneTexte> lignes) {
  auto l = std::make_shared<std::vector<TLigneTexte>>(std::move(lignes));
  std::vector<std::uint32_t> rangs(l->size());
  for (std::uint32_t i = 0; i < rangs.size(); ++i) rangs[i] = i;
  jeu.Ecrire(nom, colonnes, Enregistrements(rangs, [l](TFichierDBase& f, std::uint32_t i) {
    for (const auto& [champ, texte] : (*l)[i].Textes) DBase::EcrireChaineDBase(f, champ, texte);
    if ((*l)[i].ChampNombre) DBase::EcrireNombreDBase(f, (*l)[i].ChampNombre, (*l)[i].Nombre);
    return true;
  }));
}

// The main teachers of the divisions, each with the first MEFSTAT4 code of
// the division's formations; one line per teacher and division.
void EcrirePPD(TJeuFichiers& jeu, bool multi) {
  std::vector<TLigneTexte> lignes;
  // Teacher and division already written. Two classes linked to the same division with the same
  // main teacher give one line, and a teacher entered as both first and second keeps the first.
  std::set<std::pair<std::string, std::uint32_t>> vus;
  for (auto c = WinClasse::Unite().Vue().Curseur(0); c.Suivant();) {
    const TDivisionGEP* d = c->DivisionGEP ? WinDivisionGEP::Unite().Vue().Si(c->DivisionGEP) : nullptr;
    if (!d) continue;
    std::string mef;
    // Stops at the first formation of the division whose MEFSTAT4 code is known to its table.
    // Without one the class gives no line.
    for (auto r = WinRelationDivisionMEFGEP::Unite().Vue().Curseur(0); r.Suivant() && mef.empty();) {
      if (r->DivisionGEP != c->DivisionGEP) continue;
      const TMEFGEP* m = WinMEFGEP::Unite().Vue().Si(r->MEFGEP);
      if (m && !m->CodeMEFStat4.empty() && WinMEFStat4GEP::NumeroMEFStat4GEPDeCode(m->CodeMEFStat4.vue()) != 0)
        mef = m->CodeMEFStat4.str();
    }
    if (mef.empty()) continue;
    const std::pair<std::uint32_t, const char*> profs[] = {{c->ProfPrincipal, "1"}, {c->ProfPrincipal2, "2"}};
    for (const auto& [prof, ordre] : profs) {
      const std::string numero = NumeroIndividuExporte(prof, multi);
      if (numero.empty() || !vus.emplace(numero, c->DivisionGEP).second) continue;
      lignes.push_back({{{"NUMIND", numero}, {"DIVCOD", d->Nom.str().substr(0, 5)}, {"MEFST4", mef}, {"DIVORD", ordre}}});
    }
  }
  EcrireLignes(jeu, "Y_PPD.DBF", ColonnesPPD(), std::move(lignes));
}

// The allowances "110" and "6312" of the teachers: the first of a teacher's
// links that has one, its minutes as hours.
void EcrireVSD(TJeuFichiers& jeu, bool multi) {
  std::vector<TLigneTexte> lignes;
  for (auto p = WinProfesseur::Unite().Vue().Curseur(0); p.Suivant();) {
    const std::string numero = NumeroIndividuExporte(p.Numero(), multi);
    if (numero.empty()) continue;
    WinRelationProfAHE::ParcourirAHEDeProfesseur(p.Numero(), [&] {
      const TRelationProfAHE& l = *WinRelationProfAHE::Unite().Tampon();
      const TAHE* a = WinAHE::Unite().Vue().Si(l.AHE);
      if (!a || (a->Code.vue() != "110" && a->Code.vue() != "6312")) return false;
      TLigneTexte t{{{"NUMIND", numero}, {"VSERCO", a->Code.str().substr(0, 3)}}, 0, "VSDNBU"};
      // Minutes become hours rounded to the two decimals of the column: 50 minutes give 0.83, 90
      // give 1.5.
      t.Nombre = std::round(l.DureeAHE / 60.0 * 100.0) / 100.0;
      lignes.push_back(std::move(t));
      // Ends the walk, so a teacher has at most one line; the false above lets it go on to the
      // next link.
      return true;
    });
  }
  EcrireLignes(jeu, "Y_VSD.DBF", ColonnesVSD(), std::move(lignes));
}

void EcrireALT(TJeuFichiers& jeu, std::uint8_t niveau) {
  std::vector<std::uint32_t> alternances;
  bool premiere = true;
  for (auto c = WinAlternance::Unite().Vue().Curseur(0); c.Suivant();) {
    // The first record of the table is left out, in line with the tests elsewhere that take
    // alternation 1 as none.
    if (!premiere) alternances.push_back(c.Numero());
    premiere = false;
  }
  std::int32_t semainesGEP = 0;
  bool constante = false;
  if (auto c = WinConstanteGEP::Unite().Vue().Curseur(0); c.Suivant()) {
    constante = true;
    semainesGEP = c->NombreSemaines;
  }
  const std::int32_t semaines = WinPreference::InfosBaseCourante().DenominateurAlternance;
  jeu.Ecrire("Y_ALT.DBF", ColonnesALT(niveau),
             Enregistrements(alternances, [=](TFichierDBase& f, std::uint32_t a) {
               const TAlternance& alt = WinAlternance::Unite().Vue()[a];
               std::int64_t numerateur = alt.Numerateur;
               // The numerator is held to the number of weeks in GEP: 36 becomes 35 when GEP has
               // 35. Without a constant record it goes out as it is.
               if (constante && semainesGEP < numerateur) numerateur = semainesGEP;
               DBase::EcrireChaineDBase(f, "ALTCOD", alt.Code.vue());
               std::int64_t num = numerateur;
               TGardePosition garde(WinAlternanceGEP::Unite());
               // The labels come from the GEP alternation of the same code; without one, the line
               // holds just the code and the number.
               if (WinAlternanceGEP::AllerALAlternanceGEPDeCode(alt.Code.vue())) {
                 const TAlternanceGEP& g = *WinAlternanceGEP::Unite().Tampon();
                 DBase::EcrireChaineDBase(f, "ALTLIC", g.Libelle.vue());
                 DBase::EcrireChaineDBase(f, "ALTLIL", g.LibelleLong.vue());
                 if (!CourtGEP(niveau)) DBase::EcrireChaineDBase(f, "ALTCOF", g.Cof.vue());
                 // For code "H" the number of weeks of the GEP alternation replaces the numerator
                 // when it differs from that of the base.
                 if (alt.Code.vue() == "H" && constante && g.NombreSemaines != semaines) num = g.NombreSemaines;
               }
               DBase::EcrireNombreDBase(f, "ALTNUM", static_cast<double>(num));
               return true;
             }));
}

}  // namespace

namespace {

// One file written under its wait window ("Ecriture du fichier Y_GRO.DBF").
void SousPatience(const char* nom, const std::function<void()>& ecrire) {
  Patienc2::ExecuterAvecPatience(Traduction::TraduireFormat("DBFDeVIZEcritureFichier_S", std::string(nom)), ecrire);
}

// What the correspondence run with services leaves for the export to
// write from, given back once: the distribution of the courses into their
// shares taken back (unless the wizard around the export still holds it),
// then the course compaction it suspended resumed with the courses
// compacted; at the end of the export, or whatever ends it earlier (a
// refused check, an error), so that neither outlives an export.
class TRepriseCompactage {
 public:
  // Notes the suspension level on entry, so the object must be created before CorrespondanceGEP,
  // which may raise it.
  TRepriseCompactage() : niveau_(WinCompactageCours::NiveauSuspension) {}
  ~TRepriseCompactage() { Reprendre(); }
  TRepriseCompactage(const TRepriseCompactage&) = delete;
  TRepriseCompactage& operator=(const TRepriseCompactage&) = delete;
  void Reprendre() {
    if (repris_) return;
    // Set before the work, so the destructor does not start it again after a direct call or an
    // error on the way.
    repris_ = true;
    distribution_.Liberer();
    // Resumes only if the level has risen since the object was created; a suspension already in
    // force before the export is left to whoever asked for it.
    if (WinCompactageCours::NiveauSuspension > niveau_) WinExpor::RecompacterCours();
  }

 private:
  int niveau_;
  bool repris_ = false;
  VizDeGEP::TDistributionDesServices distribution_;
};

// The courses without alternation extracted, over the whole year, in place
// of what was extracted.
void ExtraireCoursSansAlternance() {
  // The whole year is selected before the extraction, so that courses outside the displayed period
  // are part of it.
  WinDomaine::PeriodeSelectionnee = WinPeriode::NumeroPeriodeAnneeComplete();
  WinAffDomaine::ChangerDomaineAffichage();
  WinExtra::DefinirExtractionTousCours(false);
  WinExtra::ExtraireListeCours(coursSansAlternance);
  UniteTable::SignalerBaseModifiee();
}

}  // namespace

bool EcrireFichiersGEP(const std::string& dossier, std::uint32_t periode) {
  // These flags are shared with the caller and raised along the way but not lowered, so a run must
  // start from a clear state.
  ErreurEcriture = GroupeDeSalles = NomGroupeModifie = NomSalleModifie = CoursNonConforme = false;
  coursSansAlternance.clear();
  // Copied before the correspondence and the compaction touch the courses. It is put back on the
  // refusals and at the end, unless the extraction takes its place.
  const WinAffCours::TListeCours selection = WinAffCours::CopierSelectionCours();
  TRepriseCompactage compactage;
  VizDeGEP::CorrespondanceGEP(true, true);
  if (!ControlerConformiteGEP()) {
    WinAffCours::SelectionnerCours(selection);
    return false;
  }
  // "MENNUM" holds "Y" and four digits: a service numbered past 9999 would
  // be cut into another's number.
  std::int32_t tropGrands = 0;
  for (const std::uint32_t i : ServicesEcrits()) {
    const WinServi::TServiceGEP& s = WinServi::ServiceGEP(i);
    // Paired services go out under the number GEP gave them, so only the others can run out of
    // digits.
    if (s.Apparie == 0 && s.NumeroOrdre > 9999) ++tropGrands;
  }
  if (tropGrands > 0) {
    Informer(Traduction::TraduireFormat("DBFDeVIZNumeroServiceTropGrand_D", tropGrands),
             Traduction::Traduire("DBFDeVIZTransfertImpossible"));
    WinAffCours::SelectionnerCours(selection);
    return false;
  }
  CreerTablesCodes();
  CalculerCodesGroupes();
  CalculerCodesSalles();
  const std::uint8_t genre = GEPStruc::DispositionGEP;
  const std::uint8_t niveau = WinPreference::InfosBaseCourante().FormatGEP;
  const bool multi = WinEtablissement::EstMultiEtablissement();
  // For kind 5 the visibility is set to the wanted period, 0 meaning the whole year, and
  // CoursEnvoyes reads it. Otherwise the courses without alternation are listed for the closing
  // question.
  if (genre == 5)
    WinAffDomaine::ActualiserVisibiliteDesCoursPourPeriode(periode != 0 ? periode
                                                                        : WinPeriode::NumeroPeriodeAnneeComplete());
  else
    ListerCoursSansAlternance(coursSansAlternance);
  // Declared outside the try so that it is still there to be abandoned after a failure. Should
  // another kind of error leave the function, its destructor removes the work files.
  TJeuFichiers jeu(dossier);
  std::vector<std::uint32_t> groupes;
  try {
    // Comes first because EcrireGPD needs the list of groups written.
    SousPatience("Y_GRO.DBF", [&] { groupes = EcrireGRO(jeu, genre, niveau, multi); });
    SousPatience("Y_GPD.DBF", [&] { EcrireGPD(jeu, genre, niveau, groupes, multi); });
    SousPatience("Y_SAL.DBF", [&] { EcrireSAL(jeu); });
    if (genre == 3) {
      SousPatience("Y_ALT.DBF", [&] { EcrireALT(jeu, niveau); });
      SousPatience("Y_MEN.DBF", [&] { EcrireMEN(jeu, niveau); });
      SousPatience("Y_COU.DBF", [&] { EcrireCOU(jeu, niveau); });
      if (niveau == 7) {
        SousPatience("Y_PPD.DBF", [&] { EcrirePPD(jeu, multi); });
        SousPatience("Y_VSD.DBF", [&] { EcrireVSD(jeu, multi); });
      }
    } else {
      SousPatience("Y_COU.DBF", [&] { EcrireCOU5(jeu); });
    }
    // Reached only when the whole set was written; until then the previous files have not been
    // touched.
    if (!jeu.Remplacer()) ErreurEcriture = true;
  } catch (const EDBError&) {
    ErreurEcriture = true;
  }
  bool extraire = false;
  if (ErreurEcriture) {
    jeu.Abandonner();
    Informer(Traduction::TraduireFormat("DBFDeVIZEcritureImpossible_S", dossier));
  } else {
    if (!groupesSansCode.empty()) Informer(Traduction::TraduireFormat("DBFDeVIZGroupesSansCode_S", Joindre(groupesSansCode)));
    if (!sallesSansCode.empty()) Informer(Traduction::TraduireFormat("DBFDeVIZSallesSansCode_S", Joindre(sallesSansCode)));
    // Once the files are in place, the groups take the names GEP knows them
    // by, through their setter (refused, as any rename, for a name taken).
    if (RenommerRessourcesGEP) {
      TGardePosition garde(WinGroupe::Unite());
      for (const std::uint32_t g : groupes) {
        // Reads the code tables, so it must come before LibererTablesCodes.
        const std::string code = CodeEcritDuGroupe(g);
        if (WinGroupe::Unite().Vue()[g].Nom.vue() != code && WinGroupe::AllerAuGroupe(g))
          WinGroupe::ModifierNomGroupeCourant(code);
      }
    }
    // The count of courses without alternation is passed for kind 3 alone, so the other layouts
    // never lead to the question about extracting them.
    extraire = MessagesDeFin(genre, genre == 3 ? coursSansAlternance.size() : 0);
  }
  LibererTablesCodes();
  // Called here rather than left to the destructor, so that the extraction, the selection and the
  // display below work on the courses as they stand after the compaction.
  compactage.Reprendre();
  if (extraire)
    ExtraireCoursSansAlternance();
  else
    WinAffCours::SelectionnerCours(selection);
  // Brings back the usual visibility after the one set for the exported period.
  WinAffDomaine::ActualiserVisibiliteDesCours();
  if (extraire) {
    WinExtra::AfficherCoursExtraits(true, 0);
  } else if (TApplicationCorvane::Existe()) {
    if (auto* a = dynamic_cast<TApplicationZem*>(TApplicationCorvane::Instance()); a && a->GroupesDeTravail())
      a->ActualiserAffichageCourant(0);
  }
  // Warnings do not count as failure: with names changed or courses not conforming, the files are
  // in place and the answer is true.
  return !ErreurEcriture;
}

void Initialiser() { Traduction::AjouterTextes(Textes); }
void Finaliser() {}

}  // namespace zem::DBFDeVIZ
