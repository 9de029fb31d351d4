/*
 * Sizes the planning grid, titles its columns and lists its resources, and keeps the run of days
 * shown in a settings stream. A run read back passes through Lire32 and BornerJours, so the layout
 * functions get days inside the week; writing goes through Ecrire32 with no bounding. The section
 * functions wrap the same three values in one FIO block.
 */
#include "ui/grids/planning/WinPlanning.h"

#include <algorithm>
#include <cstring>
#include <istream>
#include <limits>
#include <ostream>
#include <sstream>

#include "framework/FIO.h"
#include "model/relations/WinJoursOuvres.h"
#include "store/Xi.h"

namespace zem::WinPlanning {

// Eight resources in 300 pixels give 300 / 60 = 5 columns seen; in 40 pixels the quotient is 0 and
// the clamp raises it to 1.
TDisposition DispositionRessources(int n, int placesParJour, int largeur) {
  TDisposition d;
  d.ColCount = std::max(n, 0);
  d.RowCount = std::max(placesParJour, 0);
  d.VisibleRow = d.RowCount;
  d.VisibleCol = d.ColCount <= 5 ? 6 : std::clamp(largeur / 60, 1, d.ColCount);
  return d;
}

// Days 1 to 3 with 10 places give 30 columns; with a count of 2, 20 of them are seen at once.
TDisposition DispositionCours(int n, const TJoursPlanning& jours, int placesParJour, int hauteur) {
  TDisposition d;
  const int nombre = std::max(jours.DernierJour - jours.PremierJour + 1, 0);
  d.ColCount = nombre * placesParJour;
  d.VisibleCol = std::min(nombre, std::max(jours.NombreJours, 1)) * placesParJour;
  d.RowCount = std::max(n, 0);
  d.VisibleRow = d.RowCount <= 11 ? 12 : std::clamp(hauteur / 25, 1, d.RowCount);
  return d;
}

std::vector<std::string> TitresColonnesCours(const TJoursPlanning& jours, int placesParJour) {
  const TDisposition d = DispositionCours(0, jours, placesParJour, 0);
  std::vector<std::string> titres(static_cast<std::size_t>(d.ColCount));
  if (placesParJour <= 0) return titres;
  // With 10 places and a first day of 1, columns 5 and 15 take the titles: 5 / 10 + 1 is day 1, 15
  // / 10 + 1 is day 2.
  for (int c = 0; c < d.ColCount; ++c)
    if (c % placesParJour == placesParJour / 2)
      WinJoursOuvres::NomDuJourOuvre(c / placesParJour + jours.PremierJour,
                                     titres[static_cast<std::size_t>(c)]);
  return titres;
}

// The first day is bounded before the last, whose lower limit it is; otherwise std::clamp could
// get a low bound above its high one. In a week of 5 days, {6, 2, 9} becomes {4, 4, 5}.
TJoursPlanning BornerJours(TJoursPlanning j, int joursParSemaine) {
  const int dernier = std::max(joursParSemaine, 1) - 1;
  j.PremierJour = std::clamp(j.PremierJour, 0, dernier);
  j.DernierJour = std::clamp(j.DernierJour, j.PremierJour, dernier);
  j.NombreJours = std::clamp(j.NombreJours, 1, dernier + 1);
  return j;
}

namespace {

// Least significant byte first, whatever the machine's own order: 05 01 00 00 gives 261. The
// target keeps its value when fewer than four bytes remain.
bool Lire32(std::istream& flux, std::int32_t& valeur) {
  char octets[4];
  if (!flux.read(octets, 4)) return false;
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(octets[i]);
  std::memcpy(&valeur, &v, sizeof v);
  return true;
}

void Ecrire32(std::ostream& flux, std::int32_t valeur) {
  std::uint32_t v = 0;
  std::memcpy(&v, &valeur, sizeof v);
  for (int i = 0; i < 4; ++i) flux.put(static_cast<char>((v >> (8 * i)) & 0xFF));
}

TJoursPlanning Defaut(int joursParSemaine) {
  const int n = std::max(joursParSemaine, 1);
  return {0, n - 1, n};
}

}  // namespace

bool LireConfigurationPlanning(std::istream& flux, bool avant704, bool avant1001,
                               int joursParSemaine, TJoursPlanning& jours) {
  jours = Defaut(joursParSemaine);
  if (avant704) return true;
  TJoursPlanning lus;
  if (!Lire32(flux, lus.PremierJour) || !Lire32(flux, lus.DernierJour) ||
      !Lire32(flux, lus.NombreJours))
    return false;
  jours = BornerJours(lus, joursParSemaine);
  if (!avant1001) return true;
  std::int32_t sautes = 0;
  if (!Lire32(flux, sautes) || sautes < 0) return false;
  // The values skipped must lie in the file: a damaged count does not walk
  // on for billions of reads.
  const std::streampos ici = flux.tellg();
  // A stream that cannot tell its position goes without this check; the loop below then ends at
  // the first read that fails.
  if (ici != std::streampos(-1)) {
    flux.seekg(0, std::ios::end);
    const std::streamoff reste = flux.tellg() - ici;
    flux.seekg(ici);
    if (reste < static_cast<std::streamoff>(sautes) * 4) {
      flux.setstate(std::ios::failbit);
      return false;
    }
  }
  std::int32_t ignore = 0;
  for (std::int32_t i = 0; i < sautes; ++i)
    if (!Lire32(flux, ignore)) return false;
  return true;
}

void EcrireConfigurationPlanning(std::ostream& flux, const TJoursPlanning& jours) {
  Ecrire32(flux, jours.PremierJour);
  Ecrire32(flux, jours.DernierJour);
  Ecrire32(flux, jours.NombreJours);
}

bool LireSectionJoursPlanning(std::istream& flux, int joursParSemaine, TJoursPlanning& jours) {
  char octets[TailleSectionJoursPlanning];
  if (!FIO::Services.ProcLireBloc(flux, octets, static_cast<std::int32_t>(sizeof octets))) {
    jours = Defaut(joursParSemaine);
    return false;
  }
  // Both version flags are false, as the block holds the three values alone: 3 x 4 = 12 bytes.
  std::istringstream bloc(std::string(octets, sizeof octets));
  return LireConfigurationPlanning(bloc, false, false, joursParSemaine, jours);
}

bool EcrireSectionJoursPlanning(std::ostream& flux, const TJoursPlanning& jours) {
  std::ostringstream bloc;
  EcrireConfigurationPlanning(bloc, jours);
  const std::string octets = bloc.str();
  return FIO::Services.ProcEcrireBloc(flux, octets.data(), static_cast<std::int32_t>(octets.size()));
}

std::vector<TRessource> RessourcesCours() {
  std::vector<TRessource> r;
  TRessourcePlanning* store = WinAffPlanning::RessourcesPlanning();
  if (!store) return r;
  // The walk moves the store's current record, so the number current before it is noted here and
  // gone back to afterwards.
  const std::uint32_t courant = Xi::NumeroCourant(store);
  for (Xi::Premier(store, 1); Xi::Statut > 0; Xi::Suivant(store, 1))
    r.emplace_back(store->GenreDonne, store->RessourceDonnee);
  if (courant != 0) Xi::AllerA(store, courant);
  return r;
}

std::vector<TRessource> RessourcesListe() {
  std::vector<TRessource> r;
  const std::uint32_t n = WinAffPlanning::NombreLignesCopie();
  for (std::uint32_t rang = 1; rang <= n; ++rang) {
    std::uint32_t element = 0, ressource = 0;
    TGenreRessource genre = TGenreRessource::Professeur;
    // A row that cannot be read is left out, so an index in the result need not match the row's
    // rank.
    if (WinAffPlanning::LigneCopie(rang, element, ressource, genre))
      r.emplace_back(OctetDe(genre), ressource);
  }
  return r;
}

}  // namespace zem::WinPlanning
