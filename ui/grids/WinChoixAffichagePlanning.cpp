/*
 * Keeps, in an in-memory Xi table, which items of information each genre of grid shows and in what
 * order. The table is reached through one shared record, Choix, by genre and information or by
 * genre and order. The start fills it with defaults and registers the functions that read, write
 * and reset it as a section of the user's parameters. Every filling goes through Remplir, which
 * refuses inconsistent records. Queries move the shared record, so they save and restore its
 * position around their searches.
 */
#include "ui/grids/WinChoixAffichagePlanning.h"

#include <istream>
#include <ostream>

#include "framework/FIO.h"
#include "framework/Traduction.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "store/OctetsFichier.h"
#include "store/Xi.h"

namespace zem::WinChoixAffichagePlanning {

namespace {

// The singular texts name the items of information, the last four name the genres.
const Traduction::TTexte Textes[] = {
    {"WinChoixAffichagePlanningMatiere", "Matière"},
    {"WinChoixAffichagePlanningProfesseur", "Professeur"},
    {"WinChoixAffichagePlanningClasse", "Classe"},
    {"WinChoixAffichagePlanningGroupe", "Groupe"},
    {"WinChoixAffichagePlanningSalle", "Salle"},
    {"WinChoixAffichagePlanningSite", "Site"},
    {"WinChoixAffichagePlanningPonderation", "Pondération"},
    {"WinChoixAffichagePlanningAlternance", "Alternance"},
    {"WinChoixAffichagePlanningLibelleCours", "Libellé du cours"},
    {"WinChoixAffichagePlanningProfesseurs", "Professeurs"},
    {"WinChoixAffichagePlanningGroupes", "Groupes"},
    {"WinChoixAffichagePlanningClassesParties", "Classes et parties"},
    {"WinChoixAffichagePlanningSalles", "Salles"},
};

// Indexed by information code, so the order here must follow the codes.
constexpr const char* ClesInformations[NombreInformations] = {
    "WinChoixAffichagePlanningMatiere",     "WinChoixAffichagePlanningProfesseur",
    "WinChoixAffichagePlanningClasse",      "WinChoixAffichagePlanningGroupe",
    "WinChoixAffichagePlanningSalle",       "WinChoixAffichagePlanningSite",
    "WinChoixAffichagePlanningPonderation", "WinChoixAffichagePlanningAlternance",
    "WinChoixAffichagePlanningLibelleCours"};

// Genre 3 has no choices of its own: InformationsDuGenre gives it an empty list.
constexpr std::uint8_t Genres[] = {0, 1, 2, 4};
// The section has a fixed size: a change to NombreChoix or to the record's layout changes what is
// read from and written to the stream.
constexpr std::size_t TailleSection = NombreChoix * sizeof(TChoixAffichage);

TChoixAffichage* Choix = nullptr;

void Detruire() {
  Xi::Detruire(Choix);
  Choix = nullptr;
}

// Destroys the previous table first, so it also serves to empty the store. Choix may still be null
// afterwards, hence the tests in the callers.
void Creer() {
  Detruire();
  Xi::Creer(Choix, 0, sizeof(TChoixAffichage), 2);
  if (!Choix) return;
  Xi::DefinirIndex(Choix, IndexInformation, 2, true);
  Xi::DefinirSegment(Choix, IndexInformation, 1, &Choix->Genre, 1, Comparai::ComparaisonCaracteres);
  Xi::DefinirSegment(Choix, IndexInformation, 2, &Choix->Information, 1,
                     Comparai::ComparaisonCaracteres);
  Xi::DefinirIndex(Choix, IndexOrdre, 2, true);
  Xi::DefinirSegment(Choix, IndexOrdre, 1, &Choix->Genre, 1, Comparai::ComparaisonCaracteres);
  Xi::DefinirSegment(Choix, IndexOrdre, 2, &Choix->Ordre, 4, Comparai::ComparaisonEntiers);
}

bool Inserer(const TChoixAffichage& c) {
  *Choix = c;
  // The insertion takes its values from the shared record, and its outcome is in Xi::Statut, to be
  // read before any other Xi call.
  Xi::Inserer(Choix);
  return Xi::Statut == Xi::StatutInsere;
}

// The store made of the records given; false, the store emptied, when they
// are not those of a store: a kind or information it does not hold, a key
// twice.
bool Remplir(const std::vector<TChoixAffichage>& choix) {
  Creer();
  if (!Choix) return false;
  for (const TChoixAffichage& c : choix) {
    const std::vector<std::uint8_t>& codes = InformationsDuGenre(c.Genre);
    bool connue = false;
    for (const std::uint8_t code : codes) connue = connue || code == c.Information;
    // The information must belong to the genre and the order lie within its list: genre 2, with
    // eight codes, accepts order 8 and refuses 9. An unknown genre has no codes, so its records
    // are refused.
    if (!connue || c.Affiche > 1 || c.Ordre < 1 ||
        c.Ordre > static_cast<std::int32_t>(codes.size()) || !Inserer(c)) {
      Creer();
      return false;
    }
  }
  return true;
}

}  // namespace

const std::vector<std::uint8_t>& InformationsDuGenre(std::uint8_t genre) {
  static const std::vector<std::uint8_t> professeurs{0, 2, 4, 5, 6, 7, 8};
  static const std::vector<std::uint8_t> groupes{0, 1, 4, 5, 6, 7, 8};
  static const std::vector<std::uint8_t> classes{0, 1, 3, 4, 5, 6, 7, 8};
  static const std::vector<std::uint8_t> salles{0, 1, 2, 5, 6, 7, 8};
  static const std::vector<std::uint8_t> aucune;
  switch (genre) {
    case 0:
      return professeurs;
    case 1:
      return groupes;
    case 2:
      return classes;
    case 4:
      return salles;
    default:
      return aucune;
  }
}

TChoixAffichage* ChoixAffichagePlanning() { return Choix; }

// Everything is shown, in the order of the genre's list. The order is a rank, not the code: for
// genre 4, information 5 comes fourth and gets order 4.
void ChoixParDefaut() {
  std::vector<TChoixAffichage> choix;
  for (const std::uint8_t genre : Genres) {
    std::int32_t ordre = 0;
    for (const std::uint8_t code : InformationsDuGenre(genre))
      choix.push_back({genre, code, 1, 0, ++ordre});
  }
  Remplir(choix);
}

// Leaves the shared record on the choice found, for the caller to read, and does not restore the
// position: a caller that must keep it saves it first.
bool AllerAuGenre(std::uint8_t genre, std::int32_t ordre) {
  if (!Choix) return false;
  *Choix = {genre, 0, 0, 0, ordre};
  Xi::Chercher(Choix, IndexOrdre);
  return Xi::Statut > 0 && Choix->Genre == genre && Choix->Ordre == ordre;
}

std::vector<std::uint8_t> InformationsAffichees(std::uint8_t genre) {
  std::vector<std::uint8_t> codes;
  if (!Choix) return codes;
  Xi::SauverPosition(Choix);
  // Stops at the first order missing, so the orders of a genre must run from 1 without a gap or
  // the choices behind it would be left out.
  for (std::int32_t ordre = 1; AllerAuGenre(genre, ordre); ++ordre)
    if (Choix->Affiche) codes.push_back(Choix->Information);
  Xi::RestaurerPosition(Choix);
  return codes;
}

// False too when the genre has no such information.
bool InformationAffichee(std::uint8_t genre, std::uint8_t information) {
  if (!Choix) return false;
  Xi::SauverPosition(Choix);
  *Choix = {genre, information, 0, 0, 0};
  Xi::Chercher(Choix, IndexInformation);
  const bool affichee = Xi::Statut > 0 && Choix->Genre == genre &&
                        Choix->Information == information && Choix->Affiche != 0;
  Xi::RestaurerPosition(Choix);
  return affichee;
}

std::string NomGenre(std::uint8_t genre) {
  switch (genre) {
    case 0:
      return Traduction::Traduire("WinChoixAffichagePlanningProfesseurs");
    case 1:
      return Traduction::Traduire("WinChoixAffichagePlanningGroupes");
    case 2:
      return Traduction::Traduire("WinChoixAffichagePlanningClassesParties");
    case 4:
      return Traduction::Traduire("WinChoixAffichagePlanningSalles");
    default:
      return {};
  }
}

std::string NomInformation(std::uint8_t code) {
  return code < NombreInformations ? Traduction::Traduire(ClesInformations[code]) : std::string();
}

void ReinitialiserCouleursParSite() { CouleursParSite = {}; }

// False only when the block cannot be read. A block read but refused by Remplir still gives true,
// with the defaults in place.
bool LireSection(std::istream& flux) {
  std::uint8_t octets[TailleSection];
  if (!FIO::Services.ProcLireBloc(flux, octets, static_cast<std::int32_t>(TailleSection))) {
    ChoixParDefaut();
    return false;
  }
  std::vector<TChoixAffichage> choix;
  for (std::size_t i = 0; i < NombreChoix; ++i) {
    const std::uint8_t* o = octets + i * sizeof(TChoixAffichage);
    // Decoded byte by byte: genre, information, shown flag, an ignored byte, then the order at
    // offset 4.
    choix.push_back({o[0], o[1], o[2], 0, static_cast<std::int32_t>(OctetsFichier::Lire32(o + 4))});
  }
  if (!Remplir(choix)) ChoixParDefaut();
  return true;
}

bool EcrireSection(std::ostream& flux) {
  // Zeroed so that the section keeps its full size even with no store or too few records. Such a
  // zero record has order 0, which Remplir refuses, so reading the section back gives the
  // defaults.
  std::uint8_t octets[TailleSection] = {};
  std::size_t i = 0;
  if (Choix) {
    Xi::SauverPosition(Choix);
    for (bool ok = Xi::Premier(Choix, IndexOrdre); ok && i < NombreChoix;
         ok = Xi::Suivant(Choix, IndexOrdre), ++i) {
      std::uint8_t* o = octets + i * sizeof(TChoixAffichage);
      o[0] = Choix->Genre;
      o[1] = Choix->Information;
      o[2] = Choix->Affiche;
      OctetsFichier::Ecrire32(o + 4, static_cast<std::uint32_t>(Choix->Ordre));
    }
    Xi::RestaurerPosition(Choix);
  }
  return FIO::Services.ProcEcrireBloc(flux, octets, static_cast<std::int32_t>(TailleSection));
}

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  ReinitialiserCouleursParSite();
  // Fills the store before the section is registered, so choices exist even if no section is ever
  // read.
  ChoixParDefaut();
  WinParametreUtilisateur::DefinirSection(WinParametreUtilisateur::TSection::ChoixAffichagePlanning,
                                          {&LireSection, &EcrireSection, &ChoixParDefaut});
}

void Finaliser() {
  // Unregistered before the table is destroyed: a section read afterwards would create the table
  // again.
  WinParametreUtilisateur::DefinirSection(WinParametreUtilisateur::TSection::ChoixAffichagePlanning,
                                          {});
  Detruire();
}

}  // namespace zem::WinChoixAffichagePlanning
